/*
 * Places and draws the parts shared by the team-encounter designs. A design fits its names with
 * clubName(), turns them into placements with one of the two crest functions, and later passes
 * these to drawClubs(). For a frame, drawStill() supplies the unmoving picture under a key from
 * stillKey(), and the counts go on top. The region functions tell which pixels a rolling count can
 * touch, so they must stay in step with the code that draws it.
 */
#include "projector/GeneralDesignKit.h"

#include "projector/GeneralCrest.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace GeneralDesignKit {

QString homeLabel()
{
    return QCoreApplication::translate("GeneralCanvas", "LOCAL");
}

QString awayLabel()
{
    return QCoreApplication::translate("GeneralCanvas", "VISITANTE");
}

FittedText clubName(const QString &team, const QFont &font, double width, int maxLines)
{
    // On a narrow canvas the paddings can leave zero or negative room for the name; the fit still
    // gets at least 1.
    return fitText(team.toUpper(), font, std::max(width, 1.0), 0.5, maxLines);
}

ClubPlacement crestBesideName(QPointF centre, double crestSize, double gap, const FittedText &name)
{
    // With centre 100, crest 20, gap 10 and a name 50 wide, the pair spans 60 to 140, the crest's
    // centre is at 70 and the name's at 115.
    const double left = centre.x() - (crestSize + gap + name.size.width()) / 2;
    return {QPointF(left + crestSize / 2, centre.y()), name,
            QPointF(left + crestSize + gap + name.size.width() / 2, centre.y())};
}

ClubPlacement crestOverName(QPointF centre, double crestSize, double gap, const FittedText &name)
{
    const double top = centre.y() - (crestSize + gap + name.size.height()) / 2;
    return {QPointF(centre.x(), top + crestSize / 2), name,
            QPointF(centre.x(), top + crestSize + gap + name.size.height() / 2)};
}

void drawClubs(QPainter &painter, const GeneralScoreData &data, const ClubPlacement &left,
               const ClubPlacement &right, const ClubStyle &style)
{
    for (const bool leftSide : {true, false}) {
        const ClubPlacement &club = leftSide ? left : right;
        GeneralCrest(leftSide ? data.leftLogo : data.rightLogo,
                     leftSide ? data.leftTeam : data.rightTeam, style.crestSize, style.plate,
                     style.ink)
            .paint(painter, club.crestCentre);
        drawFittedText(painter, club.name, style.name, club.nameCentre, style.nameShadow);
    }
}

void drawCountsIn(QPainter &painter, const GeneralMotion &motion, const TextStyle &style,
                  const QRectF &left, const QRectF &right)
{
    painter.save();
    painter.setClipRect(left);
    animatedScoreText(painter, motion.left, style, left.center());
    // This replaces the left clip instead of intersecting with it, which would leave nothing to
    // draw in.
    painter.setClipRect(right);
    animatedScoreText(painter, motion.right, style, right.center());
    painter.restore();
}

QRegion rollingParts(const GeneralMotion &motion, const QRectF &left, const QRectF &right)
{
    QRegion region;
    // The part is rounded outwards, so pixels it covers only in part are included.
    if (motion.left.isMoving())
        region += left.toAlignedRect();
    if (motion.right.isMoving())
        region += right.toAlignedRect();
    return region;
}

QRect rollingRect(const NumberTransition &number, const QFont &font, QPointF centre, double reach)
{
    if (!number.isMoving())
        return {};
    // A roll can start wider than it ends: from 10 to 9 the region must still cover the 10.
    const double width = std::max(ProjectorPainting::numberSize(number.from, font).width(),
                                  ProjectorPainting::numberSize(number.to, font).width());
    const double height = ProjectorPainting::numberSize(number.to, font).height();
    // The digits slide by less than half their ascent; a margin covers glyphs that reach past
    // their cell.
    const double margin = 0.2 * font.pointSizeF() + reach;
    return centred(centre, QSizeF(width + 2 * margin, 1.9 * height + 2 * margin)).toAlignedRect();
}

QString stillKey(const char *design, const QStringList &texts, const QImage &leftLogo,
                 const QImage &rightLogo)
{
    // The separator keeps the texts "A", "BC" apart from "AB", "C". A shield enters by its cache
    // key, which changes when its pixels do; 0 stands for no shield.
    return QStringLiteral("general|") + QLatin1String(design) + u'|' + texts.join(u'\x1f') + u'|'
        + QString::number(leftLogo.isNull() ? 0 : leftLogo.cacheKey()) + u'|'
        + QString::number(rightLogo.isNull() ? 0 : rightLogo.cacheKey());
}

void drawStill(QPainter &painter, const QString &key, QSizeF size,
               const std::function<void(QPainter &)> &draw)
{
    ProjectorPainting::drawPicture(painter, key, QRectF(QPointF(0, 0), size), draw, 1, true);
}

} // namespace GeneralDesignKit
