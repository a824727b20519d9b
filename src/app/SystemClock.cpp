#include "app/SystemClock.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

class TimerCall final : public ModelClock::Call
{
public:
    explicit TimerCall(QTimer *timer)
        : m_timer(timer)
    { }

    ~TimerCall() override
    {
        // The call may be cancelled from inside its own timeout: stop at once, delete later.
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
    }

private:
    QPointer<QTimer> m_timer;
};

// A QTimer interval is an int of milliseconds; longer waits are made of several legs.
int intervalUntil(ModelClock::Time deadline, ModelClock::Time now)
{
    const auto remaining = (deadline - now).count();
    return static_cast<int>(std::clamp<qint64>(remaining, 0, std::numeric_limits<int>::max()));
}

} // namespace

SystemClock::SystemClock(QObject *parent)
    : QObject(parent)
{ }

ModelClock::Time SystemClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

std::unique_ptr<ModelClock::Call> SystemClock::callAt(Time deadline, std::function<void()> action)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, timer, [this, timer, deadline, action = std::move(action)] {
        if (now() < deadline) {
            timer->start(intervalUntil(deadline, now()));
            return;
        }
        action();
    });
    timer->start(intervalUntil(deadline, now()));
    return std::make_unique<TimerCall>(timer);
}
