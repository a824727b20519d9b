#pragma once

#include "engine/SavedEncounterState.h"
#include "sheet/MatchRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

// The document "saved_encounter_state.json": the twelve members of the encounter snapshot, and
// after them the encounter's match records under "matchRecords", so a resumed encounter keeps
// its results and its score. The records member is optional: files without it (written by an
// earlier release) still read, and readers that do not know it ignore it.
struct EncounterSnapshot
{
    SavedEncounterState state;
    std::optional<QList<MatchRecord>> matchRecords;

    QByteArray toJsonBytes() const;
    // Nothing when the twelve members do not read. A records member that does not read is
    // dropped on its own, so the lineups survive a damaged result list.
    static std::optional<EncounterSnapshot> fromJsonBytes(const QByteArray &bytes);
};

// Stored values brought to what the flow can use. A stored file may have been written by hand or
// by another release, so nothing in it is trusted to be in range.
namespace EncounterSnapshotRules {

inline constexpr qsizetype lineupSize = 3;

// Exactly three names: missing slots are empty, extra names are dropped.
QStringList normalizedLineup(const QStringList &names);

// A position in an order of `count` matches: below 0 is the first match, past the end the last.
int64_t normalizedMatchIndex(int64_t index, qsizetype count);

// Whether stored records belong to `sequence`: one record per match of the order with its
// letters, then at most one doubles-decider record.
bool recordsFitSequence(const QList<MatchRecord> &records,
                        const QList<std::pair<QString, QString>> &sequence);

} // namespace EncounterSnapshotRules
