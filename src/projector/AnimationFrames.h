#pragma once

#include "app/ModelClock.h"

#include <QRegion>

#include <memory>

class QWidget;

// The animation frames of a screen that repaints only what moves. After each frame the screen
// says what moved in it; while something still moves, a frame later (on the screen's clock)
// the widget repaints that and what moved the frame before, so a piece that has just come to
// rest is drawn at rest. Nothing is asked for while the widget is hidden.
class AnimationFrames final
{
public:
    // The widget and the clock must outlive this.
    AnimationFrames(QWidget &widget, ModelClock &clock);
    ~AnimationFrames();

    void drawn(const QRegion &moving, bool stillMoving);
    // Drops the frame asked for, if any.
    void stop();

private:
    QWidget &m_widget;
    ModelClock &m_clock;
    std::unique_ptr<ModelClock::Call> m_next;
    QRegion m_moving;
    QRegion m_nextRegion;
};
