#pragma once

#include "players/PlayerCSV.h"
#include "players/PlayerStore.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The rules of the import preview, without widgets.
namespace PlayerImportRules {

// Whether each imported player is new to the store as it is now: no stored player with its
// licence, nor with its full name apart from case and accents. Rows of the file are not compared
// with each other, so two equal new rows are both new.
QList<bool> newMarks(const PlayerStore &store, const QList<PlayerProfile> &imported);

struct Counts
{
    qsizetype read = 0;
    qsizetype added = 0;
    qsizetype existing = 0;
    qsizetype skipped = 0;

    bool operator==(const Counts &) const = default;
};

Counts counts(const QList<bool> &newMarks, qsizetype skipped);

// The club column: the row's own club; else the club for all, as typed, in the secondary
// colour; else an em dash in the secondary colour.
struct ClubCell
{
    QString text;
    bool secondary = false;

    bool operator==(const ClubCell &) const = default;
};

ClubCell clubCell(const QString &club, const QString &clubForAll);

// "Filas saltadas: línea 4 (sin nombre), …": the first eight, "…" after them when there are more.
QString skippedText(const QList<PlayerCSV::SkippedRow> &skipped);

// Merges the players into the store. When the store's file cannot be written the store goes back
// to what the file holds and the reason is returned instead of the counts.
std::variant<PlayerStore::MergeSummary, QString> importPlayers(PlayerStore &store,
                                                               const QList<PlayerProfile> &players,
                                                               bool keepDisplayNames,
                                                               const QString &clubForAll);

} // namespace PlayerImportRules
