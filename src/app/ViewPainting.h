#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// Painting pieces shared by the program's views.

// A blurred, tinted silhouette: the image, and where its top-left corner goes in the
// coordinates the silhouette was drawn in (before any shadow offset).
struct BlurredShadow
{
    QImage image;
    QPointF origin;
};

// The shadow of whatever `drawMask` paints, in logical pixels, inside `bounds`: blurred by
// `blurRadius`, tinted with `color` and made at `scale` device pixels per logical pixel (wide
// blurs at half that: a soft edge loses nothing). The mask is a 72-dpi image, so a font's point
// size is its size in logical pixels there, as on every image the projector draws text into.
// The one blur of the program: drawShadow() and the projector's kept shadows both use it.
BlurredShadow blurredShadow(const QRectF &bounds, double scale, const QColor &color,
                            double blurRadius, const std::function<void(QPainter &)> &drawMask);

// A soft shadow of `shape`: the shape filled with `color`, blurred by `blurRadius` and moved by
// `offset`, drawn under whatever is painted next. The last few a thread drew (a few megabytes)
// are kept, so a view repainting the same shadows blurs them once.
void drawShadow(QPainter &painter, const QPainterPath &shape, const QColor &color,
                double blurRadius, QPointF offset);

// Everything drawShadow() can paint for a shape within `bounds`, drawn at `scale`: what a view
// repaints when such a shadow changes.
QRectF shadowReach(const QRectF &bounds, double scale, double blurRadius, QPointF offset);

// A colour for a style sheet, "rgba(r, g, b, a)", its alpha multiplied by `alpha`.
QString cssColor(const QColor &color, double alpha = 1.0);

// The platform's secondary text colour: the primary text colour, faded.
QColor secondaryTextColor(const QColor &primary);
