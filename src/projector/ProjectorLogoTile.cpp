/*
 * Draws a shield, its plate and the plate's shadow as one cached picture, which later frames copy
 * at their own position and opacity.
 */
#include "projector/ProjectorLogoTile.h"

#include "projector/ImageDecoding.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QPainter>
#include <QPainterPath>

ProjectorLogoTile::ProjectorLogoTile(const QImage &logo, double size, const QColor &plate)
    : m_logo(logo)
    , m_size(size)
    , m_plate(plate)
{ }

void ProjectorLogoTile::paint(QPainter &painter, QPointF centre, double opacity) const
{
    if (m_logo.isNull() || m_size <= 0)
        return;
    const double s = m_size;
    const QRectF tile(centre.x() - s / 2, centre.y() - s / 2, s, s);
    QPainterPath plate;
    plate.addRoundedRect(tile, 0.2 * s, 0.2 * s);
    // The shield is scaled once per size and kept: a club's shield may be a large picture.
    const QString key = QStringLiteral("logo|") + QString::number(m_logo.cacheKey()) + u'|'
        + QString::number(m_plate.rgba64(), 16);
    // The picture ends at these bounds, so they leave room for the shadow, with more below because
    // it is shifted down.
    const QRectF bounds = tile.adjusted(-0.2 * s, -0.2 * s, 0.2 * s, 0.3 * s);
    ProjectorPainting::drawPicture(
        painter, key, bounds,
        [&](QPainter &p) {
            ProjectorPainting::drawShadow(p, plate,
                                          {QColor(0, 0, 0, 89), 0.08 * s, QPointF(0, 0.04 * s)});
            // The clip comes after the shadow, which has to reach outside the plate.
            p.save();
            p.setClipPath(plate);
            p.fillPath(plate, ProjectorPalette::withOpacity(m_plate, 0.95));
            // With a size of 100, a 400 by 200 shield fits the 80 by 80 box as 80 by 40.
            const QSizeF fitted
                = QSizeF(m_logo.size()).scaled(QSizeF(0.8 * s, 0.8 * s), Qt::KeepAspectRatio);
            const QRectF target(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2,
                                fitted.width(), fitted.height());
            // Scaled down by averaging, so a large picture keeps its fine lines.
            const double scale = ProjectorPainting::imageScale(p);
            QImage shield = drawableImage(m_logo).scaled(
                (fitted * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shield.setDevicePixelRatio(scale);
            p.drawImage(target, shield);
            p.restore();
        },
        opacity);
}
