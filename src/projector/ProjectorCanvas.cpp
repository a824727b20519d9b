/*
 * Draws one projector frame as a stack of layers and works out which part of the picture must be
 * drawn again between two frames. The layout selects a Design, a row of function pointers, and
 * each call through it builds a short-lived scoreboard object from the data, the theme and the
 * size. paint(), movingRegion() and changedRegion() have to agree on where things stand and when
 * they show, because a region that misses something paint() has drawn leaves old pixels on screen.
 * The badge and the timeout overlay therefore take their geometry from the same classes that paint
 * them.
 */
#include "projector/ProjectorCanvas.h"

#include "projector/BroadcastScoreboard.h"
#include "projector/ClassicScoreboard.h"
#include "projector/DigitalScoreboard.h"
#include "projector/ProjectorBackground.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTimeoutOverlay.h"
#include "projector/WorldCupScoreboard.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

namespace {

// These wrappers give every design class the same plain function signatures, so the designs fit
// one table without a shared base class. The object lives for a single call and carries nothing
// over to the next.
template<typename Painter>
void paintDesign(QPainter &painter, const ProjectorData &data, const ProjectorTheme &theme,
                 QSizeF size, const ProjectorMotion &motion)
{
    Painter(data, theme, size).paint(painter, motion);
}

template<typename Painter>
QRegion designMovingRegion(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size,
                           const ProjectorMotion &motion)
{
    return Painter(data, theme, size).movingRegion(motion);
}

template<typename Painter>
std::vector<QRectF> designBadgeRooms(const ProjectorData &data, const ProjectorTheme &theme,
                                     QSizeF size, bool alertOnLeft)
{
    return Painter(data, theme, size).badgeRooms(alertOnLeft);
}

template<typename Painter>
QString designStillKey(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size)
{
    return Painter(data, theme, size).stillKey();
}

template<typename Painter>
void paintDesignStill(QPainter &painter, const ProjectorData &data, const ProjectorTheme &theme,
                      QSizeF size)
{
    Painter(data, theme, size).paintStill(painter);
}

// The still layer is optional and is detected from the class itself: both stillKey() and
// paintStill() must be callable on a const object, and a design with just one of them gets
// neither. The shorter list leaves the last two pointers null, which is what paint() tests for.
// The other three functions are required, and a class without them does not compile here.
template<typename Painter> constexpr ProjectorCanvas::Design designOf()
{
    if constexpr (requires(const Painter &design, QPainter &painter) {
                      design.stillKey();
                      design.paintStill(painter);
                  }) {
        return {&paintDesign<Painter>, &designMovingRegion<Painter>, &designBadgeRooms<Painter>,
                &designStillKey<Painter>, &paintDesignStill<Painter>};
    } else {
        return {&paintDesign<Painter>, &designMovingRegion<Painter>, &designBadgeRooms<Painter>};
    }
}

// A new layout needs a row here; without one, design() gives it the Classic scoreboard.
constexpr std::array<std::pair<TVLayoutMode, ProjectorCanvas::Design>, 4> designs {{
    {TVLayoutMode::Preset1, designOf<ClassicScoreboard>()},
    {TVLayoutMode::Preset2, designOf<DigitalScoreboard>()},
    {TVLayoutMode::Preset3, designOf<BroadcastScoreboard>()},
    {TVLayoutMode::Preset4, designOf<WorldCupScoreboard>()},
}};

} // namespace

ProjectorCanvas::ProjectorCanvas(TVLayoutMode layout, const ProjectorTheme &theme,
                                 const ProjectorData &data, QSizeF size)
    : m_layout(layout)
    , m_theme(theme)
    , m_data(data)
    , m_size(size)
{ }

ProjectorCanvas::Design ProjectorCanvas::design(TVLayoutMode layout)
{
    for (const auto &[mode, entry] : designs) {
        if (mode == layout)
            return entry;
    }
    // Falling back to a real design means that callers may use the first three pointers without
    // testing them.
    return designOf<ClassicScoreboard>();
}

// Measures the badge at full size first, then scales it to each free place. A badge with a minimum
// width of 200 and a height of 50 in a place of 150 by 100 gets min(1, 0.75, 2) = 0.75. With an
// empty badge or no usable place, the answer is the centre of the canvas at scale 1.
PointAlertPlacement ProjectorCanvas::pointAlertPlacement(const ProjectorPointAlert &alert) const
{
    const PointAlertBadgeLayout full = ProjectorPointAlertBadge(alert, m_data, m_size).layout();
    PointAlertPlacement best {QPointF(m_size.width() / 2, m_size.height() / 2), 1};
    if (full.badge.isEmpty())
        return best;
    // Starting below zero lets the first place that is not empty win, however small its scale is.
    double bestScale = -1;
    for (const QRectF &room :
         design(m_layout).badgeRooms(m_data, m_theme, m_size, alert.onLeft)) {
        if (room.isEmpty())
            continue;
        // A narrow place shrinks the name first, as the badge does in a narrow window; only
        // the title row and the height shrink the whole badge.
        const double scale = std::min(
            {1.0, room.width() / full.minWidth, room.height() / full.badge.height()});
        // The side's own place keeps the badge unless another lets it be clearly larger.
        if (scale > 1.05 * bestScale) {
            // After a first place at 0.80, a later one needs more than 0.84 to take over. Scales
            // stop at 1, so a place at 0.96 can no longer be beaten, and the order of preference
            // decides.
            bestScale = scale;
            best = {room.center(), scale, room.width()};
        }
    }
    return best;
}

// Painting and both region methods get the badge from here, so the area drawn again always matches
// the place where the badge is painted.
ProjectorPointAlertBadge ProjectorCanvas::pointAlertBadge(const ProjectorPointAlert &alert) const
{
    return ProjectorPointAlertBadge(alert, m_data, m_size, pointAlertPlacement(alert));
}

QRegion ProjectorCanvas::movingRegion(const ProjectorMotion &motion) const
{
    const QRect whole(QPoint(0, 0), m_size.toSize());
    // Fades touch the whole picture.
    if ((motion.timeoutOpacity > 0 && motion.timeoutOpacity < 1)
        || (motion.badgeAlert && motion.badgeOpacity > 0 && motion.badgeOpacity < 1)) {
        return whole;
    }
    QRegion region = design(m_layout).movingRegion(m_data, m_theme, m_size, motion);
    if (motion.badgeAlert && motion.badgeOpacity > 0) {
        // toAlignedRect() rounds outward, so pixels that the badge covers only in part are
        // included.
        region += pointAlertBadge(*motion.badgeAlert).reach().toAlignedRect();
        // While one alert gives way to another, the old badge fades out where it stood: a wider
        // one, or one placed elsewhere, is wiped only if its own area is drawn again.
        if (motion.previousAlert && motion.alertChange < 1)
            region += pointAlertBadge(*motion.previousAlert).reach().toAlignedRect();
    }
    if (motion.timeoutOpacity > 0) {
        ProjectorData shown = m_data;
        // The overlay can still be on screen when the data no longer names a side, and the motion
        // then supplies it. The same substitution is made in changedRegion() and paint(), and the
        // three must stay alike.
        if (!shown.timeoutOnLeft)
            shown.timeoutOnLeft = motion.timeoutOnLeft;
        const TimeoutOverlayLayout timeout = ProjectorTimeoutOverlay(shown, m_size)
                                                 .layout(motion.countdown.to, motion.barFraction);
        // Both margins are taken from the width: on a canvas 1920 wide they are 192 at the sides
        // and 96 above and below. Whatever falls outside the canvas is cut off at the end.
        region += timeout.clockRect.united(timeout.bar)
                      .adjusted(-0.1 * m_size.width(), -0.05 * m_size.width(), 0.1 * m_size.width(),
                                0.05 * m_size.width())
                      .toAlignedRect();
    }
    return region.intersected(whole);
}

namespace {

// The data with what a frame can redraw in part (points, service, the timeout's seconds and
// the alert) set aside: any other difference redraws the whole picture.
ProjectorData stillPart(ProjectorData data)
{
    // The parameter is a copy, so the caller's data is untouched. The side whose timeout runs is
    // left in, so a timeout that starts or ends counts as a difference and redraws the whole
    // picture.
    for (ProjectorSide *side : {&data.left, &data.right}) {
        side->points = 0;
        side->isServing = false;
    }
    data.timeoutSeconds = 0;
    data.pointAlert.reset();
    return data;
}

int digitCount(int64_t value)
{
    return int(QString::number(value).size());
}

// One transition that covers all four values two frames draw of a number, marked as moving, so
// a design's moving region takes in every place either frame drew it.
NumberTransition spanning(const NumberTransition &a, const NumberTransition &b)
{
    // For 9 to 10 in one frame and 10 to 11 in the other, the first value with the most digits is
    // 10, and the result runs from 10 to 9. On a tie the earlier value stays, since only the digit
    // count matters here.
    int64_t widest = a.from;
    for (const int64_t value : {a.to, b.from, b.to}) {
        if (digitCount(value) > digitCount(widest))
            widest = value;
    }
    // The two ends must differ for this to be a real change, so 0, which has no smaller neighbour
    // to use, goes to 1 instead.
    return {widest, widest == 0 ? 1 : widest - 1, 0.5, false};
}

// Two hidden badges count as equal whatever their other values are, using the same 0.001 threshold
// as paint(). The opacities are compared exactly: a tiny difference costs one more redraw but
// never leaves an outdated badge.
bool sameBadge(const ProjectorMotion &a, const ProjectorMotion &b)
{
    const bool shownA = a.badgeAlert && a.badgeOpacity > 0.001;
    const bool shownB = b.badgeAlert && b.badgeOpacity > 0.001;
    if (!shownA && !shownB)
        return true;
    return shownA == shownB && a.badgeOpacity == b.badgeOpacity && a.badgeAlert == b.badgeAlert
        && a.previousAlert == b.previousAlert && a.alertChange == b.alertChange
        && a.glow == b.glow;
}

} // namespace

// Deals first with the differences that need the whole picture, then collects the areas of the
// numbers, balls, clock, bar and badge, and finally simplifies the result. The size and layout
// check has to come first, because the later steps use this canvas's size and design for both
// frames.
QRegion ProjectorCanvas::changedRegion(const ProjectorMotion &motion,
                                       const ProjectorCanvas &before,
                                       const ProjectorMotion &beforeMotion) const
{
    const QRect whole(QPoint(0, 0), m_size.toSize());
    if (m_size != before.m_size || m_layout != before.m_layout || !(m_theme == before.m_theme)
        || !(stillPart(m_data) == stillPart(before.m_data))) {
        return whole;
    }
    // A score of three digits can move what stands beside it.
    for (const auto &[now, then] : {std::pair(m_data.left.points, before.m_data.left.points),
                                    std::pair(m_data.right.points, before.m_data.right.points)}) {
        // Going from 99 to 100 redraws everything, while 9 to 10 goes on to the smaller regions
        // below. A score that stays at 100 costs nothing.
        if (now != then && std::max(digitCount(now), digitCount(then)) > 2)
            return whole;
    }
    // The overlay dims the whole picture: fading, or changing sides, it changes all of it.
    const bool timeoutShown = motion.timeoutOpacity > 0.001;
    if (timeoutShown != (beforeMotion.timeoutOpacity > 0.001)
        || (timeoutShown
            && (motion.timeoutOpacity != beforeMotion.timeoutOpacity
                || motion.timeoutOnLeft != beforeMotion.timeoutOnLeft))) {
        return whole;
    }

    QRegion region;
    // The numbers and balls that differ, wherever either frame drew them.
    ProjectorMotion nowSpan = ProjectorMotion::still(ProjectorData());
    // Both spans start at rest, so the design reports only the numbers and balls that are set to
    // moving below.
    ProjectorMotion thenSpan = nowSpan;
    bool numbers = false;
    const auto number = [&](NumberTransition ProjectorMotion::*field) {
        const NumberTransition &now = motion.*field;
        const NumberTransition &then = beforeMotion.*field;
        // Two transitions that have come to rest on the same number look alike even if they
        // started from different ones, so 4 to 5 when finished equals 5 standing still.
        if (now == then || (!now.isMoving() && !then.isMoving() && now.to == then.to))
            return;
        nowSpan.*field = thenSpan.*field = spanning(now, then);
        numbers = true;
    };
    for (const auto field : {&ProjectorMotion::pointsLeft, &ProjectorMotion::pointsRight,
                             &ProjectorMotion::setsLeft, &ProjectorMotion::setsRight,
                             &ProjectorMotion::matchesLeft, &ProjectorMotion::matchesRight}) {
        number(field);
    }
    // A service that changes hands is drawn at once, though its ball starts moving a frame later.
    const bool serviceLeft = m_data.left.isServing != before.m_data.left.isServing;
    const bool serviceRight = m_data.right.isServing != before.m_data.right.isServing;
    for (const auto &[field, service] : {std::pair(&ProjectorMotion::ballLeft, serviceLeft),
                                         std::pair(&ProjectorMotion::ballRight, serviceRight)}) {
        if (service || motion.*field != beforeMotion.*field) {
            // Halfway stands for a ball on the move, which makes the design report the ball's area
            // even if neither frame has it moving yet.
            nowSpan.*field = thenSpan.*field = 0.5;
            numbers = true;
        }
    }
    if (numbers) {
        const Design drawn = design(m_layout);
        // The design is asked once with each frame's data, since the same piece may stand
        // elsewhere in the earlier picture and must be wiped there too.
        region += drawn.movingRegion(m_data, m_theme, m_size, nowSpan);
        region += drawn.movingRegion(before.m_data, before.m_theme, before.m_size, thenSpan);
    }

    if (timeoutShown) {
        ProjectorData shown = m_data;
        if (!shown.timeoutOnLeft)
            shown.timeoutOnLeft = motion.timeoutOnLeft;
        ProjectorData shownBefore = before.m_data;
        if (!shownBefore.timeoutOnLeft)
            shownBefore.timeoutOnLeft = beforeMotion.timeoutOnLeft;
        const TimeoutOverlayLayout now = ProjectorTimeoutOverlay(shown, m_size)
                                             .layout(motion.countdown.to, motion.barFraction);
        const TimeoutOverlayLayout then
            = ProjectorTimeoutOverlay(shownBefore, m_size)
                  .layout(beforeMotion.countdown.to, beforeMotion.barFraction);
        // The steps below cover only the clock and the bar at their present places, so a panel or
        // name that has moved or changed size needs the full redraw.
        if (now.panel != then.panel || now.nameRect != then.nameRect)
            return whole;
        if (!(motion.countdown == beforeMotion.countdown)) {
            // The changed characters slide by under half their height, and fade.
            const double slide = 0.5 * now.clockRect.height();
            // For a clock 100 high this adds 50 above and below and 5 at each side, without
            // leaving the panel.
            const double side = 0.05 * now.clockRect.height();
            region += now.clockRect.adjusted(-side, -slide, side, slide)
                          .intersected(now.panel)
                          .toAlignedRect();
        }
        if (motion.barFraction != beforeMotion.barFraction)
            region += now.bar.adjusted(-2, -2, 2, 2).toAlignedRect();
    }

    if (!sameBadge(motion, beforeMotion)) {
        // The new badge has to be drawn and the old one wiped. Each is placed by its own canvas,
        // because the placement depends on that canvas's data.
        for (const ProjectorMotion *frame : {&motion, &beforeMotion}) {
            const ProjectorCanvas &canvas = frame == &motion ? *this : before;
            if (!frame->badgeAlert || frame->badgeOpacity <= 0.001)
                continue;
            region += canvas.pointAlertBadge(*frame->badgeAlert).reach().toAlignedRect();
            if (frame->previousAlert && frame->alertChange < 1)
                region += canvas.pointAlertBadge(*frame->previousAlert).reach().toAlignedRect();
        }
    }
    region = region.intersected(whole);
    // Drawing through a clip of many rectangles costs more per pixel than through one: pieces
    // close together are drawn as the one rectangle round them, and a change over most of the
    // picture draws it whole, with no clip at all.
    double area = 0;
    // The rectangles of a QRegion do not overlap, so their sum is the true area. On 1920 by 1080,
    // anything above 1,036,800 pixels redraws the whole picture.
    for (const QRect &rect : region)
        area += double(rect.width()) * rect.height();
    if (area > 0.5 * double(whole.width()) * whole.height())
        return whole;
    if (region.rectCount() > 1) {
        // Two pieces of 100 by 100 with a gap of 20 have bounds of 22,000 against a limit of
        // 30,000 and are merged. With a gap of 200 the bounds reach 40,000 and the pieces stay
        // separate.
        const QRect bounds = region.boundingRect();
        if (double(bounds.width()) * bounds.height() <= 1.5 * area)
            return bounds;
    }
    return region;
}

ProjectorMotion ProjectorCanvas::steppedMotion(const ProjectorMotion &motion) const
{
    ProjectorMotion stepped = motion;
    const double rest = ProjectorMotion::barShare(m_data.timeoutSeconds);
    if (!m_data.timeoutOnLeft || motion.barFraction == rest)
        return stepped;
    // The bar is 0.3 W long (ProjectorTimeoutOverlay); a pixel of it is this much of a share.
    const double pixels = 0.3 * m_size.width();
    // This also keeps a canvas of zero width from causing a division by zero below.
    if (pixels < 1)
        return stepped;
    // Toward the seconds it runs to: a step taken is never undone by the rounding.
    const double shownPixels = motion.barFraction > rest
        ? std::ceil(motion.barFraction * pixels - 1e-9)
        : std::floor(motion.barFraction * pixels + 1e-9);
    // The slack of 1e-9 absorbs floating-point error: a bar already on pixel 154 might multiply
    // out to slightly more, and rounding up would push it back to 155.
    stepped.barFraction = shownPixels / pixels;
    // The slack can carry the step onto or past the resting value, and the bar then takes that
    // value exactly.
    if ((motion.barFraction > rest) != (stepped.barFraction > rest))
        stepped.barFraction = rest;
    return stepped;
}

void ProjectorCanvas::paint(QPainter &painter) const
{
    paint(painter, ProjectorMotion::still(m_data));
}

void ProjectorCanvas::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    if (m_size.isEmpty())
        return;
    const QRectF area(QPointF(0, 0), m_size);
    painter.save();
    // Intersecting keeps any clip the caller has set, so a repaint limited to a changed region
    // stays limited to it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const ProjectorBackground background(m_layout, m_theme);
    const Design drawn = design(m_layout);
    if (drawn.paintStill) {
        // The key joins the layout, the background and the design's own still content, since all
        // three end up in the one picture. Anything new that alters the still layer must reach the
        // key, or an old picture could be shown.
        const QString key = QStringLiteral("still|") + rawValue(m_layout) + u'|' + background.key()
            + u'|' + drawn.stillKey(m_data, m_theme, m_size);
        ProjectorPainting::drawPicture(
            painter, key, area,
            [&](QPainter &p) {
                background.paint(p, area);
                drawn.paintStill(p, m_data, m_theme, m_size);
            },
            1, true);
    } else {
        background.paint(painter, area);
    }
    // Runs with or without a still layer, and after it, so the moving pieces lie on top of the
    // panels.
    drawn.paint(painter, m_data, m_theme, m_size, motion);

    if (motion.badgeAlert && motion.badgeOpacity > 0.001) {
        // The badge grows slightly as it fades in: an opacity of 0.5 gives a scale of 0.96, and
        // full opacity gives 1.
        const double scale = 0.92 + 0.08 * std::clamp(motion.badgeOpacity, 0.0, 1.0);
        const double change = std::clamp(motion.alertChange, 0.0, 1.0);
        // The two badges cross-fade: at a change of 0.25 the old one has 75% of the badge opacity
        // and the new one 25%. With no previous alert the new badge gets the full opacity,
        // whatever the change value is.
        if (motion.previousAlert && change < 1) {
            pointAlertBadge(*motion.previousAlert)
                .paint(painter, motion.badgeOpacity * (1 - change), scale, motion.glow);
        }
        pointAlertBadge(*motion.badgeAlert)
            .paint(painter, motion.badgeOpacity * (motion.previousAlert ? change : 1), scale,
                   motion.glow);
    }

    // Painted last, so the overlay also covers the badge.
    if (motion.timeoutOpacity > 0.001) {
        ProjectorData shown = m_data;
        if (!shown.timeoutOnLeft)
            shown.timeoutOnLeft = motion.timeoutOnLeft;
        ProjectorTimeoutOverlay(shown, m_size).paint(painter, motion);
    }
    painter.restore();
}
