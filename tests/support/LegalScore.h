#pragma once

#include "engine/ScoreRules.h"
#include "engine/ScoreSessionState.h"

#include <QString>

// What a live match may never show or keep: points in play that already win the set, a set
// waiting for confirmation with a score that does not win it, or a recorded set that the set
// correction itself would call impossible. Empty when the session is sound.
inline QString illegalScore(const ScoreSessionState &state)
{
    const ScoreSingleMatchState &match = state.currentMatch;
    if (match.state == ScoreMatchState::InProgress && !match.pendingSetResult
        && setWinner(match.pointsLeft, match.pointsRight, state.pointsToWinSet)) {
        return QStringLiteral("won score in play: %1-%2")
            .arg(match.pointsLeft)
            .arg(match.pointsRight);
    }
    if (const auto &pending = match.pendingSetResult) {
        const ScoreSetScore score = pending->finalScore;
        if (setWinner(score.left, score.right, state.pointsToWinSet) != pending->winner)
            return QStringLiteral("pending set %1-%2").arg(score.left).arg(score.right);
    }
    for (qsizetype i = 0; i < match.setHistory.size(); ++i) {
        const ScoreSetScore set = match.setHistory.at(i);
        if (validateSetEdit(match, i, set.left, set.right, state.pointsToWinSet,
                            state.matchFormat)) {
            return QStringLiteral("recorded set %1-%2").arg(set.left).arg(set.right);
        }
    }
    return {};
}
