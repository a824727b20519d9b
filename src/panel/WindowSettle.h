#pragma once

#include "app/ModelClock.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The short settling phase after every switch between the home screen and the panel: the content
// is covered while the window is fitted to what it now shows, and uncovered when the phase ends.
// It also keeps the measured height of the panel rows and asks for a fit whenever it changes by
// more than a point. Waits run on a ModelClock; "the next turn" is a call due now.
//
// Switching to the panel ends the phase 0.6 s later, forcing a fit from the presets if nothing
// was measured by then; a measurement during the phase moves the end to 0.05 s after it. At most
// one end is pending at any time.
class WindowSettle final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds panelSettleDelay {600};
    static constexpr std::chrono::milliseconds shortSettleDelay {50};

    // `fit` sizes the window (forced or not); it reads panelContentHeight() for the measure.
    WindowSettle(ModelClock &clock, std::function<void(bool force)> fit, QObject *parent = nullptr);
    ~WindowSettle() override;

    bool windowSettling() const { return m_windowSettling; }
    double panelContentHeight() const { return m_panelContentHeight; }
    bool settleEndPending() const { return m_settleWork != nullptr; }

    // The switch has happened (the panel shows when `show`): cover, forget the measure, and plan
    // the end of the phase.
    void panelSwitched(bool show);
    void beginPanelSwitch();
    // A new measure of the panel rows; heights not above 0 and changes of a point or less are
    // dropped.
    void panelHeightChanged(double height);
    void scheduleSettleEnd(bool force, std::chrono::milliseconds delay);
    void finishWindowSettle(bool force);
    // A fit without force on the next turn (one pending at a time).
    void scheduleWindowSettle();

Q_SIGNALS:
    void windowSettlingChanged(bool settling);

private:
    void setWindowSettling(bool settling);

    ModelClock &m_clock;
    std::function<void(bool force)> m_fit;
    bool m_windowSettling = false;
    double m_panelContentHeight = 0;
    std::unique_ptr<ModelClock::Call> m_settleWork;
    std::unique_ptr<ModelClock::Call> m_pendingFit;
    std::unique_ptr<ModelClock::Call> m_homeFit;
};
