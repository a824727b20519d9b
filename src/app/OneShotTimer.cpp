#include "app/OneShotTimer.h"

#include <utility>

QtOneShotTimer::QtOneShotTimer()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        // The call may start the timer again; keep it alive until it has returned.
        const std::function<void()> call = std::exchange(m_onTimeout, {});
        if (call)
            call();
    });
}

void QtOneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> onTimeout)
{
    m_onTimeout = std::move(onTimeout);
    m_timer.start(delay);
}

void QtOneShotTimer::cancel()
{
    m_timer.stop();
    m_onTimeout = {};
}

bool QtOneShotTimer::isActive() const
{
    return m_timer.isActive();
}
