#pragma once

#include "app/OneShotTimer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QList>
#include <QObject>
#include <QToolTip>
#include <QUrl>
#include <QWidget>
#include <QtTest/QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Hide timers of toasts that run only when the test fires them; each remembers its delay.
class ManualToastTimers final
{
public:
    class Timer final : public OneShotTimer
    {
    public:
        void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override
        {
            m_delay = delay;
            m_call = std::move(onTimeout);
        }
        void cancel() override { m_call = {}; }
        bool isActive() const override { return bool(m_call); }

        std::optional<std::chrono::milliseconds> delay() const { return m_delay; }
        void fire() { std::exchange(m_call, {})(); }

    private:
        std::optional<std::chrono::milliseconds> m_delay;
        std::function<void()> m_call;
    };

    std::unique_ptr<OneShotTimer> make()
    {
        auto timer = std::make_unique<Timer>();
        m_timers.append(timer.get());
        return timer;
    }

    // The timer made last.
    Timer *last() const { return m_timers.isEmpty() ? nullptr : m_timers.last(); }

private:
    QList<Timer *> m_timers;
};

// Takes the URLs the program hands to the desktop (QDesktopServices::setUrlHandler).
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QString &scheme)
        : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }

private:
    QString m_scheme;
};

// The tooltip that hovering the control brings up; empty when none shows.
inline QString hoverText(QWidget *control)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether hovering any button or list box under `root` leaves every tooltip hidden (after the
// one shown last has gone).
inline bool noTooltipShows(QWidget *root)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return false;
    QList<QWidget *> controls;
    for (QWidget *button : root->findChildren<QAbstractButton *>())
        controls.append(button);
    for (QWidget *box : root->findChildren<QComboBox *>())
        controls.append(box);
    for (QWidget *control : std::as_const(controls)) {
        if (!hoverText(control).isEmpty())
            return false;
    }
    return true;
}
