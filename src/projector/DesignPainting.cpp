/*
 * Holds the decisions both columns of a design must share, and the helpers that measure or draw
 * its pieces. The two predicates look at both sides at once, so a mark or shield on one side
 * changes the layout of both. The measuring helpers work around a centre point, and
 * drawEdgePicture hands its strips to ProjectorPainting::drawPicture under keys built from the
 * caller's key.
 */
#include "projector/DesignPainting.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace DesignPainting {

bool eitherSideMarked(const ProjectorData &data)
{
    const auto marked = [](const ProjectorSide &side) {
        return side.yellowCards > 0 || side.redCard || side.timeoutUsed;
    };
    return marked(data.left) || marked(data.right);
}

bool eitherSideShowsLogo(const ProjectorData &data)
{
    return data.showLogos && (!data.left.logo.isNull() || !data.right.logo.isNull());
}

QRectF centred(QPointF centre, QSizeF size)
{
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
            size.height()};
}

// Centres the font's ascent-plus-descent box on the point to find the baseline, then takes top and
// height from the ink of all ten digits, so the height is the same for every value. With
// minimumDigits 2, both 7 and 10 give two cells.
QRectF numberInk(int64_t value, const QFont &font, QPointF centre, int minimumDigits)
{
    const QFontMetricsF metrics = ProjectorPainting::metrics(font);
    const double cell = ProjectorPainting::digitAdvance(font);
    const double width
        = std::max<qsizetype>(QString::number(value).size(), minimumDigits) * cell;
    const double baseline = centre.y() - (metrics.ascent() + metrics.descent()) / 2
        + metrics.ascent();
    const QRectF digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
    // Some faces draw a digit a little past its cell.
    const QRectF eight = metrics.tightBoundingRect(QStringLiteral("8"));
    const double overhang = std::max(
        {0.0, -eight.left(), eight.right() - metrics.horizontalAdvance(QStringLiteral("8"))});
    return {centre.x() - width / 2 - overhang, baseline + digits.top(), width + 2 * overhang,
            digits.height()};
}

QPainterPath strokeOutline(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    // Cap, join and miter limit match the pen of the Digital rim, so its glow and its line share
    // one outline.
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    return stroker.createStroke(path);
}

void drawEdgePicture(QPainter &painter, const QString &key, const QRectF &outerRect,
                     double thickness, const std::function<void(QPainter &)> &draw)
{
    // On whole pixels, so the four strips meet without a seam.
    const QRectF outer = QRectF(outerRect.toAlignedRect());
    // Capped at half of each dimension so that opposite strips never overlap. A thickness of 40.3
    // on 1920 × 1080 gives 41, and side strips 1080 - 82 = 998 high.
    const double t = std::min(
        {std::ceil(thickness), std::floor(outer.width() / 2), std::floor(outer.height() / 2)});
    if (t <= 0)
        return;
    const QRectF strips[] = {
        QRectF(outer.left(), outer.top(), outer.width(), t),
        QRectF(outer.left(), outer.bottom() - t, outer.width(), t),
        QRectF(outer.left(), outer.top() + t, t, outer.height() - 2 * t),
        QRectF(outer.right() - t, outer.top() + t, t, outer.height() - 2 * t),
    };
    const char *const names[] = {"|top", "|bottom", "|left", "|right"};
    for (int i = 0; i < 4; ++i) {
        const QRectF strip = strips[i];
        ProjectorPainting::drawPicture(painter, key + QLatin1String(names[i]), strip,
                                       [&](QPainter &p) {
                                           // The callback draws the whole frame for each strip;
                                           // the clip keeps only this strip's part.
                                           p.setClipRect(strip);
                                           draw(p);
                                       });
    }
}

QString colorKey(const QColor &color)
{
    // Includes alpha, so colours differing only in opacity get different keys.
    return QString::number(color.rgba64(), 16);
}

} // namespace DesignPainting
