#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

// The model's source of time: a monotonic "now" and calls planned at an absolute deadline. The
// program uses SystemClock (Qt timers on the event loop); tests use ManualClock and move time by
// hand, so a 60-second interlude runs in no time.
class ModelClock
{
public:
    using Time = std::chrono::milliseconds;

    // A planned call. Destroying the handle cancels the call if it has not run yet; a handle
    // may be destroyed from inside its own call.
    class Call
    {
    public:
        virtual ~Call() = default;

    protected:
        Call() = default;
    };

    virtual ~ModelClock() = default;

    virtual Time now() const = 0;

    // Calendar time since the Unix epoch, for deadlines that must hold across a restart of the
    // program (now() starts again from an arbitrary origin).
    virtual Time wallNow() const { return Time(QDateTime::currentMSecsSinceEpoch()); }

    // Runs `action` once on the event loop when `deadline` is reached; a deadline in the past
    // runs on the next turn.
    [[nodiscard]] virtual std::unique_ptr<Call> callAt(Time deadline, std::function<void()> action)
        = 0;

protected:
    ModelClock() = default;
};
