/*
 * Answers a widget's tooltip events itself, through an event filter, with the text kept in a child
 * object. The widget owns that object, and attach() reuses it, so repeated calls replace the text
 * instead of stacking filters.
 */
#include "app/HelpTip.h"

#include "app/UserDefaults.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

const QString showHelpKey = QStringLiteral("showHelpTooltips");

} // namespace

HelpTip::HelpTip(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
}

HelpTip *HelpTip::attach(QWidget *widget, const QString &text)
{
    // Direct children only: a deeper search could find a nested control's tip and overwrite its
    // text.
    auto *tip = widget->findChild<HelpTip *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tip)
        tip = new HelpTip(widget);
    tip->setText(text);
    return tip;
}

bool HelpTip::isShown()
{
    return UserDefaults::standard().boolValue(showHelpKey).value_or(true);
}

void HelpTip::setShown(bool shown)
{
    UserDefaults::standard().setValue(showHelpKey, shown);
}

void HelpTip::setText(const QString &text)
{
    m_text = text;
}

bool HelpTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (isShown() && !m_text.isEmpty())
        QToolTip::showText(help->globalPos(), m_text, m_widget);
    else
        QToolTip::hideText();
    // Consumed even when nothing is shown, so the hover does not pass on to a parent's tooltip.
    return true;
}
