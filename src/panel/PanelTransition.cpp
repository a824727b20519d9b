/*
 * Plays a timed change as a chain of single clock calls: start() reports 0 and books a frame, each
 * frame books the next, and end() reports 1. The handle m_next doubles as the running state.
 */
#include "panel/PanelTransition.h"

#include "projector/ProjectorAnimation.h"

#include <algorithm>

namespace {

// About sixty frames a second.
constexpr std::chrono::milliseconds frameInterval {16};

} // namespace

PanelTransition::PanelTransition(ModelClock &clock, bool animate,
                                 std::chrono::milliseconds duration, Step step,
                                 std::function<void()> finished)
    : m_clock(clock)
    , m_animate(animate)
    , m_duration(duration)
    , m_step(std::move(step))
    , m_finished(std::move(finished))
{ }

PanelTransition::~PanelTransition() = default;

void PanelTransition::start()
{
    m_next.reset();
    if (!m_animate || m_duration.count() <= 0) {
        end();
        return;
    }
    m_start = m_clock.now();
    m_step(0);
    m_next = m_clock.callAt(m_start + frameInterval, [this] { frame(); });
}

void PanelTransition::finish()
{
    if (isRunning())
        end();
}

void PanelTransition::frame()
{
    const ModelClock::Time elapsed = m_clock.now() - m_start;
    if (elapsed >= m_duration) {
        end();
        return;
    }
    // Raw counts are divided, so ModelClock::Time must tick in milliseconds like the duration.
    // With a duration of 100 ms, punctual frames fall at 16, 32 and so on to 96, then at 100
    // instead of 112.
    m_step(easeInOut(double(elapsed.count()) / double(m_duration.count())));
    // The last frame falls on the end itself, so the look comes to rest on time.
    m_next = m_clock.callAt(std::min(m_clock.now() + frameInterval, m_start + m_duration),
                            [this] { frame(); });
}

void PanelTransition::end()
{
    // Cleared before the callbacks, so isRunning() is false inside them and a start() made from
    // m_finished keeps its new call.
    m_next.reset();
    m_step(1);
    if (m_finished)
        m_finished();
}
