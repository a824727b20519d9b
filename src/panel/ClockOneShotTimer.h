#pragma once

#include "app/ModelClock.h"
#include "app/OneShotTimer.h"

#include <memory>

// A one-shot wait on a ModelClock, so a view's delays follow the same clock as the flow (a
// ManualClock in tests).
class ClockOneShotTimer final : public OneShotTimer
{
public:
    explicit ClockOneShotTimer(ModelClock &clock);

    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override;
    void cancel() override;
    bool isActive() const override { return m_call != nullptr; }

private:
    ModelClock &m_clock;
    std::unique_ptr<ModelClock::Call> m_call;
};
