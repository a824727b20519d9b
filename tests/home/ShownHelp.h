#pragma once

#include <QCoreApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>
#include <QtTest/QTest>

namespace hometest {

// The help a user sees when resting the pointer on `widget`: the tooltip's text, or empty when no
// tooltip comes up.
inline QString shownHelp(QWidget *widget)
{
    QToolTip::hideText();
    // A hidden tooltip lingers for a moment before it goes.
    const bool gone = QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    if (!gone)
        return QStringLiteral("<a tooltip that would not go>");
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 100);
    const QString text = shown ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

} // namespace hometest
