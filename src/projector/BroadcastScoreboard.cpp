/*
 * Lays out and paints a match score as two stacked player bars, with an optional row of team tiles
 * above them. The constructor fixes the canvas geometry; bar() and tile() then measure the current
 * texts and numbers against it without painting. Painting has two layers: paintStill() draws the
 * panels, which stillKey() identifies, and paint() must follow it to put names, numbers, cards and
 * balls on top. movingRegion() and badgeRooms() work from the same geometry, so a piece that moves
 * has to be followed there too.
 */
#include "projector/BroadcastScoreboard.h"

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

namespace {

// A number that keeps to the trailing edge at `rightCentre` while it rolls and changes width.
void drawTrailingNumber(QPainter &painter, const NumberTransition &number, const TextStyle &style,
                        QPointF rightCentre)
{
    // drawNumber() is given the number's middle, so the centre follows from the width of this
    // moment: going from 60 to 120 wide at progress 0.25, the width is 75 and the centre lies 37.5
    // left of the edge.
    const double from = ProjectorPainting::numberSize(number.from, style.font).width();
    const double to = ProjectorPainting::numberSize(number.to, style.font).width();
    // A number at rest takes the full width of `to`. The clamp keeps a progress outside 0 to 1
    // from pushing the width past either end value.
    const double shown = number.isMoving() ? std::clamp(number.progress, 0.0, 1.0) : 1;
    const double width = from + (to - from) * shown;
    ProjectorPainting::drawNumber(painter, number, style,
                                  QPointF(rightCentre.x() - width / 2, rightCentre.y()));
}

} // namespace

// The layout is computed once here, so whether the header shows is settled for the object's
// lifetime; new data, colours or size need a new object.
BroadcastScoreboard::BroadcastScoreboard(const ProjectorData &data, const ProjectorTheme &theme,
                                         QSizeF size)
    : m_data(data)
    , m_theme(theme)
    , m_layout(layout(size, theme, showsHeader(data)))
{ }

bool BroadcastScoreboard::showsHeader(const ProjectorData &data)
{
    return data.showMatchScore || DesignPainting::eitherSideShowsLogo(data);
}

bool BroadcastScoreboard::showsCardsLine(const ProjectorData &data)
{
    return data.showPartials || DesignPainting::eitherSideMarked(data);
}

bool BroadcastScoreboard::cardsFixedSlot(const ProjectorData &data)
{
    // Without partials nothing follows the cards on their line, so no slot has to be kept for
    // alignment.
    return data.showPartials && DesignPainting::eitherSideMarked(data);
}

// Depends on the size, the theme and the header flag but on no match data; stillKey() relies on
// this.
BroadcastLayout BroadcastScoreboard::layout(QSizeF size, const ProjectorTheme &theme, bool header)
{
    const double w = size.width();
    const double h = size.height();
    BroadcastLayout l;
    l.size = size;
    l.header = header;
    l.strip = centred(QPointF(0.5 * w, 0.13 * h), QSizeF(0.3 * w, std::max(0.005 * h, 2.0)));
    l.stripGlow = {ProjectorPalette::withOpacity(theme.accent, 0.9), 0.005 * w, QPointF()};
    l.leftTile = centred(QPointF(0.2 * w, 0.13 * h), QSizeF(0.3 * w, 0.15 * h));
    l.rightTile = centred(QPointF(0.8 * w, 0.13 * h), QSizeF(0.3 * w, 0.15 * h));
    // With the header the bars shrink and move down: on a height of 600 they span 192 to 354 and
    // 393 to 555, against 90 to 270 and 330 to 510 without it.
    const double barHeight = (header ? 0.27 : 0.3) * h;
    l.leftBar = centred(QPointF(0.5 * w, (header ? 0.455 : 0.3) * h), QSizeF(0.94 * w, barHeight));
    l.rightBar = centred(QPointF(0.5 * w, (header ? 0.79 : 0.7) * h), QSizeF(0.94 * w, barHeight));

    // The floor of 1.5 keeps the rim visible on small canvases; it takes over below a width of
    // about 536.
    l.lineWidth = std::max(0.0028 * w, 1.5);
    l.tileRadius = 0.012 * w;
    l.barRadius = 0.018 * w;
    l.innerGlowRadius = 0.006 * w;
    l.outerGlowRadius = 0.012 * w;

    l.tilePadding = 0.02 * w;
    l.tileSpacing = 0.016 * w;
    l.tileLogoSize = 0.1 * h;
    l.teamFontSize = 0.024 * w;
    l.tileMatchFontSize = 0.06 * w;

    l.barPadding = 0.04 * w;
    l.barSpacing = 0.022 * w;
    l.nameFontSize = 0.056 * w;
    l.nameSpacing = 0.014 * h;
    l.cardsHeight = 0.072 * h;
    l.cardsSpacing = 0.012 * w;
    l.minimumSpace = 0.02 * w;
    l.ballSize = 0.03 * w;
    l.numbersSpacing = 0.006 * w;
    l.pointsFontSize = 0.115 * w;
    l.pointsMinWidth = 0.13 * w;
    l.setsFontSize = 0.052 * w;
    l.setsTopPadding = 0.01 * h;

    l.accent = theme.accent;
    l.accent2 = theme.accent2;
    l.name = theme.name;
    l.teamName = ProjectorPalette::withOpacity(theme.name, 0.9);
    l.points = theme.points;
    l.sets = theme.sets;
    l.match = theme.match;
    l.chip = ProjectorPalette::withOpacity(Qt::white, 0.1);
    return l;
}

// Works inwards from the trailing end, because the numbers take the width they need and the name
// gets the rest. On a width of 1000 with a set count 30 wide, the count starts at 900 and a points
// frame of 130 at 764, the ball is centred at 727, and the name has 578 units from 70.
BroadcastBar BroadcastScoreboard::bar(bool leftSide) const
{
    const BroadcastLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    BroadcastBar b;
    b.bar = leftSide ? l.leftBar : l.rightBar;
    const QRectF content = b.bar.adjusted(l.barPadding, 0, -l.barPadding, 0);
    const double centreY = content.center().y();

    // From the trailing end: the set count, the points' frame, the ball.
    const QFont pointsFont = ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Heavy);
    const QFont setsFont = ProjectorFonts::systemFont(l.setsFontSize, FontWeight::Heavy);
    const QSizeF pointsSize = ProjectorPainting::numberSize(side.points, pointsFont);
    const QSizeF setsSize = ProjectorPainting::numberSize(side.setsWon, setsFont);
    const double numbersTop = centreY - pointsSize.height() / 2;
    b.setsRect = QRectF(QPointF(content.right() - setsSize.width(), numbersTop + l.setsTopPadding),
                        setsSize);
    // Points narrower than the minimum leave the frame's width unchanged, so the ball and the
    // name's room do not shift when a digit changes. Wider ones push both to the left.
    const double frameWidth = std::max(l.pointsMinWidth, pointsSize.width());
    b.pointsFrame = QRectF(b.setsRect.left() - l.numbersSpacing - frameWidth, numbersTop,
                           frameWidth, pointsSize.height());
    b.pointsRect
        = QRectF(QPointF(b.pointsFrame.right() - pointsSize.width(), numbersTop), pointsSize);
    b.ballCentre = QPointF(b.pointsFrame.left() - l.barSpacing - l.ballSize / 2, centreY);

    // The name and its cards line take what is left before the flexible space.
    const double ballLeft = b.ballCentre.x() - l.ballSize / 2;
    // A gap on each side of the flexible space and its least width are all taken off, so a name
    // that fills its room still keeps clear of the ball.
    const double nameRoom = ballLeft - 2 * l.barSpacing - l.minimumSpace - content.left();
    b.name = fitText(side.name.toUpper(),
                     ProjectorFonts::condensedFont(l.nameFontSize, FontWeight::Heavy),
                     std::max(nameRoom, 0.0), 0.5);
    b.cardsLine = showsCardsLine(m_data);
    b.fixedSlot = cardsFixedSlot(m_data);
    // The name and the cards line are centred as one block, so the name moves up when the line
    // appears and sits in the middle without it.
    const double stackHeight
        = b.name.size.height() + (b.cardsLine ? l.nameSpacing + l.cardsHeight : 0);
    const double top = centreY - stackHeight / 2;
    b.nameRect = QRectF(QPointF(content.left(), top), b.name.size);
    if (b.cardsLine) {
        const double y = b.nameRect.bottom() + l.nameSpacing;
        b.cardsTopLeft = QPointF(content.left(), y);
        // Built here just for its width. paint() has to build the view with the same height, slot
        // and alignment, or the partials would not land beside the cards.
        const double cards
            = ProjectorCardsView(side, l.cardsHeight, b.fixedSlot, Qt::AlignLeft).width();
        b.partialsTopLeft = QPointF(content.left() + cards + (cards > 0 ? l.cardsSpacing : 0), y);
    }
    return b;
}

// `left` and `right` close in on the team name's room as the shield and the match count claim
// theirs. In a content area from 70 to 330, with a shield 60 wide, a count 40 wide and gaps of 16,
// the name gets 146 to 274. A piece that is not shown leaves its rectangle empty, which paint()
// tests, and gives up its room and gap to the name.
BroadcastTile BroadcastScoreboard::tile(bool leftSide) const
{
    const BroadcastLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    BroadcastTile t;
    t.tile = leftSide ? l.leftTile : l.rightTile;
    t.accent = leftSide ? l.accent : l.accent2;
    const QRectF content = t.tile.adjusted(l.tilePadding, 0, -l.tilePadding, 0);
    const double centreY = content.center().y();

    double left = content.left();
    double right = content.right();
    if (m_data.showLogos) {
        const double logo = ProjectorLogoTile(side.logo, l.tileLogoSize, Qt::white).width();
        if (logo > 0) {
            t.logoRect = QRectF(left, centreY - logo / 2, logo, logo);
            left = t.logoRect.right() + l.tileSpacing;
        }
    }
    if (m_data.showMatchScore) {
        const QSizeF size = ProjectorPainting::numberSize(
            side.matchesWon, ProjectorFonts::systemFont(l.tileMatchFontSize, FontWeight::Heavy));
        t.matchRect = QRectF(QPointF(right - size.width(), centreY - size.height() / 2), size);
        right = t.matchRect.left() - l.tileSpacing;
    }
    t.teamName = fitText(side.teamName.toUpper(),
                         ProjectorFonts::condensedFont(l.teamFontSize, FontWeight::Bold),
                         std::max(right - left, 0.0), 0.6, 2);
    t.teamNameRect = QRectF(QPointF(left, centreY - t.teamName.size.height() / 2), t.teamName.size);
    return t;
}

// Builds the panel from back to front: a half-transparent black fill, two glows, the gradient rim
// and a fainter second line inside. Equal `left` and `right` give a panel of one colour, as the
// tiles have.
void BroadcastScoreboard::paintNeonPanel(QPainter &painter, const QRectF &rect, const QColor &left,
                                         const QColor &right, double radius) const
{
    const BroadcastLayout &l = m_layout;
    const double lw = l.lineWidth;
    // The picture has to hold the glow as well as the panel, so its bounds reach three radii of
    // the wider glow plus a rim width beyond `rect`; that is 38.8 on a canvas 1000 wide.
    const double margin = 3 * l.outerGlowRadius + lw;
    const QString key = QStringLiteral("neon|") + colorKey(left) + u'|' + colorKey(right) + u'|'
        + QString::number(radius) + u'|' + QString::number(lw);
    ProjectorPainting::drawPicture(
        painter, key, rect.adjusted(-margin, -margin, margin, margin), [&](QPainter &p) {
            QPainterPath panel;
            panel.addRoundedRect(rect, radius, radius);
            p.fillPath(panel, QColor(0, 0, 0, 140));
            // The glows are cast from the rim's outline and not from the filled panel, so they
            // follow the line. The tighter one takes the left colour, the wider and fainter one
            // the right.
            const QPainterPath rim = DesignPainting::strokeOutline(panel, lw);
            ProjectorPainting::drawShadow(
                p, rim, {ProjectorPalette::withOpacity(left, 0.9), l.innerGlowRadius, QPointF()});
            ProjectorPainting::drawShadow(
                p, rim, {ProjectorPalette::withOpacity(right, 0.6), l.outerGlowRadius, QPointF()});
            QLinearGradient gradient(rect.topLeft(), rect.topRight());
            gradient.setColorAt(0, left);
            gradient.setColorAt(1, right);
            QPen pen(QBrush(gradient), lw);
            pen.setMiterLimit(10);
            p.strokePath(panel, pen);

            const double inset = 3 * lw;
            QPainterPath inner;
            inner.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), 0.8 * radius,
                                 0.8 * radius);
            QLinearGradient faint(rect.topLeft(), rect.topRight());
            faint.setColorAt(0, ProjectorPalette::withOpacity(left, 0.45));
            faint.setColorAt(1, ProjectorPalette::withOpacity(right, 0.45));
            p.strokePath(inner, QPen(QBrush(faint), 0.5 * lw));
        });
}

// Covers what paintStill() depends on: both accents, and the size and header flag from which its
// geometry follows. Anything new that changes the still layer has to join the key, or a layer
// stored under it would go stale.
QString BroadcastScoreboard::stillKey() const
{
    return QStringLiteral("broadcast|") + colorKey(m_layout.accent) + u'|'
        + colorKey(m_layout.accent2) + u'|' + QString::number(m_layout.size.width()) + u'|'
        + QString::number(m_layout.size.height()) + u'|' + QString::number(m_layout.header);
}

void BroadcastScoreboard::paintStill(QPainter &painter) const
{
    const BroadcastLayout &l = m_layout;
    if (l.header) {
        const double reach = 3 * l.stripGlow.radius;
        const QString stripKey
            = QStringLiteral("broadcast-strip|") + colorKey(l.accent) + u'|' + colorKey(l.accent2);
        ProjectorPainting::drawPicture(
            painter, stripKey, l.strip.adjusted(-reach, -reach, reach, reach), [&](QPainter &p) {
                QPainterPath strip;
                strip.addRect(l.strip);
                ProjectorPainting::drawShadow(p, strip, l.stripGlow);
                QLinearGradient gradient(l.strip.topLeft(), l.strip.topRight());
                gradient.setColorAt(0, l.accent);
                gradient.setColorAt(1, l.accent2);
                p.fillPath(strip, gradient);
            });
        // The tiles come after the strip, so their rims and glows lie over its ends.
        paintNeonPanel(painter, l.leftTile, l.accent, l.accent, l.tileRadius);
        paintNeonPanel(painter, l.rightTile, l.accent2, l.accent2, l.tileRadius);
    }
    paintNeonPanel(painter, l.leftBar, l.accent, l.accent2, l.barRadius);
    paintNeonPanel(painter, l.rightBar, l.accent, l.accent2, l.barRadius);
}

// Expects the still layer underneath and draws no panel itself. Positions are measured from the
// data's final values, while `motion` says how each ball, point and set count looks at this
// moment.
void BroadcastScoreboard::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    const BroadcastLayout &l = m_layout;
    if (l.header) {
        const QFont matchFont = ProjectorFonts::systemFont(l.tileMatchFontSize, FontWeight::Heavy);
        for (const bool leftSide : {true, false}) {
            const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
            const BroadcastTile t = tile(leftSide);
            if (!t.logoRect.isEmpty()) {
                ProjectorLogoTile(side.logo, l.tileLogoSize, Qt::white)
                    .paint(painter, t.logoRect.center());
            }
            const QFontMetricsF metrics = ProjectorPainting::metrics(t.teamName.font);
            double y = t.teamNameRect.top();
            for (const QString &line : t.teamName.lines) {
                ProjectorPainting::drawText(painter, line,
                                            {t.teamName.font, l.teamName, std::nullopt, 0},
                                            QPointF(t.teamNameRect.left(), y));
                y += metrics.ascent() + metrics.descent() + metrics.leading();
            }
            if (!t.matchRect.isEmpty()) {
                // The match count is drawn at rest and takes nothing from `motion`, which is why
                // movingRegion() can leave it out. Rolling it would need a change in both.
                ProjectorPainting::drawNumber(painter, NumberTransition::still(side.matchesWon),
                                              {matchFont, l.match, std::nullopt, 0},
                                              t.matchRect.center());
            }
        }
    }

    const TextStyle points {ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Heavy),
                            l.points, std::nullopt, 0};
    const TextStyle sets {ProjectorFonts::systemFont(l.setsFontSize, FontWeight::Heavy), l.sets,
                          std::nullopt, 0};
    for (const bool leftSide : {true, false}) {
        const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
        const BroadcastBar b = bar(leftSide);
        if (!b.name.lines.isEmpty()) {
            ProjectorPainting::drawText(painter, b.name.lines.first(),
                                        {b.name.font, l.name, std::nullopt, 0},
                                        b.nameRect.topLeft());
        }
        if (b.cardsLine) {
            ProjectorCardsView(side, l.cardsHeight, b.fixedSlot, Qt::AlignLeft)
                .paint(painter, b.cardsTopLeft);
            if (m_data.showPartials) {
                ProjectorPartialsView(side, l.cardsHeight, l.name, l.chip)
                    .paint(painter, b.partialsTopLeft);
            }
        }
        ProjectorServiceBall(l.ballSize)
            .paint(painter, b.ballCentre, leftSide ? motion.ballLeft : motion.ballRight);
        drawTrailingNumber(painter, leftSide ? motion.pointsLeft : motion.pointsRight, points,
                           QPointF(b.pointsFrame.right(), b.pointsFrame.center().y()));
        drawTrailingNumber(painter, leftSide ? motion.setsLeft : motion.setsRight, sets,
                           QPointF(b.setsRect.right(), b.setsRect.center().y()));
    }
}

// Must cover whatever paint() draws differently from one frame to the next, since a repaint
// limited to this region leaves the rest of the canvas as it was. The region is empty when nothing
// moves.
QRegion BroadcastScoreboard::movingRegion(const ProjectorMotion &motion) const
{
    const BroadcastLayout &l = m_layout;
    QRegion region;
    const auto number = [&region](const NumberTransition &transition, double fontSize, double right,
                                  double centreY) {
        if (!transition.isMoving())
            return;
        const QFont font = ProjectorFonts::systemFont(fontSize, FontWeight::Heavy);
        const double width = std::max(ProjectorPainting::numberSize(transition.from, font).width(),
                                      ProjectorPainting::numberSize(transition.to, font).width());
        // The box hangs from the trailing edge, as the number does. For a font of 100 and a width
        // of 120 ending at 900 it runs from 730 to 925 and is 240 high; toAlignedRect() then
        // rounds outwards to whole units.
        region += QRectF(right - width - 0.5 * fontSize, centreY - 1.2 * fontSize,
                         width + 0.75 * fontSize, 2.4 * fontSize)
                      .toAlignedRect();
    };
    for (const bool leftSide : {true, false}) {
        const BroadcastBar b = bar(leftSide);
        number(leftSide ? motion.pointsLeft : motion.pointsRight, l.pointsFontSize,
               b.pointsFrame.right(), b.pointsFrame.center().y());
        number(leftSide ? motion.setsLeft : motion.setsRight, l.setsFontSize, b.setsRect.right(),
               b.setsRect.center().y());
        const double shown = leftSide ? motion.ballLeft : motion.ballRight;
        // Exactly 0 and 1 are the ball's resting values. Anything else counts as moving and adds a
        // square three ball sizes wide.
        if (shown != 0 && shown != 1)
            region += centred(b.ballCentre, QSizeF(3 * l.ballSize, 3 * l.ballSize)).toAlignedRect();
    }
    return region;
}

// The rooms come from the layout alone, so the length of a name or number does not change them. On
// 1000 by 600 the band between the bars is 19 high with the header, from 364 to 383, and 40 high
// without it.
std::vector<QRectF> BroadcastScoreboard::badgeRooms(bool alertOnLeft) const
{
    // The band between the two bars, the room above the upper one (between the team tiles when
    // the header shows) and the room below the lower one.
    const BroadcastLayout &l = m_layout;
    const double w = l.size.width();
    const double h = l.size.height();
    const double margin = 0.01 * w;
    const QRectF between(QPointF(l.leftBar.left(), l.leftBar.bottom() + margin),
                         QPointF(l.leftBar.right(), l.rightBar.top() - margin));
    // With the header this is the gap between the tiles, so a badge placed here lies over the
    // strip. Without it, it is the space above the upper bar.
    const QRectF above = l.header
        ? QRectF(QPointF(l.leftTile.right() + margin, l.leftTile.top()),
                 QPointF(l.rightTile.left() - margin, l.leftTile.bottom()))
        : QRectF(QPointF(l.leftBar.left(), margin),
                 QPointF(l.leftBar.right(), l.leftBar.top() - margin));
    const QRectF below(QPointF(l.rightBar.left(), l.rightBar.bottom() + margin),
                       QPointF(l.rightBar.right(), h - margin));
    // The upper bar is the left side's.
    if (alertOnLeft)
        return {above, between, below};
    return {below, between, above};
}
