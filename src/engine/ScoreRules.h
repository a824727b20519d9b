/*
 * Declares the scoring rules together with the small value types they exchange. The functions take
 * plain scores or a const match and return their answer, leaving the session for the caller to
 * change.
 */
#pragma once

#include "engine/ScoreSessionState.h"
#include "engine/ScoreTypes.h"

#include <cstdint>
#include <optional>

// The table-tennis rules as pure functions, shared by the engine, the overlay's state document and
// the projector.

struct EncounterContext
{
    int64_t matchesWonLeft = 0;
    int64_t matchesWonRight = 0;
    // Counts the planned matches, not those played; half of it is the mark a side must pass to win
    // the encounter.
    int64_t numberOfMatches = 0;
    bool doublesDeciderActive = false;

    bool operator==(const EncounterContext &) const = default;
};

// Names the highest stake of the next point and the side that would gain it; a deciding point is
// not also reported as a set point.
struct ScorePointAlert
{
    ScorePointAlertKind kind = ScorePointAlertKind::Set;
    ScoreSide side = ScoreSide::Left;

    bool operator==(const ScorePointAlert &) const = default;
};

std::optional<ScoreSide> setWinner(int64_t pointsLeft, int64_t pointsRight, int64_t pointsToWin);

ScoreSide serverForScore(int64_t pointsLeft, int64_t pointsRight, ScoreSide startingServer,
                         int64_t pointsToWin);

std::optional<ScoreSide> setPointSide(int64_t pointsLeft, int64_t pointsRight, int64_t pointsToWin);

std::optional<ScorePointAlert> pointAlert(const ScoreSingleMatchState &match,
                                          ScoreMatchFormat format, int64_t pointsToWin,
                                          const std::optional<EncounterContext> &encounter);

bool isEncounterPoint(ScoreSide side, int64_t matchesWonLeft, int64_t matchesWonRight,
                      int64_t numberOfMatches, bool doublesDeciderActive);

// An empty result means that the edit is allowed.
std::optional<ScoreSetEditError> validateSetEdit(const ScoreSingleMatchState &match,
                                                 int64_t setIndex, int64_t newLeft,
                                                 int64_t newRight, int64_t pointsToWin,
                                                 ScoreMatchFormat format);
