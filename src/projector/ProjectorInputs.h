#pragma once

#include <QObject>

#include <functional>

class ScoreEngine;
class ScoreboardModel;

// Calls `changed` whenever something the match scoreboard is drawn from changes: every model
// field its snapshot and theme read, and the engine's state. Views join these into one repaint.
void connectProjectorInputs(ScoreboardModel &model, ScoreEngine &engine, QObject *context,
                            const std::function<void()> &changed);
