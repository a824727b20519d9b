/*
 * Lays out and paints a match score as two slanted bands, the left side's at the top and the right
 * side's at the bottom, with large numbers between them. The constructor computes the fixed
 * geometry; row() and cardsRow() measure the parts whose width depends on the data. paint() draws
 * the whole design, bands included, from back to front on each call. movingRegion() and
 * badgeRooms() rely on the same centres and rectangles, so a moved piece has to move there too.
 */
#include "projector/ClassicScoreboard.h"

#include "projector/ClassicBand.h"
#include "projector/DesignPainting.h"
#include "projector/ProjectorCardsView.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorLogoTile.h"
#include "projector/ProjectorPartialsView.h"
#include "projector/ProjectorServiceBall.h"

#include <QPainter>

#include <algorithm>

namespace {

using DesignPainting::centred;

} // namespace

ClassicScoreboard::ClassicScoreboard(const ProjectorData &data, const ProjectorTheme &theme,
                                     QSizeF size)
    : m_data(data)
    , m_theme(theme)
    , m_layout(layout(size, theme))
{ }

// Depends on the size and theme alone. The bands touch opposite canvas edges: on a width of 1000
// the left one spans 0 to 970 and the right one 30 to 1000.
ClassicLayout ClassicScoreboard::layout(QSizeF size, const ProjectorTheme &theme)
{
    const double w = size.width();
    const double h = size.height();
    ClassicLayout l;
    l.size = size;
    l.bandHeight = 0.16 * h;
    l.leftBand = centred(QPointF(0.485 * w, 0.12 * h), QSizeF(0.97 * w, l.bandHeight));
    l.rightBand = centred(QPointF(0.515 * w, 0.88 * h), QSizeF(0.97 * w, l.bandHeight));
    l.rowSpacing = 0.018 * w;
    l.innerSpacing = 0.014 * w;
    l.minimumSpace = 0.01 * w;
    l.flushPadding = 0.022 * w;
    // More than the 0.35 of the band's height that the slant cuts away, so the content at that end
    // stays inside the band from top to bottom.
    l.slantPadding = 0.45 * l.bandHeight;
    l.ballSize = 0.034 * w;
    l.logoSize = 0.12 * h;
    l.nameFontSize = 0.066 * w;
    l.matchFontSize = 0.07 * w;
    l.pointsFontSize = 0.25 * w;
    l.setsFontSize = 0.105 * w;
    l.leftPointsCentre = QPointF(0.25 * w, 0.50 * h);
    l.rightPointsCentre = QPointF(0.75 * w, 0.50 * h);
    l.leftSetsCentre = QPointF(0.45 * w, 0.39 * h);
    l.rightSetsCentre = QPointF(0.55 * w, 0.61 * h);
    l.cardsHeight = 0.074 * h;
    l.cardsSpacing = 0.012 * w;
    l.leftCardsFrame = centred(QPointF(0.26 * w, 0.26 * h), QSizeF(0.46 * w, l.cardsHeight));
    l.rightCardsFrame = centred(QPointF(0.74 * w, 0.74 * h), QSizeF(0.46 * w, l.cardsHeight));

    l.bandAccent = theme.accent;
    l.bandBase = theme.accent2;
    l.name = theme.name;
    l.points = theme.points;
    l.sets = theme.sets;
    l.match = theme.match;
    l.chip = QColor(0, 0, 0, 77);
    // The blur and offset of the three shadows are absolute lengths and do not grow with the
    // canvas, unlike the measures above.
    l.nameShadow = {QColor(0, 0, 0, 89), 4, QPointF(0, 2)};
    l.pointsShadow = {QColor(0, 0, 0, 77), 10, QPointF(0, 6)};
    l.setsShadow = {QColor(0, 0, 0, 77), 6, QPointF(0, 3)};
    return l;
}

// Sizes the shield and match count at the slanted end first, then gives the name what is left from
// the flush end. The ball follows the name's fitted width, so it moves when the name changes. A
// piece that is not shown leaves its rectangle empty, which paint() tests.
ClassicRow ClassicScoreboard::row(bool leftSide) const
{
    const ClassicLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    const QRectF band = leftSide ? l.leftBand : l.rightBand;
    const double centreY = band.center().y();

    // The slanted end: the shield, then the match count (mirrored on the right).
    const double logoWidth
        = ProjectorLogoTile(m_data.showLogos ? side.logo : QImage(), l.logoSize, Qt::white).width();
    const QFont matchFont = ProjectorFonts::systemFont(l.matchFontSize, FontWeight::Heavy);
    const double matchWidth = m_data.showMatchScore
        ? ProjectorPainting::numberSize(side.matchesWon, matchFont).width()
        : 0;
    const double innerWidth
        = logoWidth + matchWidth + (logoWidth > 0 && matchWidth > 0 ? l.innerSpacing : 0);

    // The three row gaps separate the name, the ball, the free space and the inner group. On 1000
    // by 600, with a shield of 72, a count of 40 and the gap of 14 between them, 680.8 remain for
    // the name.
    const double nameRoom = band.width() - l.flushPadding - l.slantPadding - 3 * l.rowSpacing
        - l.ballSize - l.minimumSpace - innerWidth;
    ClassicRow row;
    row.name = fitText(side.name, ProjectorFonts::condensedFont(l.nameFontSize, FontWeight::Heavy),
                       std::max(nameRoom, 0.0), 0.5);
    const QSizeF nameSize = row.name.size;
    const double matchHeight = ProjectorPainting::numberSize(side.matchesWon, matchFont).height();

    if (leftSide) {
        row.nameRect = QRectF(band.left() + l.flushPadding, centreY - nameSize.height() / 2,
                              nameSize.width(), nameSize.height());
        row.ballCentre = QPointF(row.nameRect.right() + l.rowSpacing + l.ballSize / 2, centreY);
        const double innerLeft = band.right() - l.slantPadding - innerWidth;
        if (logoWidth > 0)
            row.logoRect = centred(QPointF(innerLeft + logoWidth / 2, centreY),
                                   QSizeF(logoWidth, logoWidth));
        if (matchWidth > 0)
            row.matchRect = QRectF(band.right() - l.slantPadding - matchWidth,
                                   centreY - matchHeight / 2, matchWidth, matchHeight);
    } else {
        row.nameRect = QRectF(band.right() - l.flushPadding - nameSize.width(),
                              centreY - nameSize.height() / 2, nameSize.width(), nameSize.height());
        row.ballCentre = QPointF(row.nameRect.left() - l.rowSpacing - l.ballSize / 2, centreY);
        // The count takes the place nearest the slant and the shield ends the group. If one of
        // them is missing, the other still begins at the padding.
        const double innerLeft = band.left() + l.slantPadding;
        if (matchWidth > 0)
            row.matchRect = QRectF(innerLeft, centreY - matchHeight / 2, matchWidth, matchHeight);
        if (logoWidth > 0)
            row.logoRect = centred(QPointF(innerLeft + innerWidth - logoWidth / 2, centreY),
                                   QSizeF(logoWidth, logoWidth));
    }
    return row;
}

// Measures the cards and partials as one strip. The left side's starts at its frame's left edge;
// the right side's ends at its frame's right edge and grows to the left. With nothing to show the
// width is zero, which badgeRooms() checks on the right.
QRectF ClassicScoreboard::cardsRow(bool leftSide) const
{
    const ClassicLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    const double cards = ProjectorCardsView(side, l.cardsHeight, false, Qt::AlignLeft).width();
    const double partials = m_data.showPartials
        ? ProjectorPartialsView(side, l.cardsHeight, l.name, l.chip).width()
        : 0;
    const double width = cards + partials + (cards > 0 && partials > 0 ? l.cardsSpacing : 0);
    const QRectF frame = leftSide ? l.leftCardsFrame : l.rightCardsFrame;
    const double left = leftSide ? frame.left() : frame.right() - width;
    return {left, frame.top(), width, frame.height()};
}

void ClassicScoreboard::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    const ClassicLayout &l = m_layout;
    // Later pieces cover earlier ones, so the bands have to come before the names, balls and
    // shields that lie on them.
    ClassicBand(l.bandAccent, l.bandBase, true).paint(painter, l.leftBand);
    ClassicBand(l.bandAccent, l.bandBase, false).paint(painter, l.rightBand);

    const QFont matchFont = ProjectorFonts::systemFont(l.matchFontSize, FontWeight::Heavy);
    for (const bool leftSide : {true, false}) {
        const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
        const ClassicRow r = row(leftSide);
        if (!r.name.lines.isEmpty()) {
            ProjectorPainting::drawText(painter, r.name.lines.first(),
                                        {r.name.font, l.name, l.nameShadow, 0},
                                        r.nameRect.topLeft());
        }
        ProjectorServiceBall(l.ballSize)
            .paint(painter, r.ballCentre, leftSide ? motion.ballLeft : motion.ballRight);
        if (!r.logoRect.isEmpty())
            ProjectorLogoTile(side.logo, l.logoSize, Qt::white).paint(painter, r.logoRect.center());
        if (!r.matchRect.isEmpty()) {
            // The centre comes from the final count in the data while the digits follow `motion`,
            // so the number does not wander as its width changes.
            ProjectorPainting::drawNumber(
                painter, leftSide ? motion.matchesLeft : motion.matchesRight,
                {matchFont, l.match, std::nullopt, 0}, r.matchRect.center());
        }
    }

    const TextStyle points {ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Heavy),
                            l.points, l.pointsShadow, 0};
    ProjectorPainting::drawNumber(painter, motion.pointsLeft, points, l.leftPointsCentre);
    ProjectorPainting::drawNumber(painter, motion.pointsRight, points, l.rightPointsCentre);
    const TextStyle sets {ProjectorFonts::systemFont(l.setsFontSize, FontWeight::Heavy), l.sets,
                          l.setsShadow, 0};
    ProjectorPainting::drawNumber(painter, motion.setsLeft, sets, l.leftSetsCentre);
    ProjectorPainting::drawNumber(painter, motion.setsRight, sets, l.rightSetsCentre);

    for (const bool leftSide : {true, false}) {
        const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
        const QRectF content = cardsRow(leftSide);
        const ProjectorCardsView cards(side, l.cardsHeight, false, Qt::AlignLeft);
        cards.paint(painter, content.topLeft());
        if (m_data.showPartials) {
            const double cardsWidth = cards.width();
            // Has to agree with cardsRow(), which measured the strip with the same views and gap;
            // otherwise the right side's strip would not end at its frame's edge.
            const double x = content.left() + cardsWidth + (cardsWidth > 0 ? l.cardsSpacing : 0);
            ProjectorPartialsView(side, l.cardsHeight, l.name, l.chip)
                .paint(painter, QPointF(x, content.top()));
        }
    }
}

// Has to cover what paint() may change between two frames; a piece left out would not be refreshed
// by a repaint limited to this region.
QRegion ClassicScoreboard::movingRegion(const ProjectorMotion &motion) const
{
    const ClassicLayout &l = m_layout;
    QRegion region;
    // A rolling number's box, wide enough for both values, tall enough for the slide and the
    // shadow.
    const auto number = [&region](const NumberTransition &transition, double fontSize,
                                  QPointF centre) {
        if (!transition.isMoving())
            return;
        const QFont font = ProjectorFonts::systemFont(fontSize, FontWeight::Heavy);
        const double width = std::max(ProjectorPainting::numberSize(transition.from, font).width(),
                                      ProjectorPainting::numberSize(transition.to, font).width());
        // With a font of 250 and the wider value 300 across, the box is 425 by 600. It extends
        // evenly around the centre because these numbers are drawn centred.
        region += centred(centre, QSizeF(width + 0.5 * fontSize, 2.4 * fontSize)).toAlignedRect();
    };
    number(motion.pointsLeft, l.pointsFontSize, l.leftPointsCentre);
    number(motion.pointsRight, l.pointsFontSize, l.rightPointsCentre);
    number(motion.setsLeft, l.setsFontSize, l.leftSetsCentre);
    number(motion.setsRight, l.setsFontSize, l.rightSetsCentre);
    for (const bool leftSide : {true, false}) {
        const ClassicRow r = row(leftSide);
        const NumberTransition &matches = leftSide ? motion.matchesLeft : motion.matchesRight;
        // Without a match count on show there is no rectangle to centre a box on, so its motion is
        // ignored.
        if (!r.matchRect.isEmpty())
            number(matches, l.matchFontSize, r.matchRect.center());
        const double shown = leftSide ? motion.ballLeft : motion.ballRight;
        // 0 and 1 are the ball's resting values; a ball in between adds a square three times its
        // size.
        if (shown != 0 && shown != 1)
            region += centred(r.ballCentre, QSizeF(3 * l.ballSize, 3 * l.ballSize)).toAlignedRect();
    }
    return region;
}

// Measures the values in the data and not those in motion, so the rooms stay put while a number
// rolls.
std::vector<QRectF> ClassicScoreboard::badgeRooms(bool alertOnLeft) const
{
    // The bands run across the top and the bottom, the numbers across the middle; the free
    // places are the two corners of the diagonal the bands leave open: above the right points,
    // and below the left ones.
    const ClassicLayout &l = m_layout;
    const double w = l.size.width();
    const double h = l.size.height();
    const double margin = 0.01 * w;
    const QFont pointsFont = ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Heavy);
    const QFont setsFont = ProjectorFonts::systemFont(l.setsFontSize, FontWeight::Heavy);
    using DesignPainting::numberInk;
    const QRectF leftPoints = numberInk(m_data.left.points, pointsFont, l.leftPointsCentre, 2);
    const QRectF rightPoints = numberInk(m_data.right.points, pointsFont, l.rightPointsCentre, 2);
    const QRectF leftSets = numberInk(m_data.left.setsWon, setsFont, l.leftSetsCentre);
    const QRectF rightSets = numberInk(m_data.right.setsWon, setsFont, l.rightSetsCentre);
    const QRectF leftCards = cardsRow(true);
    const QRectF rightCards = cardsRow(false);

    // The room has to start past whatever reaches furthest right among the left side's points,
    // sets and cards. If that ends at 500 on 1000 by 600 and the right side's numbers begin at
    // 220, the room runs from 510 to 990 across and from 130 to 210 down.
    const double upperLeft = std::max({leftPoints.right(), leftSets.right(), leftCards.right()});
    const QRectF upper(QPointF(upperLeft + margin, l.leftBand.bottom() + margin),
                       QPointF(w - margin, std::min(rightPoints.top(), rightSets.top()) - margin));
    // The mirrored limit for the lower room. When the right side has no cards or partials the
    // canvas edge stands in, so an empty strip cannot narrow the room.
    const double lowerRight = std::min({rightPoints.left(), rightSets.left(),
                                        rightCards.width() > 0 ? rightCards.left() : w});
    const QRectF lower(
        QPointF(margin, std::max(leftPoints.bottom(), leftSets.bottom()) + margin),
        QPointF(lowerRight - margin, std::min(l.rightBand.top(), h) - margin));
    // The lower room lies under the left points and the upper one above the right points, so the
    // room next to the side with the alert comes first.
    if (alertOnLeft)
        return {lower, upper};
    return {upper, lower};
}
