#include "server/ServerClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class TimerWork final : public ScheduledWork
{
public:
    TimerWork(qint64 delayMs, std::function<void()> work)
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(work));
        m_timer->start(std::chrono::milliseconds(qMax<qint64>(0, delayMs)));
    }

    // The work often drops its own handle while it runs, that is inside the timer's signal, so
    // the timer is silenced at once and deleted only once control is back in the event loop.
    ~TimerWork() override
    {
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }

private:
    QTimer *m_timer;
};

class SystemClock final : public ServerClock
{
public:
    SystemClock() { m_elapsed.start(); }

    qint64 nowMs() const override { return m_elapsed.elapsed(); }

    std::unique_ptr<ScheduledWork> schedule(qint64 delayMs, std::function<void()> work) override
    {
        return std::make_unique<TimerWork>(delayMs, std::move(work));
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

ServerClock &ServerClock::system()
{
    static SystemClock clock;
    return clock;
}
