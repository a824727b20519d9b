#pragma once

#include "engine/StrictJson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The control panel's snapshot of its encounter, kept beside the session so an encounter can be
// resumed after a restart. All twelve members are required when reading; the lists and texts are
// taken as written (the flow brings them to what it can use).
struct SavedEncounterState
{
    QString appModeRawValue;
    QStringList leftPlayerNames;
    QStringList rightPlayerNames;
    QString teamNameLeft;
    QString teamNameRight;
    int64_t currentMatchIndex = 0;
    bool isSwapped = false;
    bool isDoublesMatch = false;
    QString doublesNameLeft1;
    QString doublesNameLeft2;
    QString doublesNameRight1;
    QString doublesNameRight2;

    strictjson::Json toJson() const;
    static SavedEncounterState fromJson(const strictjson::Json &json);

    QByteArray toJsonBytes() const;
    static std::optional<SavedEncounterState> fromJsonBytes(const QByteArray &bytes);
};
