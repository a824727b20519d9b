/*
 * Lays out and paints a match scoreboard. The constructor turns the size and theme into a fixed
 * table of positions, sizes and colours; topBar() and nameBlock() then measure the texts of the
 * data against it, afresh on each call. Painting has two layers: paintStill() draws the parts that
 * stillKey() identifies, and paint() puts names, numbers, logos, cards and balls over them.
 * movingRegion() and badgeRooms() repeat the fonts and centres used by paint(), so a change to one
 * must be carried to the others.
 */
#include "projector/WorldCupScoreboard.h"

#include "projector/DesignPainting.h"
#include "projector/ProjectorCardsView.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorLogoTile.h"
#include "projector/ProjectorPalette.h"
#include "projector/ProjectorPartialsView.h"
#include "projector/ProjectorServiceBall.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using DesignPainting::centred;
using DesignPainting::colorKey;

namespace {

// Room for two names that share `room`: both whole when they fit, else the shorter keeps its
// width when it takes no more than half and the longer gets the rest, else half each.
std::pair<double, double> shareRoom(double left, double right, double room)
{
    // The room is negative when the fixed parts of the bar alone exceed its maximum width; both
    // names then get zero.
    room = std::max(room, 0.0);
    if (left + right <= room)
        return {left, right};
    const double half = room / 2;
    // The widths add up to more than the room here, so at most one of them fits in half. With
    // widths 100 and 500 in a room of 400, the left keeps 100 and the right gets 300; with 300 and
    // 500 each gets 200.
    if (left <= half)
        return {left, room - left};
    if (right <= half)
        return {room - right, right};
    return {half, half};
}

} // namespace

// The layout is worked out once from the arguments, so a new size or theme needs a new object.
WorldCupScoreboard::WorldCupScoreboard(const ProjectorData &data, const ProjectorTheme &theme,
                                       QSizeF size)
    : m_data(data)
    , m_theme(theme)
    , m_layout(layout(size, theme))
{ }

bool WorldCupScoreboard::showsTopBar(const ProjectorData &data)
{
    return data.showMatchScore || DesignPainting::eitherSideShowsLogo(data);
}

bool WorldCupScoreboard::showsCardsRow(const ProjectorData &data)
{
    return data.showPartials || DesignPainting::eitherSideMarked(data);
}

// topBar() measures this text and paint() draws it, both through this function, so a translation
// of another length still gets a rectangle of its own width. The first argument is the translation
// context and must match the one in the translation files.
QString WorldCupScoreboard::versus()
{
    return QCoreApplication::translate("WorldCupScoreboard", "VS");
}

QString WorldCupScoreboard::dash()
{
    return QStringLiteral("–");
}

WorldCupLayout WorldCupScoreboard::layout(QSizeF size, const ProjectorTheme &theme)
{
    // The left and right centres mirror each other about the middle: 0.265 and 0.735 add up to 1,
    // as do 0.055 and 0.945. Move them in pairs to keep the design symmetrical. On a 1920 by 1080
    // canvas the inset is 23.04, so the frame measures 1873.92 by 1033.92.
    const double w = size.width();
    const double h = size.height();
    WorldCupLayout l;
    l.size = size;
    const double inset = 0.012 * w;
    l.frame = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    l.frameRadius = 0.014 * w;
    // The floor of 1 keeps the line from thinning out on small canvases; it applies below a width
    // of about 556.
    l.frameLineWidth = std::max(0.0018 * w, 1.0);

    l.topBarCentre = QPointF(0.5 * w, 0.1 * h);
    l.topBarHeight = 0.1 * h;
    // Long team names shrink, then are cut, before the bar reaches the frame.
    l.topBarMaxWidth = 0.94 * w;
    l.topBarPadding = 0.024 * w;
    l.topBarSpacing = 0.016 * w;
    l.tileSpacing = 0.012 * w;
    l.logoSize = 0.07 * h;
    l.teamFontSize = 0.024 * w;
    l.scoreFontSize = 0.034 * w;
    l.scoreSpacing = 0.012 * w;
    l.versusFontSize = 0.024 * w;
    l.topBarOutlineWidth = 1;

    l.pointsFontSize = 0.27 * w;
    // These lengths are fixed and do not scale with the canvas. movingRegion() reads the radius
    // and the offset to find how far the shadow spreads.
    l.pointsShadow = {QColor(0, 0, 0, 64), 12, QPointF(0, 8)};
    l.leftPointsCentre = QPointF(0.265 * w, 0.46 * h);
    l.rightPointsCentre = QPointF(0.735 * w, 0.46 * h);
    l.dashFontSize = 0.07 * w;
    l.dashCentre = QPointF(0.5 * w, 0.46 * h);
    l.setsFontSize = 0.09 * w;
    l.leftSetsCentre = QPointF(0.055 * w, 0.58 * h);
    l.rightSetsCentre = QPointF(0.945 * w, 0.58 * h);
    // Below a height of 500 the floor of 2 takes over, so that the rule stays visible in small
    // previews.
    l.rule = centred(QPointF(0.5 * w, 0.72 * h), QSizeF(0.94 * w, std::max(0.004 * h, 2.0)));

    // The names share the x of the points, so each stands under its own number. With a width of
    // 0.44 the left block runs from 0.045 to 0.485 of the canvas and the right from 0.515 to
    // 0.955, which leaves a gap of 0.03 between them.
    l.leftNameCentre = QPointF(0.265 * w, 0.83 * h);
    l.rightNameCentre = QPointF(0.735 * w, 0.83 * h);
    l.nameBlockWidth = 0.44 * w;
    l.nameFontSize = 0.042 * w;
    l.nameBallSpacing = 0.014 * w;
    l.ballSize = 0.026 * w;
    l.blockSpacing = 0.02 * h;
    l.cardsHeight = 0.066 * h;
    l.cardsSpacing = 0.012 * w;

    l.frameColor = ProjectorPalette::withOpacity(theme.accent, 0.5);
    l.barFill = ProjectorPalette::withOpacity(theme.accent, 0.1);
    l.barOutline = ProjectorPalette::withOpacity(theme.accent, 0.28);
    l.name = theme.name;
    l.versus = ProjectorPalette::withOpacity(theme.name, 0.7);
    l.points = theme.points;
    l.dash = ProjectorPalette::withOpacity(theme.points, 0.7);
    l.sets = theme.sets;
    l.match = theme.match;
    l.matchDash = ProjectorPalette::withOpacity(theme.match, 0.7);
    l.ruleColor = ProjectorPalette::withOpacity(theme.accent, 0.7);
    l.chip = ProjectorPalette::withOpacity(Qt::white, 0.12);
    return l;
}

// Works in two passes: first it measures everything but the names and gives these what is left of
// the maximum width, then it places the parts from left to right. When the bar is hidden the
// default result has an empty `bar`, which is what paint(), paintStill() and badgeRooms() test
// for.
WorldCupTopBar WorldCupScoreboard::topBar() const
{
    if (!showsTopBar(m_data))
        return {};
    const WorldCupLayout &l = m_layout;
    const double centreY = l.topBarCentre.y();
    // A width of zero stands for no tile; the sum of fixed widths and the placing below both go by
    // it.
    const auto logoWidth = [&](const ProjectorSide &side) {
        return m_data.showLogos ? ProjectorLogoTile(side.logo, l.logoSize, Qt::white).width() : 0;
    };
    const double leftLogo = logoWidth(m_data.left);
    const double rightLogo = logoWidth(m_data.right);

    const QFont scoreFont = ProjectorFonts::systemFont(l.scoreFontSize, FontWeight::Heavy);
    const QFont versusFont = ProjectorFonts::condensedFont(l.versusFontSize, FontWeight::Semibold);
    QSizeF leftScore;
    QSizeF scoreDash;
    QSizeF rightScore;
    QSizeF versusSize;
    double centreWidth = 0;
    if (m_data.showMatchScore) {
        leftScore = ProjectorPainting::numberSize(m_data.left.matchesWon, scoreFont);
        scoreDash = ProjectorPainting::textSize(dash(), scoreFont);
        rightScore = ProjectorPainting::numberSize(m_data.right.matchesWon, scoreFont);
        centreWidth
            = leftScore.width() + scoreDash.width() + rightScore.width() + 2 * l.scoreSpacing;
    } else {
        versusSize = ProjectorPainting::textSize(versus(), versusFont);
        centreWidth = versusSize.width();
    }

    const QFont teamFont = ProjectorFonts::condensedFont(l.teamFontSize, FontWeight::Heavy);
    const QString leftName = m_data.left.teamName.toUpper();
    const QString rightName = m_data.right.teamName.toUpper();
    // Each gap placed below must be counted here, or the content no longer ends one padding before
    // the bar's right edge. At a width of 1920 the paddings and outer gaps take 92.16 + 61.44 =
    // 153.6 of the 1804.8 allowed, leaving 1651.2 for the centre, the logos with their gaps and
    // the names.
    const double fixed = 2 * l.topBarPadding + 2 * l.topBarSpacing + centreWidth + leftLogo
        + rightLogo + (leftLogo > 0 ? l.tileSpacing : 0) + (rightLogo > 0 ? l.tileSpacing : 0);
    const auto [leftRoom, rightRoom]
        = shareRoom(ProjectorPainting::textWidth(leftName, teamFont),
                    ProjectorPainting::textWidth(rightName, teamFont), l.topBarMaxWidth - fixed);
    WorldCupTopBar t;
    t.leftTeam = fitText(leftName, teamFont, leftRoom, 0.6);
    t.rightTeam = fitText(rightName, teamFont, rightRoom, 0.6);
    // The fitted widths count here, not the rooms offered, so short names give a narrower bar.
    const double width = fixed + t.leftTeam.size.width() + t.rightTeam.size.width();
    t.bar = centred(l.topBarCentre, QSizeF(width, l.topBarHeight));

    double x = t.bar.left() + l.topBarPadding;
    // Centres a part on the bar's middle line and moves `x` past it and its gap. The calls must
    // therefore run in the order the parts appear on screen.
    const auto place = [&x, centreY](QSizeF size, double spacing) {
        const QRectF rect(QPointF(x, centreY - size.height() / 2), size);
        x = rect.right() + spacing;
        return rect;
    };
    if (leftLogo > 0)
        t.leftLogo = place(QSizeF(leftLogo, leftLogo), l.tileSpacing);
    t.leftTeamRect = place(t.leftTeam.size, l.topBarSpacing);
    if (m_data.showMatchScore) {
        t.leftScoreRect = place(leftScore, l.scoreSpacing);
        t.scoreDashRect = place(scoreDash, l.scoreSpacing);
        t.rightScoreRect = place(rightScore, l.topBarSpacing);
    } else {
        t.versusRect = place(versusSize, l.topBarSpacing);
    }
    // Without a right logo this gap has no effect, as nothing is placed after it.
    t.rightTeamRect = place(t.rightTeam.size, l.tileSpacing);
    if (rightLogo > 0)
        t.rightLogo = place(QSizeF(rightLogo, rightLogo), 0);
    return t;
}

// Centres the name row, and the cards row if there is one, as a single block on the side's name
// centre. The ball's place is set aside whether or not the ball is on show, so a change of service
// does not shift the name.
WorldCupNameBlock WorldCupScoreboard::nameBlock(bool leftSide) const
{
    const WorldCupLayout &l = m_layout;
    const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
    const QPointF centre = leftSide ? l.leftNameCentre : l.rightNameCentre;
    WorldCupNameBlock b;
    // The ball and its gap come off first: 0.44 - 0.014 - 0.026 leaves 0.4 of the canvas width for
    // the name, 768 at a width of 1920.
    b.name = fitText(side.name.toUpper(),
                     ProjectorFonts::condensedFont(l.nameFontSize, FontWeight::Heavy),
                     std::max(l.nameBlockWidth - l.nameBallSpacing - l.ballSize, 0.0), 0.5);
    const double rowWidth = b.name.size.width() + l.nameBallSpacing + l.ballSize;
    const double rowHeight = std::max(b.name.size.height(), l.ballSize);
    // This looks at both sides, so a first card on one side makes room in both blocks and the two
    // names rise together. At a height of 1080 the row adds 21.6 + 71.28 = 92.88, which lifts the
    // name by half of that, 46.44.
    b.cardsRow = showsCardsRow(m_data);
    const double height = rowHeight + (b.cardsRow ? l.blockSpacing + l.cardsHeight : 0);
    const double top = centre.y() - height / 2;
    b.nameRect
        = QRectF(QPointF(centre.x() - rowWidth / 2, top + (rowHeight - b.name.size.height()) / 2),
                 b.name.size);
    b.ballCentre
        = QPointF(b.nameRect.right() + l.nameBallSpacing + l.ballSize / 2, top + rowHeight / 2);
    if (b.cardsRow) {
        // These views are built only to be measured. paint() builds them again with the same
        // arguments, and the two places must stay alike for the drawn row to be centred.
        const double cards = ProjectorCardsView(side, l.cardsHeight, false, Qt::AlignLeft).width();
        const double partials = m_data.showPartials
            ? ProjectorPartialsView(side, l.cardsHeight, l.name, l.chip).width()
            : 0;
        // The gap counts only when both parts have a width. Cards of 100 and partials of 200 with
        // a gap of 20 make 320, so the cards start 160 left of the centre and the partials 40 left
        // of it.
        const double width = cards + partials + (cards > 0 && partials > 0 ? l.cardsSpacing : 0);
        const double y = top + rowHeight + l.blockSpacing;
        b.cardsTopLeft = QPointF(centre.x() - width / 2, y);
        b.partialsTopLeft
            = QPointF(b.cardsTopLeft.x() + cards + (cards > 0 ? l.cardsSpacing : 0), y);
    }
    return b;
}

// Must hold every value that paintStill() depends on. The accent gives the frame, capsule and rule
// their colours and the points colour gives the dash its own; the capsule's left and width come
// from the texts, while its height and vertical place follow from the canvas size. A new input to
// the still layer has to be added here, or an outdated picture could pass for the current one.
QString WorldCupScoreboard::stillKey() const
{
    const QRectF bar = topBar().bar;
    return QStringLiteral("worldcup|") + colorKey(m_theme.accent) + u'|' + colorKey(m_theme.points)
        + u'|' + QString::number(m_layout.size.width()) + u'|'
        + QString::number(m_layout.size.height()) + u'|' + QString::number(bar.left()) + u'|'
        + QString::number(bar.width());
}

void WorldCupScoreboard::paintStill(QPainter &painter) const
{
    const WorldCupLayout &l = m_layout;
    // The radius and line width are derived from the canvas width, so colour and size are enough
    // to tell one frame from another.
    const QString frameKey = QStringLiteral("worldcup-frame|") + colorKey(l.frameColor) + u'|'
        + QString::number(l.size.width()) + u'|' + QString::number(l.size.height());
    // A stroke lies half outside its path, so a margin of one whole line width holds the frame's
    // outer edge with some to spare.
    const double reach = l.frameLineWidth;
    DesignPainting::drawEdgePicture(painter, frameKey,
                                    l.frame.adjusted(-reach, -reach, reach, reach),
                                    l.frameRadius + 2 * reach, [&](QPainter &p) {
                                        QPainterPath frame;
                                        frame.addRoundedRect(l.frame, l.frameRadius, l.frameRadius);
                                        p.strokePath(frame, QPen(l.frameColor, l.frameLineWidth));
                                    });
    if (const QRectF bar = topBar().bar; !bar.isEmpty()) {
        QPainterPath capsule;
        // Half the height as radius turns both ends into half circles: at a canvas height of 1080
        // the bar is 108 high and the radius 54.
        const double radius = bar.height() / 2;
        capsule.addRoundedRect(bar, radius, radius);
        painter.fillPath(capsule, l.barFill);
        painter.strokePath(capsule, QPen(l.barOutline, l.topBarOutlineWidth));
    }
    ProjectorPainting::drawTextCentered(
        painter, dash(),
        {ProjectorFonts::systemFont(l.dashFontSize, FontWeight::Bold), l.dash, std::nullopt, 0},
        l.dashCentre);
    painter.fillRect(l.rule, l.ruleColor);
}

// Expects the still layer to be on the canvas already, since the logos, team names and match count
// lie on top of the capsule's fill. Points, sets and balls take their state from `motion`, the
// rest from the data.
void WorldCupScoreboard::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    const WorldCupLayout &l = m_layout;
    if (const WorldCupTopBar t = topBar(); !t.bar.isEmpty()) {
        if (!t.leftLogo.isEmpty()) {
            ProjectorLogoTile(m_data.left.logo, l.logoSize, Qt::white)
                .paint(painter, t.leftLogo.center());
        }
        if (!t.rightLogo.isEmpty()) {
            ProjectorLogoTile(m_data.right.logo, l.logoSize, Qt::white)
                .paint(painter, t.rightLogo.center());
        }
        for (const auto &[team, rect] :
             {std::pair(t.leftTeam, t.leftTeamRect), std::pair(t.rightTeam, t.rightTeamRect)}) {
            // The test guards first(), which must not be called on an empty list.
            if (!team.lines.isEmpty()) {
                ProjectorPainting::drawText(painter, team.lines.first(),
                                            {team.font, l.name, std::nullopt, 0}, rect.topLeft());
            }
        }
        if (m_data.showMatchScore) {
            const QFont scoreFont = ProjectorFonts::systemFont(l.scoreFontSize, FontWeight::Heavy);
            // The match count is drawn at rest even while other numbers move, which is why
            // movingRegion() leaves it out.
            ProjectorPainting::drawNumber(painter, NumberTransition::still(m_data.left.matchesWon),
                                          {scoreFont, l.match, std::nullopt, 0},
                                          t.leftScoreRect.center());
            ProjectorPainting::drawText(painter, dash(), {scoreFont, l.matchDash, std::nullopt, 0},
                                        t.scoreDashRect.topLeft());
            ProjectorPainting::drawNumber(painter, NumberTransition::still(m_data.right.matchesWon),
                                          {scoreFont, l.match, std::nullopt, 0},
                                          t.rightScoreRect.center());
        } else {
            ProjectorPainting::drawText(
                painter, versus(),
                {ProjectorFonts::condensedFont(l.versusFontSize, FontWeight::Semibold), l.versus,
                 std::nullopt, 0},
                t.versusRect.topLeft());
        }
    }

    // The shadow goes with the points only; movingRegion() accordingly passes a shadow reach for
    // them and zero for the sets.
    const TextStyle points {ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Black),
                            l.points, l.pointsShadow, 0};
    ProjectorPainting::drawNumber(painter, motion.pointsLeft, points, l.leftPointsCentre);
    ProjectorPainting::drawNumber(painter, motion.pointsRight, points, l.rightPointsCentre);
    const TextStyle sets {ProjectorFonts::systemFont(l.setsFontSize, FontWeight::Black), l.sets,
                          std::nullopt, 0};
    ProjectorPainting::drawNumber(painter, motion.setsLeft, sets, l.leftSetsCentre);
    ProjectorPainting::drawNumber(painter, motion.setsRight, sets, l.rightSetsCentre);

    for (const bool leftSide : {true, false}) {
        const ProjectorSide &side = leftSide ? m_data.left : m_data.right;
        const WorldCupNameBlock b = nameBlock(leftSide);
        if (!b.name.lines.isEmpty()) {
            ProjectorPainting::drawText(painter, b.name.lines.first(),
                                        {b.name.font, l.name, std::nullopt, 0},
                                        b.nameRect.topLeft());
        }
        // The ball is painted on both sides each time, and the motion value says how far it is
        // shown.
        ProjectorServiceBall(l.ballSize)
            .paint(painter, b.ballCentre, leftSide ? motion.ballLeft : motion.ballRight);
        if (b.cardsRow) {
            ProjectorCardsView(side, l.cardsHeight, false, Qt::AlignLeft)
                .paint(painter, b.cardsTopLeft);
            if (m_data.showPartials) {
                ProjectorPartialsView(side, l.cardsHeight, l.name, l.chip)
                    .paint(painter, b.partialsTopLeft);
            }
        }
    }
}

// Adds up one rectangle for each number and ball in motion; with everything at rest the region is
// empty.
QRegion WorldCupScoreboard::movingRegion(const ProjectorMotion &motion) const
{
    const WorldCupLayout &l = m_layout;
    QRegion region;
    const auto number = [&region](const NumberTransition &transition, double fontSize,
                                  QPointF centre, double shadowReach) {
        if (!transition.isMoving())
            return;
        const QFont font = ProjectorFonts::systemFont(fontSize, FontWeight::Black);
        // The old and the new number may differ in width, as 9 and 10 do, so the wider one sets
        // the width.
        const double width = std::max(ProjectorPainting::numberSize(transition.from, font).width(),
                                      ProjectorPainting::numberSize(transition.to, font).width());
        // Half a font size is added to the width and the height is 2.4 font sizes, to leave room
        // for the slide. At a canvas width of 1920 the points font is 518.4, so with the shadow
        // the height is 1244.16 + 88 = 1332.16. The aligned rectangle rounds outwards, so no
        // partly covered pixel is lost.
        region += centred(centre,
                          QSizeF(width + 0.5 * fontSize + 2 * shadowReach,
                                 2.4 * fontSize + 2 * shadowReach))
                      .toAlignedRect();
    };
    // With the present shadow this is 3 * 12 + 8 = 44. The downward offset is counted on all four
    // sides, which keeps the rectangle centred on the number.
    const double shadowReach = 3 * l.pointsShadow.radius + l.pointsShadow.offset.y();
    number(motion.pointsLeft, l.pointsFontSize, l.leftPointsCentre, shadowReach);
    number(motion.pointsRight, l.pointsFontSize, l.rightPointsCentre, shadowReach);
    number(motion.setsLeft, l.setsFontSize, l.leftSetsCentre, 0);
    number(motion.setsRight, l.setsFontSize, l.rightSetsCentre, 0);
    for (const bool leftSide : {true, false}) {
        const WorldCupNameBlock b = nameBlock(leftSide);
        const double shown = leftSide ? motion.ballLeft : motion.ballRight;
        // Exactly 0 and 1 are the resting states; a value between them is a ball in transition.
        // Its square is three balls wide, one ball's width of margin on each side.
        if (shown != 0 && shown != 1)
            region += centred(b.ballCentre, QSizeF(3 * l.ballSize, 3 * l.ballSize)).toAlignedRect();
    }
    return region;
}

std::vector<QRectF> WorldCupScoreboard::badgeRooms(bool alertOnLeft) const
{
    // Above the two great numbers, inside the frame: under the top bar, or beside it.
    const WorldCupLayout &l = m_layout;
    const double margin = 0.01 * l.size.width();
    const QFont pointsFont = ProjectorFonts::systemFont(l.pointsFontSize, FontWeight::Black);
    // The higher of the two ink tops limits the rooms on both sides, because digits differ in
    // shape and a room may span both numbers.
    const double pointsTop
        = std::min(DesignPainting::numberInk(m_data.left.points, pointsFont, l.leftPointsCentre, 2)
                       .top(),
                   DesignPainting::numberInk(m_data.right.points, pointsFont, l.rightPointsCentre,
                                             2)
                       .top());
    const QRectF frame = l.frame.adjusted(margin, margin, -margin, -margin);
    const QRectF bar = topBar().bar;
    // With no bar the whole band above the points is one room, and the side of the alert makes no
    // difference.
    if (bar.isEmpty())
        return {QRectF(frame.topLeft(), QPointF(frame.right(), pointsTop - margin))};
    // On a 1920 by 1080 canvas the bar ends at 162 and the margin is 19.2, so this room starts at
    // 181.2 and runs the full width inside the frame.
    const QRectF under(QPointF(frame.left(), bar.bottom() + margin),
                       QPointF(frame.right(), pointsTop - margin));
    const QRectF beforeBar(frame.topLeft(), QPointF(bar.left() - margin, pointsTop - margin));
    const QRectF afterBar(QPointF(bar.right() + margin, frame.top()),
                          QPointF(frame.right(), pointsTop - margin));
    // The room under the bar comes first for either side; only the two beside the bar change
    // places.
    if (alertOnLeft)
        return {under, beforeBar, afterBar};
    return {under, afterBar, beforeBar};
}
