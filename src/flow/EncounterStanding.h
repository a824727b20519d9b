#pragma once

#include "sheet/MatchRecord.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Where a team encounter stands, read from its match records. The records are written as each
// match ends and kept in the encounter snapshot: they say which matches of the order were played
// and who won each, so the flow reads from them whether the order is over (the 3–3 question, no
// next match). The encounter itself is decided at a match end by the matches won on show, which
// the operator may have corrected by hand; the records' own winner is read only from a snapshot of
// an earlier release, which kept no decision.
struct EncounterStanding final
{
    // The singles matches of the order, those played (with a winner), and those won by each
    // team.
    int64_t singles = 0;
    int64_t singlesPlayed = 0;
    int64_t singlesWonABC = 0;
    int64_t singlesWonXYZ = 0;
    // The doubles decider's winner, "abc" or "xyz"; none before it is played to its end.
    std::optional<QString> deciderWinner;

    static EncounterStanding of(const QList<MatchRecord> &records);

    bool allSinglesPlayed() const { return singles > 0 && singlesPlayed == singles; }
    // Every singles match played and the teams level: the 3–3 of six matches.
    bool singlesLevel() const { return allSinglesPlayed() && singlesWonABC == singlesWonXYZ; }
    // Level after the singles and no decider won yet: the 3–3 question is due, or the decider is
    // being played.
    bool isThreeAll() const { return singlesLevel() && !deciderWinner; }
    // One team has won more than half of the singles matches (four of six), or the decider.
    bool isDecided() const { return winner().has_value(); }
    // "abc" or "xyz" once the encounter is decided.
    std::optional<QString> winner() const;
};
