/*
 * Turns a widget's enter, leave and hide events into an eased progress value that its painting can
 * read.
 */
#include "home/HoverFade.h"

#include <QEasingCurve>
#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

HoverFade::HoverFade(QWidget *target)
    : QObject(target)
    , m_target(target)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(150);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Stored before the repaint and the signal, so listeners read the new value.
        m_progress = value.toDouble();
        m_target->update();
        Q_EMIT progressChanged();
    });
    target->installEventFilter(this);
}

void HoverFade::setHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    m_animation->stop();
    // Starts from the present progress: leaving at 0.4 fades from 0.4 to 0 without a jump.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(hovering ? 1.0 : 0.0);
    m_animation->start();
}

bool HoverFade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        if (event->type() == QEvent::Enter)
            setHovering(true);
        else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            setHovering(false);
    }
    // The events are only observed and still reach the widget.
    return QObject::eventFilter(watched, event);
}
