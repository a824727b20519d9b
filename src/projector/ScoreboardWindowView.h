#pragma once

#include "projector/ProjectorScoreboardView.h"

// The match scoreboard with the sides as the audience sees them.
class ScoreboardWindowView final : public ProjectorScoreboardView
{
    Q_OBJECT

public:
    ScoreboardWindowView(ScoreboardModel &model, ScoreEngine &engine, ModelClock *clock = nullptr,
                         QWidget *parent = nullptr)
        : ProjectorScoreboardView(model, engine, false, clock, parent)
    { }
};
