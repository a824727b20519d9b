/*
 * Fixes the base scoreboard's third argument to true, so callers cannot choose it; the model,
 * engine, clock and parent pass through unchanged.
 */
#pragma once

#include "projector/ProjectorScoreboardView.h"

// The match scoreboard with left and right exchanged.
class SwappedScoreboardWindowView final : public ProjectorScoreboardView
{
    Q_OBJECT

public:
    SwappedScoreboardWindowView(ScoreboardModel &model, ScoreEngine &engine,
                                ModelClock *clock = nullptr, QWidget *parent = nullptr)
        : ProjectorScoreboardView(model, engine, true, clock, parent)
    { }
};
