/*
 * Paints the picture in layers whose order matters: an opaque vertical gradient, three tinted
 * washes, the grid of dots, and last the darkening of the corners, which therefore dims the dots
 * too. The first call to digitalBackdrop does the drawing, and later calls return the same kept
 * image.
 */
#include "projector/DigitalBackdrop.h"

#include "app/HexColor.h"
#include "projector/ProjectorPalette.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

QImage drawBackdrop()
{
    const double w = 1920;
    const double h = 1080;
    QImage image(int(w), int(h), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, w, h);

    QLinearGradient base(0, 0, 0, h);
    base.setColorAt(0, colorFromHex(QStringLiteral("#0E121C")));
    base.setColorAt(0.55, colorFromHex(QStringLiteral("#080A11")));
    base.setColorAt(1, colorFromHex(QStringLiteral("#04050A")));
    // A new QImage has undefined pixels, so this opaque fill has to cover the whole area first.
    p.fillRect(area, base);

    // The two sides' washes, in the design's own frame colours.
    const auto wash = [&](QPointF centre, double radius, const QColor &color, double opacity) {
        // Fades to 40 % of its opacity at 45 % of the radius, so 0.22 becomes 0.088 there. Past
        // the radius the last, fully transparent stop continues, so filling the whole area leaves
        // the rest untouched.
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, ProjectorPalette::withOpacity(color, opacity));
        gradient.setColorAt(0.45, ProjectorPalette::withOpacity(color, opacity * 0.4));
        gradient.setColorAt(1, ProjectorPalette::withOpacity(color, 0));
        p.fillRect(area, gradient);
    };
    wash(QPointF(0.1 * w, 0.3 * h), 0.62 * w, colorFromHex(QStringLiteral("#3A7BFF")), 0.22);
    wash(QPointF(0.9 * w, 0.7 * h), 0.62 * w, colorFromHex(QStringLiteral("#FF3B4E")), 0.18);
    wash(QPointF(0.5 * w, 0.42 * h), 0.45 * w, colorFromHex(QStringLiteral("#9DB4FF")), 0.05);

    // The wall's LEDs: a dot every 12 pixels, each a little lit.
    constexpr int pitch = 12;
    // The pitch divides both dimensions, giving 160 × 90 whole tiles with no dot cut at an edge.
    // The inner scope ends the tile's painter before the tile becomes a brush.
    QImage tile(pitch, pitch, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(Qt::NoPen);
        t.setBrush(QColor(255, 255, 255, 20));
        t.drawEllipse(QPointF(pitch / 2.0, pitch / 2.0), 2.6, 2.6);
        t.setBrush(QColor(255, 255, 255, 14));
        t.drawEllipse(QPointF(pitch / 2.0 - 0.6, pitch / 2.0 - 0.6), 1.2, 1.2);
    }
    p.fillRect(area, QBrush(tile));

    // Darker toward the corners.
    QRadialGradient vignette(QPointF(0.5 * w, 0.5 * h), 0.62 * w);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(area, vignette);
    return image;
}

} // namespace

QImage digitalBackdrop()
{
    // QImage shares its pixels implicitly, so returning by value copies no picture.
    static const QImage backdrop = drawBackdrop();
    return backdrop;
}
