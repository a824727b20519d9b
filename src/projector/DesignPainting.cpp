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

QPainterPath strokeOutline(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    return stroker.createStroke(path);
}

void drawEdgePicture(QPainter &painter, const QString &key, const QRectF &outerRect,
                     double thickness, const std::function<void(QPainter &)> &draw)
{
    // On whole pixels, so the four strips meet without a seam.
    const QRectF outer = QRectF(outerRect.toAlignedRect());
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
                                           p.setClipRect(strip);
                                           draw(p);
                                       });
    }
}

QString colorKey(const QColor &color)
{
    return QString::number(color.rgba64(), 16);
}

} // namespace DesignPainting
