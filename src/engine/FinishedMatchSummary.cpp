/*
 * Fills the summary by position, so the values must follow the struct's declaration order.
 */
#include "engine/FinishedMatchSummary.h"

FinishedMatchSummary FinishedMatchSummary::fromMatch(const ScoreSingleMatchState &match)
{
    return {match.leftPlayerName, match.rightPlayerName, match.setsLeft,
            match.setsRight,      match.setHistory,      match.winner};
}
