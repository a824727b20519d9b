#include "panel/WindowSettle.h"

#include <cmath>

WindowSettle::WindowSettle(ModelClock &clock, std::function<void(bool force)> fit, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_fit(std::move(fit))
{ }

WindowSettle::~WindowSettle() = default;

void WindowSettle::setWindowSettling(bool settling)
{
    if (m_windowSettling == settling)
        return;
    m_windowSettling = settling;
    Q_EMIT windowSettlingChanged(settling);
}

void WindowSettle::beginPanelSwitch()
{
    setWindowSettling(true);
    m_panelContentHeight = 0;
}

void WindowSettle::panelSwitched(bool show)
{
    beginPanelSwitch();
    if (show) {
        scheduleSettleEnd(true, panelSettleDelay);
        return;
    }
    // The home screen has its preset height: fit to it once it is in place, then lift the cover.
    m_homeFit = m_clock.callAt(m_clock.now(), [this] {
        const auto done = std::move(m_homeFit);
        m_fit(false);
        scheduleSettleEnd(false, shortSettleDelay);
    });
}

void WindowSettle::panelHeightChanged(double height)
{
    // NaN fails both comparisons and is dropped with the rest.
    if (!(height > 0))
        return;
    if (!(std::abs(height - m_panelContentHeight) > 1))
        return;
    m_panelContentHeight = height;
    scheduleWindowSettle();
    if (m_windowSettling)
        scheduleSettleEnd(false, shortSettleDelay);
}

void WindowSettle::scheduleSettleEnd(bool force, std::chrono::milliseconds delay)
{
    // Replacing the handle cancels the end planned before.
    m_settleWork = m_clock.callAt(m_clock.now() + delay, [this, force] {
        // Dropped before the end runs, so an end planned during it (a fit that measures anew)
        // stays planned.
        const auto done = std::move(m_settleWork);
        finishWindowSettle(force);
    });
}

void WindowSettle::finishWindowSettle(bool force)
{
    if (force && m_panelContentHeight == 0)
        m_fit(true);
    setWindowSettling(false);
}

void WindowSettle::scheduleWindowSettle()
{
    if (m_pendingFit)
        return;
    m_pendingFit = m_clock.callAt(m_clock.now(), [this] {
        const auto done = std::move(m_pendingFit);
        m_fit(false);
    });
}
