#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// A pending piece of delayed work. Destroying the handle cancels the work if it has not run yet.
class ScheduledWork
{
public:
    virtual ~ScheduledWork() = default;
};

// Time as the server sees it: a monotonic clock for the "/state" cache, the access-code lockout
// and the header deadline, and delayed work on the calling thread's event loop for the listener
// retries and the deadlines. Tests replace it with a clock they advance by hand, so a 30-second
// lockout is checked in microseconds.
class ServerClock
{
public:
    virtual ~ServerClock() = default;

    // Milliseconds on a clock that never goes backwards; its origin is arbitrary.
    virtual qint64 nowMs() const = 0;

    // Runs `work` once, on the thread that called this, `delayMs` from now. The work does not run
    // once the returned handle is gone.
    [[nodiscard]] virtual std::unique_ptr<ScheduledWork> schedule(qint64 delayMs,
                                                                  std::function<void()> work)
        = 0;

    // The real clock: QElapsedTimer and single-shot QTimers.
    static ServerClock &system();
};
