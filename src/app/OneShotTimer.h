#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

// A single pending call after a delay; starting it again replaces the pending call. Views that
// wait seconds take one, so their tests can stand in a clock of their own.
class OneShotTimer
{
public:
    virtual ~OneShotTimer() = default;
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

class QtOneShotTimer final : public OneShotTimer
{
public:
    QtOneShotTimer();

    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override;
    void cancel() override;
    bool isActive() const override;

private:
    QTimer m_timer;
    std::function<void()> m_onTimeout;
};
