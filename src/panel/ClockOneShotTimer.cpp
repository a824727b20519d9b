/*
 * Holds the pending clock call in m_call, which also tells isActive().
 */
#include "panel/ClockOneShotTimer.h"

ClockOneShotTimer::ClockOneShotTimer(ModelClock &clock)
    : m_clock(clock)
{ }

void ClockOneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> onTimeout)
{
    m_call = m_clock.callAt(m_clock.now() + delay, [this, onTimeout = std::move(onTimeout)] {
        // Empties m_call first, so onTimeout can start() again.
        const auto done = std::move(m_call);
        onTimeout();
    });
}

void ClockOneShotTimer::cancel()
{
    m_call.reset();
}
