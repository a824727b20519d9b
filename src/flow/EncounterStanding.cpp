/*
 * One pass over the records tallies the singles and keeps the decider's winner, and the
 * encounter's winner is then derived from those totals alone.
 */
#include "flow/EncounterStanding.h"

EncounterStanding EncounterStanding::of(const QList<MatchRecord> &records)
{
    // A winner of any other text (a hand-edited file) is no result.
    const auto won
        = [](const MatchRecord &record, const QString &team) { return record.winner == team; };
    EncounterStanding standing;
    for (const MatchRecord &record : records) {
        if (record.isDoubles()) {
            // A doubles record without a valid winner leaves the value as it was, so an unplayed
            // decider counts for nothing.
            if (won(record, MatchRecord::abcWinner) || won(record, MatchRecord::xyzWinner))
                standing.deciderWinner = record.winner;
            continue;
        }
        ++standing.singles;
        if (won(record, MatchRecord::abcWinner))
            ++standing.singlesWonABC;
        else if (won(record, MatchRecord::xyzWinner))
            ++standing.singlesWonXYZ;
    }
    standing.singlesPlayed = standing.singlesWonABC + standing.singlesWonXYZ;
    return standing;
}

std::optional<QString> EncounterStanding::winner() const
{
    // Of six singles half is 3, so 4–1 already decides while 3–2 does not.
    const int64_t half = singles / 2;
    if (singlesWonABC > half)
        return MatchRecord::abcWinner;
    if (singlesWonXYZ > half)
        return MatchRecord::xyzWinner;
    // The decider counts only after all singles are played and level.
    if (singlesLevel() && deciderWinner)
        return deciderWinner;
    return std::nullopt;
}
