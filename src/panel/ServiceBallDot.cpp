/*
 * Paints a white ball on a transparent widget of fixed size, from back to front: shadow, disc,
 * then edge line.
 */
#include "panel/ServiceBallDot.h"

#include "app/ViewPainting.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Room for the shadow around the ball.
constexpr int margin = 1;

} // namespace

ServiceBallDot::ServiceBallDot(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize ServiceBallDot::sizeHint() const
{
    // 12 + 2 × 1 gives 14 a side, so the ball starts 1 in from each edge.
    const int side = static_cast<int>(diameter) + 2 * margin;
    return {side, side};
}

void ServiceBallDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(QPointF(width() - diameter, height() - diameter) / 2.0,
                      QSizeF(diameter, diameter));
    QPainterPath shape;
    shape.addEllipse(ball);
    drawShadow(painter, shape, QColor(0, 0, 0, 51), 1, QPointF(0, 0.5));
    painter.fillPath(shape, Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 46), 0.5));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path: inset by half its 0.5 width, the edge line stays inside the
    // disc.
    painter.drawEllipse(ball.adjusted(0.25, 0.25, -0.25, -0.25));
}
