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
// after them what a restart needs to go on where the program stopped: the encounter's match
// records under "matchRecords" (its results and its score), a change of ends that waits for the
// next set under "sidesAtNextSetStart", when a running set break or warm-up ends under
// "setBreakEndsAt" and "warmUpEndsAt" (milliseconds since the Unix epoch), a warm-up that has
// ended and waits for its match's first server under "warmUpEndedSecondsLeft" (the seconds its
// countdown had left, 0 when it ran out), the matches won as
// the team row shows them under "matchesWon" (they may have been set by hand), the cards and
// timeouts of the match in play under "cardsAndTimeouts", "encounterEndedInDraw" once a
// 3–3 encounter was closed without a decider, the letters the left team plays with under
// "leftLettersSet" ("ABC" or "XYZ": the records' "abc" and "xyz" name a team only through them),
// and under "encounterWinner" the team that won the encounter ("abc", "xyz", or "" while it is
// not decided). These members are optional: files without them (written by an earlier release)
// still read, and readers that do not know them ignore them.
struct EncounterSnapshot
{
    struct MatchesWon
    {
        int64_t left = 0;
        int64_t right = 0;

        bool operator==(const MatchesWon &) const = default;
    };

    // The model's cards and timeout flags, under the model's names.
    struct CardsAndTimeouts
    {
        int64_t yellowCardsLeft = 0;
        int64_t yellowCardsRight = 0;
        bool redCardLeft = false;
        bool redCardRight = false;
        bool timeoutLeftActive = false;
        bool timeoutRightActive = false;

        bool operator==(const CardsAndTimeouts &) const = default;
    };

    // After the set `setCount` is confirmed, the next set starts with the sides `swapped`.
    struct PendingEnds
    {
        int64_t setCount = 0;
        bool swapped = false;

        bool operator==(const PendingEnds &) const = default;
    };

    SavedEncounterState state;
    std::optional<QList<MatchRecord>> matchRecords;
    std::optional<PendingEnds> sidesAtNextSetStart;
    std::optional<int64_t> setBreakEndsAt;
    std::optional<int64_t> warmUpEndsAt;
    std::optional<int64_t> warmUpEndedSecondsLeft = std::nullopt;
    std::optional<MatchesWon> matchesWon = std::nullopt;
    std::optional<CardsAndTimeouts> cardsAndTimeouts = std::nullopt;
    // Written only when true.
    bool encounterEndedInDraw = false;
    // "ABC" or "XYZ"; none in an earlier release's file (whose encounters were all played with
    // ABC on the left once restarted).
    std::optional<QString> leftLettersSet = std::nullopt;
    // "abc" or "xyz" once decided, "" before; none in an earlier release's file.
    std::optional<QString> encounterWinner = std::nullopt;

    QByteArray toJsonBytes() const;
    // Nothing when the twelve members do not read. An optional member that does not read is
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

// Whole seconds left of a countdown of `fullSeconds` that ends at `endsAt`, seen at `now` (both
// in milliseconds since the epoch), rounded up as the countdown shows them: 0 once it has run
// out, and never more than the whole countdown (a clock set back, a hand-edited file).
int64_t secondsLeft(int64_t endsAt, int64_t now, int64_t fullSeconds);

// A stored count of matches won: never below 0.
int64_t normalizedMatchesWon(int64_t count);

// Stored cards and timeouts: 0 to `maxYellowCards` yellow cards a side.
EncounterSnapshot::CardsAndTimeouts
normalizedCards(const EncounterSnapshot::CardsAndTimeouts &cards, int64_t maxYellowCards);

// Whether stored records belong to `sequence`: one record per match of the order with its
// letters, then at most one doubles-decider record.
bool recordsFitSequence(const QList<MatchRecord> &records,
                        const QList<std::pair<QString, QString>> &sequence);

} // namespace EncounterSnapshotRules
