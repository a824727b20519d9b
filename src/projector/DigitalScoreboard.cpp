/*
 * Draws the match as two columns of framed panels inside a glowing rim. The constructor fixes
 * sizes and colours once in m_layout, and column() derives one side's rectangles from it and from
 * the match data whenever they are needed. Drawing is split in two: paintStill draws the rim and
 * the empty panels, and paint puts names, numbers, cards and shields over them, so the still part
 * has to lie underneath. movingRegion and badgeRooms measure through the same column(), which
 * keeps them in step with what is painted.
 */
#include "projector/DigitalScoreboard.h"

#include "projector/DesignPainting.h"
#include "projector/ProjectorCardsView.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorLogoTile.h"
#include "projector/ProjectorPalette.h"
#include "projector/ProjectorPartialsView.h"
#include "projector/ProjectorServiceBall.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using DesignPainting::centred;
using DesignPainting::colorKey;

DigitalScoreboard::DigitalScoreboard(const ProjectorData &data, const ProjectorTheme &theme,
                                     QSizeF size)
    : m_data(data)
    , m_theme(theme)
    , m_layout(layout(size, theme))
{ }

QString DigitalScoreboard::unlitDigits()
{
    // An eight has every segment on, and two of them cover scores up to 99.
    return QStringLiteral("88");
}

// Asks about both sides together: a single card on the left opens the bottom row in both columns,
// so their digits panels keep the same height. stillKey includes the result because it changes
// which panels exist.
bool DigitalScoreboard::showsBottomRow(const ProjectorData &data)
{
    return data.showMatchScore || DesignPainting::eitherSideShowsLogo(data)
        || DesignPainting::eitherSideMarked(data);
}

DigitalLayout DigitalScoreboard::layout(QSizeF size, const ProjectorTheme &theme)
{
    const double w = size.width();
    const double h = size.height();
    DigitalLayout l;
    l.size = size;
    const double inset = 0.012 * w;
    l.rim = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    l.rimRadius = 0.02 * w;
    // The lower limit keeps the line visible on small canvases; it takes over below a width of
    // about 682.
    l.rimLineWidth = std::max(0.0022 * w, 1.5);
    l.rimGlow = {ProjectorPalette::withOpacity(theme.accent, 0.35), 0.006 * w, QPointF()};
    // The columns mirror each other about the centre: the left one runs from 0.03 W to 0.485 W and
    // the right one from 0.515 W to 0.97 W. They take the full height here; column() trims
    // columnPadding off the top and bottom.
    l.leftColumn = centred(QPointF(0.2575 * w, 0.5 * h), QSizeF(0.455 * w, h));
    l.rightColumn = centred(QPointF(0.7425 * w, 0.5 * h), QSizeF(0.455 * w, h));
    l.columnSpacing = 0.018 * h;
    l.columnPadding = 0.055 * h;
    l.panelRadius = 0.012 * w;
    l.panelLineWidth = std::max(0.0016 * w, 1.0);
    l.panelGlowRadius = 0.004 * w;
    l.namePanelHeight = 0.14 * h;
    l.nameFontSize = 0.05 * w;
    l.namePadding = 0.045 * w;
    l.ballSize = 0.026 * w;
    l.ballPadding = 0.016 * w;
    l.partialsPanelHeight = 0.092 * h;
    l.partialsHeight = 0.066 * h;
    l.pointsFontSize = 0.19 * w;
    l.setsFontSize = 0.068 * w;
    l.setsPadding = 0.018 * w;
    l.bottomRowHeight = 0.13 * h;
    l.bottomRowSpacing = 0.012 * w;
    l.cardsPanelWidth = 0.15 * w;
    l.cardsHeight = 0.055 * h;
    l.logoSize = 0.095 * h;
    l.logoSpacing = 0.016 * w;
    l.matchFontSize = 0.045 * w;

    l.leftFrame = theme.accent;
    l.rightFrame = theme.accent2;
    l.name = theme.name;
    l.points = theme.points;
    // Derived from the points colour, so the unlit segments follow the theme. stillKey therefore
    // has to carry that colour.
    l.unlit = ProjectorPalette::withOpacity(theme.points, 0.06);
    l.sets = theme.sets;
    l.match = theme.match;
    l.pointsGlow = {ProjectorPalette::withOpacity(theme.points, 0.35), 0.006 * w, QPointF()};
    return l;
}

// Works out one side's panels and the places of their contents. Panels that are not shown keep
// their default empty rectangle, and the painting code tests for that instead of asking the data
// again.
DigitalColumn DigitalScoreboard::column(bool leftSide) const
{
    const DigitalLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    const QRectF frame = leftSide ? l.leftColumn : l.rightColumn;
    DigitalColumn c;
    c.frame = leftSide ? l.leftFrame : l.rightFrame;
    c.chip = ProjectorPalette::withOpacity(c.frame, 0.14);

    // The panels stack from the top; the digits take what the others leave.
    const double top = frame.top() + l.columnPadding;
    // With H = 1000 and every panel shown, the usable height is 55 to 945: name 55 to 195,
    // partials 213 to 305, digits 323 to 797, bottom row 815 to 945. Without partials and bottom
    // row the digits panel grows to 213 to 945.
    const double bottom = frame.bottom() - l.columnPadding;
    const bool bottomRow = showsBottomRow(m_data);
    c.namePanel = QRectF(frame.left(), top, frame.width(), l.namePanelHeight);
    double y = c.namePanel.bottom() + l.columnSpacing;
    if (m_data.showPartials) {
        c.partialsPanel = QRectF(frame.left(), y, frame.width(), l.partialsPanelHeight);
        y = c.partialsPanel.bottom() + l.columnSpacing;
    }
    const double digitsBottom = bottomRow ? bottom - l.bottomRowHeight - l.columnSpacing : bottom;
    // On a very low canvas the other panels could use up the height; the limit gives an empty
    // panel instead of a negative one.
    c.digitsPanel = QRectF(frame.left(), y, frame.width(), std::max(digitsBottom - y, 0.0));
    if (bottomRow) {
        const double rowTop = bottom - l.bottomRowHeight;
        // The cards panel stands at the left in both columns; this row's panels are not mirrored,
        // only the contents of the logo panel are.
        c.cardsPanel = QRectF(frame.left(), rowTop, l.cardsPanelWidth, l.bottomRowHeight);
        const double logoLeft = c.cardsPanel.right() + l.bottomRowSpacing;
        c.logoPanel
            = QRectF(logoLeft, rowTop, std::max(frame.right() - logoLeft, 0.0), l.bottomRowHeight);
    }

    // The name is centred in its panel; the ball stands at the panel's inner edge.
    c.name = fitText(side.shortName(),
                     ProjectorFonts::condensedFont(l.nameFontSize, FontWeight::Heavy),
                     std::max(c.namePanel.width() - 2 * l.namePadding, 0.0), 0.45);
    // The name's width limit leaves 0.045 W free at each end, while the ball with its padding
    // takes 0.016 W + 0.026 W = 0.042 W. A name within that limit stays clear of the ball, and
    // stays centred whether or not the ball is shown.
    c.nameRect = centred(c.namePanel.center(), c.name.size);
    const double ballX = leftSide ? c.namePanel.right() - l.ballPadding - l.ballSize / 2
                                  : c.namePanel.left() + l.ballPadding + l.ballSize / 2;
    c.ballCentre = QPointF(ballX, c.namePanel.center().y());

    if (!c.partialsPanel.isEmpty()) {
        // This view is built only to be measured. paint() builds another with the same arguments,
        // and the two must stay alike or the partials would no longer be centred.
        const double width = ProjectorPartialsView(side, l.partialsHeight, l.name, c.chip).width();
        c.partialsTopLeft = c.partialsPanel.center() - QPointF(width / 2, l.partialsHeight / 2);
    }

    c.pointsCentre = c.digitsPanel.center();
    // Sized from the settled count in the data, not from the numbers in motion, so the rectangle
    // holds still during a transition. It sits in the panel's upper inner corner, and paint()
    // centres the moving number on it.
    const QSizeF setsSize
        = ProjectorPainting::numberSize(side.setsWon, ProjectorFonts::segmentFont(l.setsFontSize));
    const double setsLeft = leftSide ? c.digitsPanel.right() - l.setsPadding - setsSize.width()
                                     : c.digitsPanel.left() + l.setsPadding;
    c.setsRect = QRectF(QPointF(setsLeft, c.digitsPanel.top() + l.setsPadding), setsSize);

    if (bottomRow) {
        const double cardsWidth
            = ProjectorCardsView(side, l.cardsHeight, false, Qt::AlignLeft).width();
        c.cardsTopLeft = c.cardsPanel.center() - QPointF(cardsWidth / 2, l.cardsHeight / 2);

        // Shield and match count, centred together: the shield on the outer side.
        const double logoWidth
            = ProjectorLogoTile(m_data.showLogos ? side.logo : QImage(), l.logoSize, Qt::white)
                  .width();
        const QSizeF matchSize = m_data.showMatchScore ? ProjectorPainting::numberSize(
                                     side.matchesWon, ProjectorFonts::segmentFont(l.matchFontSize))
                                                       : QSizeF();
        // The gap counts only when both pieces are there. A shield of 100, a gap of 16 and a count
        // of 60 make a row of 176: on the left the shield starts at 0 and the count at 116, on the
        // right the count starts at 0 and the shield at 76. A piece on its own has the row's
        // width, so it ends up centred on either side.
        const double rowWidth = logoWidth + matchSize.width()
            + (logoWidth > 0 && matchSize.width() > 0 ? l.logoSpacing : 0);
        const QPointF centre = c.logoPanel.center();
        const double rowLeft = centre.x() - rowWidth / 2;
        const double logoLeft = leftSide ? rowLeft : rowLeft + rowWidth - logoWidth;
        const double matchLeft = leftSide ? rowLeft + rowWidth - matchSize.width() : rowLeft;
        // The tile is square, so its width serves as its height too.
        if (logoWidth > 0)
            c.logoRect = QRectF(logoLeft, centre.y() - logoWidth / 2, logoWidth, logoWidth);
        if (matchSize.width() > 0)
            c.matchRect
                = QRectF(QPointF(matchLeft, centre.y() - matchSize.height() / 2), matchSize);
    }
    return c;
}

void DigitalScoreboard::paintPanel(QPainter &painter, const QRectF &rect, const QColor &frame,
                                   bool withUnlitDigits) const
{
    if (rect.isEmpty())
        return;
    const DigitalLayout &l = m_layout;
    // Room for the glow to fade out round the panel; a smaller picture would cut it off. At W =
    // 1920 this is 3 × 7.68 + 3.072, about 26 pixels on each side.
    const double margin = 3 * l.panelGlowRadius + l.panelLineWidth;
    QString key = QStringLiteral("digital-panel|") + colorKey(frame) + u'|'
        + QString::number(l.panelRadius) + u'|' + QString::number(l.panelLineWidth);
    // Sets the digits panel apart from plain panels with the same frame colour, and renews the
    // picture when the unlit colour or the digit size changes.
    if (withUnlitDigits)
        key += u'|' + colorKey(l.unlit) + u'|' + QString::number(l.pointsFontSize);
    ProjectorPainting::drawPicture(
        painter, key, rect.adjusted(-margin, -margin, margin, margin), [&](QPainter &p) {
            QPainterPath panel;
            panel.addRoundedRect(rect, l.panelRadius, l.panelRadius);
            p.fillPath(panel, QColor(0, 0, 0, 128));
            const QColor rim = ProjectorPalette::withOpacity(frame, 0.85);
            // The glow comes from the outline of the frame line, not from the filled panel, and
            // goes down first so that the line stays crisp on top.
            ProjectorPainting::drawShadow(
                p, DesignPainting::strokeOutline(panel, l.panelLineWidth),
                {ProjectorPalette::withOpacity(frame, 0.6), l.panelGlowRadius, QPointF()});
            p.strokePath(panel, QPen(rim, l.panelLineWidth));
            // Every segment a score can light, barely lit: kept with the panel, it costs a
            // frame nothing.
            if (withUnlitDigits) {
                // Centred on the panel like the lit points, whose centre is the panel's centre as
                // well.
                ProjectorPainting::drawTextCentered(
                    p, unlitDigits(),
                    {ProjectorFonts::segmentFont(l.pointsFontSize), l.unlit, std::nullopt, 0},
                    rect.center());
            }
        });
}

// Names what paintStill depends on: the rim and frame colours, the points colour for the unlit
// digits, the canvas size and which panels exist. Scores and names are left out, so a new point
// keeps the key. A first card can change it by opening the bottom row, while a second card does
// not. Anything further that paintStill comes to depend on belongs in here.
QString DigitalScoreboard::stillKey() const
{
    return QStringLiteral("digital|") + colorKey(m_theme.accent) + u'|' + colorKey(m_theme.accent2)
        + u'|' + colorKey(m_theme.points) + u'|' + QString::number(m_layout.size.width()) + u'|'
        + QString::number(m_layout.size.height()) + u'|' + QString::number(m_data.showPartials)
        + u'|' + QString::number(showsBottomRow(m_data));
}

void DigitalScoreboard::paintStill(QPainter &painter) const
{
    const DigitalLayout &l = m_layout;
    const QString rimKey = QStringLiteral("digital-rim|") + colorKey(m_theme.accent) + u'|'
        + colorKey(m_theme.accent2) + u'|' + QString::number(l.size.width()) + u'|'
        + QString::number(l.size.height());
    // How far line and glow reach from the rim. The strips must hold this reach on both sides of
    // the rim plus the rounded corner: at W = 1920 that is 38.4 + 2 × 38.784, about 116 pixels
    // deep.
    const double rimReach = l.rimLineWidth + 3 * l.rimGlow.radius;
    DesignPainting::drawEdgePicture(
        painter, rimKey, l.rim.adjusted(-rimReach, -rimReach, rimReach, rimReach),
        l.rimRadius + 2 * rimReach, [&](QPainter &p) {
            QPainterPath rim;
            rim.addRoundedRect(l.rim, l.rimRadius, l.rimRadius);
            ProjectorPainting::drawShadow(p, DesignPainting::strokeOutline(rim, l.rimLineWidth),
                                          l.rimGlow);
            // Spans the whole rim from left to right, so the top and bottom edges blend from one
            // side's colour to the other's.
            QLinearGradient gradient(l.rim.topLeft(), l.rim.topRight());
            gradient.setColorAt(0, m_theme.accent);
            gradient.setColorAt(1, m_theme.accent2);
            QPen pen(QBrush(gradient), l.rimLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            p.strokePath(rim, pen);
        });

    for (const bool leftSide : {true, false}) {
        const DigitalColumn c = column(leftSide);
        // Both columns are drawn here, and paintPanel skips the panels that are empty.
        paintPanel(painter, c.namePanel, c.frame, false);
        paintPanel(painter, c.partialsPanel, c.frame, false);
        paintPanel(painter, c.digitsPanel, c.frame, true);
        paintPanel(painter, c.cardsPanel, c.frame, false);
        paintPanel(painter, c.logoPanel, c.frame, false);
    }
}

// Draws everything that stands on the panels. Points, set counts and balls take their values from
// the motion, while names, partials, cards, shields and match counts come straight from the data.
void DigitalScoreboard::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    const DigitalLayout &l = m_layout;
    const QFont pointsFont = ProjectorFonts::segmentFont(l.pointsFontSize);
    const QFont setsFont = ProjectorFonts::segmentFont(l.setsFontSize);
    const QFont matchFont = ProjectorFonts::segmentFont(l.matchFontSize);
    for (const bool leftSide : {true, false}) {
        const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
        const DigitalColumn c = column(leftSide);
        if (!c.name.lines.isEmpty()) {
            ProjectorPainting::drawText(painter, c.name.lines.first(),
                                        {c.name.font, l.name, std::nullopt, 0},
                                        c.nameRect.topLeft());
        }
        ProjectorServiceBall(l.ballSize)
            .paint(painter, c.ballCentre, leftSide ? motion.ballLeft : motion.ballRight);
        if (!c.partialsPanel.isEmpty()) {
            ProjectorPartialsView(side, l.partialsHeight, l.name, c.chip)
                .paint(painter, c.partialsTopLeft);
        }
        ProjectorPainting::drawNumber(painter, leftSide ? motion.pointsLeft : motion.pointsRight,
                                      {pointsFont, l.points, l.pointsGlow, 0}, c.pointsCentre);
        ProjectorPainting::drawNumber(painter, leftSide ? motion.setsLeft : motion.setsRight,
                                      {setsFont, l.sets, std::nullopt, 0}, c.setsRect.center());
        if (!c.cardsPanel.isEmpty()) {
            ProjectorCardsView(side, l.cardsHeight, false, Qt::AlignLeft)
                .paint(painter, c.cardsTopLeft);
        }
        if (!c.logoRect.isEmpty())
            ProjectorLogoTile(side.logo, l.logoSize, Qt::white).paint(painter, c.logoRect.center());
        if (!c.matchRect.isEmpty()) {
            // The match count changes without a transition, which is why movingRegion does not
            // include it.
            ProjectorPainting::drawNumber(painter, NumberTransition::still(side.matchesWon),
                                          {matchFont, l.match, std::nullopt, 0},
                                          c.matchRect.center());
        }
    }
}

// Collects the pixels that change while a transition runs; numbers and balls at rest add nothing,
// so the region is empty when nothing moves. The centres and fonts have to be the ones paint()
// uses.
QRegion DigitalScoreboard::movingRegion(const ProjectorMotion &motion) const
{
    const DigitalLayout &l = m_layout;
    QRegion region;
    const auto number = [&region](const NumberTransition &transition, const QFont &font,
                                  QPointF centre, double glow) {
        if (!transition.isMoving())
            return;
        const double size = ProjectorFonts::logicalSize(font);
        // Takes the wider of the old and new number, so going from 9 to 10 covers both digits.
        // With a font size of 100, a width of 120 and a glow of 6, the box is 120 + 50 + 36 = 206
        // wide and 240 + 36 = 276 high, then rounded outward to whole pixels.
        const double width = std::max({ProjectorPainting::numberSize(transition.from, font).width(),
                                       ProjectorPainting::numberSize(transition.to, font).width()});
        region += centred(centre, QSizeF(width + 0.5 * size + 6 * glow, 2.4 * size + 6 * glow))
                      .toAlignedRect();
    };
    const QFont pointsFont = ProjectorFonts::segmentFont(l.pointsFontSize);
    const QFont setsFont = ProjectorFonts::segmentFont(l.setsFontSize);
    for (const bool leftSide : {true, false}) {
        const DigitalColumn c = column(leftSide);
        number(leftSide ? motion.pointsLeft : motion.pointsRight, pointsFont, c.pointsCentre,
               l.pointsGlow.radius);
        number(leftSide ? motion.setsLeft : motion.setsRight, setsFont, c.setsRect.center(), 0);
        const double shown = leftSide ? motion.ballLeft : motion.ballRight;
        // Exactly 0 or 1 means the ball is at rest, hidden or fully shown; values in between are
        // on their way. The box is three ball sizes wide, leaving one free on each side.
        if (shown != 0 && shown != 1)
            region += centred(c.ballCentre, QSizeF(3 * l.ballSize, 3 * l.ballSize)).toAlignedRect();
    }
    return region;
}

std::vector<QRectF> DigitalScoreboard::badgeRooms(bool) const
{
    // Two columns of panels, full from top to bottom: the free places are between the two
    // points, under the set counts in the panels' inner corners, and under the points, down to
    // the panels' foot. The points' soft glow may go under the badge.
    const DigitalLayout &l = m_layout;
    // Kept between a badge and whatever it stands next to. Both rooms lie across the middle of the
    // canvas, so their order does not depend on the side holding the point.
    const double margin = 0.01 * l.size.width();
    const QFont pointsFont = ProjectorFonts::segmentFont(l.pointsFontSize);
    const DigitalColumn left = column(true);
    const DigitalColumn right = column(false);
    // Measured with at least two digits, so the rooms do not shift when a score goes from 9 to 10.
    const QRectF leftPoints
        = DesignPainting::numberInk(m_data.left.points, pointsFont, left.pointsCentre, 2);
    const QRectF rightPoints
        = DesignPainting::numberInk(m_data.right.points, pointsFont, right.pointsCentre, 2);
    const double glow = l.pointsGlow.radius;
    const double panelsFoot
        = std::min(left.digitsPanel.bottom(), right.digitsPanel.bottom()) - margin;
    // The first room also keeps clear of the glow sideways, whereas the second starts right under
    // the digits plus the margin. Where there is no space the corners cross and the rectangle gets
    // a negative size, which QRectF::isEmpty reports as empty.
    return {QRectF(QPointF(leftPoints.right() + glow + margin,
                           std::max(left.setsRect.bottom(), right.setsRect.bottom()) + margin),
                   QPointF(rightPoints.left() - glow - margin, panelsFoot)),
            QRectF(QPointF(left.digitsPanel.left() + margin,
                           std::max(leftPoints.bottom(), rightPoints.bottom()) + margin),
                   QPointF(right.digitsPanel.right() - margin, panelsFoot))};
}
