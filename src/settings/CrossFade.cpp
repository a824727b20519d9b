/*
 * Holds two pictures, the last one handed over and the one fading out, and repaints the target at
 * each animation step so that it draws the second with falling opacity. The target must hand over
 * its picture at every paint, or a fade starts from an outdated one.
 */
#include "settings/CrossFade.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

CrossFade::CrossFade(QWidget *target, int milliseconds)
    : QObject(target)
    , m_fade(new QVariantAnimation(this))
{
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(milliseconds);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, target, qOverload<>(&QWidget::update));
    connect(m_fade, &QVariantAnimation::finished, target, [this, target] {
        m_previous = QImage();
        target->update();
    });
}

void CrossFade::start()
{
    if (m_shown.isNull())
        return;
    if (!m_previous.isNull() && m_previous.size() == m_shown.size()) {
        // Half-way through a fade: the next one starts from the mix on screen.
        QImage mix = m_shown;
        // Has to happen before the restart below, since paintOutgoing() reads the running fade's
        // value and start() sets it back to 0.
        QPainter painter(&mix);
        paintOutgoing(painter);
        painter.end();
        m_previous = mix;
    } else {
        m_previous = m_shown;
    }
    m_fade->stop();
    m_fade->start();
}

bool CrossFade::isRunning() const
{
    return m_fade->state() == QAbstractAnimation::Running;
}

void CrossFade::paintOutgoing(QPainter &painter) const
{
    if (m_previous.isNull())
        return;
    painter.save();
    // At a fade value of 0.25 the old picture still covers the new one at 0.75.
    painter.setOpacity(1.0 - m_fade->currentValue().toDouble());
    painter.drawImage(QPointF(0, 0), m_previous);
    painter.restore();
}
