/*
 * Paints the serving ball from a kept image, with `shown` driving only its fade and its size about
 * the centre.
 */
#include "projector/ProjectorServiceBall.h"

#include "projector/ProjectorPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

ProjectorServiceBall::ProjectorServiceBall(double size)
    : m_size(size)
{ }

double ProjectorServiceBall::opacity(double shown)
{
    return std::clamp(shown, 0.0, 1.0);
}

double ProjectorServiceBall::scale(double shown)
{
    // Half shown gives 0.7. Unlike the opacity this has no upper limit, so a value that overshoots
    // 1 makes the ball swell briefly; the floor stops a strong undershoot from mirroring it.
    return std::max(0.4 + 0.6 * shown, 0.0);
}

void ProjectorServiceBall::paint(QPainter &painter, QPointF centre, double shown) const
{
    const double alpha = opacity(shown);
    if (alpha <= 0.001 || m_size <= 0)
        return;
    const double s = m_size;
    painter.save();
    painter.translate(centre);
    painter.scale(scale(shown), scale(shown));
    const QRectF ball(-s / 2, -s / 2, s, s);
    // The margins hold the shadow: three blur radii are 0.45 of the size, plus 0.08 downwards, so
    // 0.53 fits the 0.6 below.
    ProjectorPainting::drawPicture(
        painter, QStringLiteral("ball"), ball.adjusted(-0.5 * s, -0.5 * s, 0.5 * s, 0.6 * s),
        [&](QPainter &p) {
            QPainterPath circle;
            circle.addEllipse(ball);
            ProjectorPainting::drawShadow(p, circle,
                                          {QColor(0, 0, 0, 115), 0.15 * s, QPointF(0, 0.08 * s)});
            p.fillPath(circle, Qt::white);
            QRadialGradient shading(ball.topLeft(), s);
            shading.setColorAt(0, Qt::white);
            shading.setColorAt(1, QColor::fromRgbF(0.8f, 0.8f, 0.8f));
            p.fillPath(circle, shading);
        },
        alpha);
    painter.restore();
}
