/*
 * Paces a widget's repaints while something moves: drawn() books at most one clock callback, which
 * requests the next update.
 */
#include "projector/AnimationFrames.h"

#include <QWidget>

#include <chrono>

namespace {

// About sixty frames a second while something moves.
constexpr std::chrono::milliseconds frameInterval {16};

} // namespace

AnimationFrames::AnimationFrames(QWidget &widget, ModelClock &clock)
    : m_widget(widget)
    , m_clock(clock)
{ }

AnimationFrames::~AnimationFrames()
{
    stop();
}

void AnimationFrames::drawn(const QRegion &moving, bool stillMoving)
{
    // Includes the previous region so that the old position is erased. An already booked callback
    // picks up this newer value.
    m_nextRegion = moving.united(m_moving);
    m_moving = moving;
    if (m_next || !stillMoving || !m_widget.isVisible())
        return;
    m_next = m_clock.callAt(m_clock.now() + frameInterval, [this] {
        // Cleared first, so that the coming paint can book the next frame.
        m_next.reset();
        if (m_nextRegion.isEmpty())
            m_widget.update();
        else
            m_widget.update(m_nextRegion);
    });
}

void AnimationFrames::stop()
{
    m_next.reset();
}
