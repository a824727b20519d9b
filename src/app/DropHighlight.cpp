/*
 * Keeps a child widget stretched over the target and draws a tinted, dashed, rounded outline on
 * it. setTargeted() starts a fade; the animation stores its progress in m_opacity and asks for a
 * repaint, and paintEvent() takes the strength from that value. An event filter on the target
 * keeps the overlay as large as the target and above its other children.
 */
#include "app/DropHighlight.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

DropHighlight::DropHighlight(QWidget *target, double cornerRadius)
    : QWidget(target)
    , m_cornerRadius(cornerRadius)
    , m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    target->installEventFilter(this);
    m_animation->setDuration(150);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });
    raise();
}

void DropHighlight::setTargeted(bool targeted)
{
    if (m_targeted == targeted)
        return;
    m_targeted = targeted;
    m_animation->stop();
    // Fading starts from the opacity reached so far: a drag that leaves at 0.4 fades from 0.4 to 0
    // without a jump.
    m_animation->setStartValue(m_opacity);
    m_animation->setEndValue(targeted ? 1.0 : 0.0);
    m_animation->start();
    raise();
}

bool DropHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    // The event is only observed; the target still gets it.
    return QWidget::eventFilter(watched, event);
}

void DropHighlight::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QColor accent = palette().color(QPalette::Highlight);

    QPainterPath area;
    area.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    QColor fill = accent;
    fill.setAlphaF(0.06f);
    painter.fillPath(area, fill);

    // A 2-point line kept inside the shape: its middle runs 1 point in from the edge.
    const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A radius of 12 becomes 11, so the line follows the fill's corner; the floor keeps radii
    // under 1 from going negative.
    const double radius = std::max(0.0, m_cornerRadius - 1);
    QPen pen(accent, 2);
    pen.setDashPattern({3, 2}); // in line widths: 6 on, 4 off
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inside, radius, radius);
}
