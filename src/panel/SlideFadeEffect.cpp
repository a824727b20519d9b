#include "panel/SlideFadeEffect.h"

#include <QPainter>

SlideFadeEffect::SlideFadeEffect(double distance, QObject *parent)
    : QGraphicsEffect(parent)
    , m_distance(distance)
{ }

void SlideFadeEffect::setProgress(double progress)
{
    m_progress = progress;
    update();
}

void SlideFadeEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

QRectF SlideFadeEffect::boundingRectFor(const QRectF &rect) const
{
    // The way up is repainted too, so the widget leaves no trace where it has just been drawn.
    return rect.united(rect.translated(0, -m_distance));
}

void SlideFadeEffect::draw(QPainter *painter)
{
    if (m_progress <= 0)
        return;
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    painter->save();
    painter->setOpacity(painter->opacity() * m_progress);
    painter->drawPixmap(offset + QPointF(0, -m_distance * (1 - m_progress)), picture);
    painter->restore();
}
