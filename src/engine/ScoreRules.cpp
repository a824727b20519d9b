/*
 * Works out what a score means: who has won a set, who serves, and whether the next point would
 * decide something. setWinner() is the base test; setPointSide() builds on it, and pointAlert()
 * climbs from set point to match point to encounter point using the set and match counts.
 * validateSetEdit() replays a corrected history to make sure that the edit keeps the course and
 * result of the match. Everything is computed from the arguments, and no state is kept between
 * calls.
 */
#include "engine/ScoreRules.h"

#include <algorithm>

std::optional<ScoreSide> setWinner(int64_t pointsLeft, int64_t pointsRight, int64_t pointsToWin)
{
    const int64_t high = std::max(pointsLeft, pointsRight);
    const int64_t lead
        = pointsLeft > pointsRight ? pointsLeft - pointsRight : pointsRight - pointsLeft;
    // Both conditions are needed: with a target of 11, 11-9 wins, 11-10 does not, and play goes on
    // until a lead of two such as 12-10.
    if (high >= pointsToWin && lead >= 2)
        return pointsLeft > pointsRight ? ScoreSide::Left : ScoreSide::Right;
    return std::nullopt;
}

ScoreSide serverForScore(int64_t pointsLeft, int64_t pointsRight, ScoreSide startingServer,
                         int64_t pointsToWin)
{
    const int64_t total = pointsLeft + pointsRight;
    // Single serves begin when both sides are one point short of the target, 10-10 for a target of
    // 11. The lower bound of 1 keeps 0-0 out of that phase for very small targets.
    const int64_t deuceThreshold = std::max<int64_t>(pointsToWin - 1, 1);
    const int64_t turnLength
        = (pointsLeft >= deuceThreshold && pointsRight >= deuceThreshold) ? 1 : 2;
    // With a target of 11, 4-3 gives 7 / 2 = 3 completed turns, so the other side serves. At 10-10
    // there are 20 single turns and the starting server is on again; at 11-10 there are 21 and the
    // serve changes.
    const int64_t completedTurns = total / turnLength;
    // Negative totals only come from a hand-edited file; treat their parity like positive ones.
    return completedTurns % 2 == 0 ? startingServer : otherSide(startingServer);
}

std::optional<ScoreSide> setPointSide(int64_t pointsLeft, int64_t pointsRight, int64_t pointsToWin)
{
    if (setWinner(pointsLeft, pointsRight, pointsToWin))
        return std::nullopt;
    // A leader is at least one point ahead, so one more point gives the lead of two as well as the
    // target. Left has set point at 10-9 and 11-10, but nobody has it at 10-10.
    if (pointsLeft > pointsRight && pointsLeft + 1 >= pointsToWin)
        return ScoreSide::Left;
    if (pointsRight > pointsLeft && pointsRight + 1 >= pointsToWin)
        return ScoreSide::Right;
    return std::nullopt;
}

bool isEncounterPoint(ScoreSide side, int64_t matchesWonLeft, int64_t matchesWonRight,
                      int64_t numberOfMatches, bool doublesDeciderActive)
{
    const int64_t half = numberOfMatches / 2;
    // No encounter point is reported once a side has a majority or while the doubles decider is
    // active.
    if (matchesWonLeft > half || matchesWonRight > half || doublesDeciderActive)
        return false;
    const int64_t won = side == ScoreSide::Left ? matchesWonLeft : matchesWonRight;
    // With six matches half is 3: a side with three wins would reach 4 and decide the encounter,
    // one with two wins would not.
    return won + 1 > half;
}

std::optional<ScorePointAlert> pointAlert(const ScoreSingleMatchState &match,
                                          ScoreMatchFormat format, int64_t pointsToWin,
                                          const std::optional<EncounterContext> &encounter)
{
    if (match.state != ScoreMatchState::InProgress || match.winner || match.pendingSetResult)
        return std::nullopt;
    const auto side = setPointSide(match.pointsLeft, match.pointsRight, pointsToWin);
    if (!side)
        return std::nullopt;
    const int64_t sets = *side == ScoreSide::Left ? match.setsLeft : match.setsRight;
    // If three sets are needed, a side with one set would only reach two, so this is a set point;
    // with two sets already won it is at least a match point.
    if (sets + 1 < setsNeeded(format))
        return ScorePointAlert {ScorePointAlertKind::Set, *side};
    if (!encounter)
        return ScorePointAlert {ScorePointAlertKind::Match, *side};
    const bool decides
        = isEncounterPoint(*side, encounter->matchesWonLeft, encounter->matchesWonRight,
                           encounter->numberOfMatches, encounter->doublesDeciderActive);
    return ScorePointAlert {decides ? ScorePointAlertKind::Encounter : ScorePointAlertKind::Match,
                            *side};
}

std::optional<ScoreSetEditError> validateSetEdit(const ScoreSingleMatchState &match,
                                                 int64_t setIndex, int64_t newLeft,
                                                 int64_t newRight, int64_t pointsToWin,
                                                 ScoreMatchFormat format)
{
    if (setIndex < 0 || setIndex >= match.setHistory.size())
        return ScoreSetEditError::IndexOutOfRange;
    if (match.pendingSetResult)
        return ScoreSetEditError::SetPendingConfirmation;
    if (newLeft < 0 || newRight < 0)
        return ScoreSetEditError::InvalidScore;

    const int64_t high = std::max(newLeft, newRight);
    const int64_t low = std::min(newLeft, newRight);
    // A set ends at the first winning score, so past the target the margin is exactly two. With a
    // target of 11, 11-9 and 12-10 pass, while 11-10 and 13-10 are refused.
    const bool validScore = (high == pointsToWin && low <= pointsToWin - 2)
        || (high > pointsToWin && high - low == 2);
    if (!validScore)
        return ScoreSetEditError::InvalidScore;

    // The edit is tried on a copy; the caller applies it only when no error comes back.
    QList<ScoreSetScore> sets = match.setHistory;
    sets[static_cast<qsizetype>(setIndex)] = ScoreSetScore {newLeft, newRight};

    const int64_t needed = setsNeeded(format);
    int64_t winsLeft = 0;
    int64_t winsRight = 0;
    for (qsizetype i = 0; i < sets.size(); ++i) {
        if (sets[i].left > sets[i].right)
            ++winsLeft;
        else
            ++winsRight;
        const bool last = i == sets.size() - 1;
        // No set may follow the deciding one. If three sets are needed, turning the third set of
        // left, left, right, left into a left win would end the match with a fourth set still
        // recorded.
        if (!last && (winsLeft >= needed || winsRight >= needed))
            return ScoreSetEditError::MatchWouldEndEarlier;
    }

    if (winsLeft >= needed || winsRight >= needed) {
        const ScoreSide leader = winsLeft > winsRight ? ScoreSide::Left : ScoreSide::Right;
        // A deciding history is accepted only for a match that already has this winner, so an edit
        // can neither finish a running match nor hand it to the other side.
        if (match.winner && *match.winner == leader)
            return std::nullopt;
        return ScoreSetEditError::ChangesMatchResult;
    }
    // An undecided history fits only a match without a winner. Turning the last set of a finished
    // 3-1 into a loss gives 2-2 and is refused.
    if (!match.winner)
        return std::nullopt;
    return ScoreSetEditError::ChangesMatchResult;
}
