/*
 * Traces the four corners clockwise from the top of the slant; at mid height the edge crosses
 * (0.58 + 0.42) / 2 = half the width.
 */
#include "projector/DiagonalHalf.h"

QPainterPath diagonalHalf(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const QPointF origin = rect.topLeft();
    QPainterPath path;
    path.moveTo(origin + QPointF(0.58 * w, 0));
    path.lineTo(origin + QPointF(w, 0));
    path.lineTo(origin + QPointF(w, h));
    path.lineTo(origin + QPointF(0.42 * w, h));
    path.closeSubpath();
    return path;
}
