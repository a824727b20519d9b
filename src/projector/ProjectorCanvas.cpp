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
#include <array>
#include <utility>

namespace {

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
    return designOf<ClassicScoreboard>();
}

PointAlertPlacement ProjectorCanvas::pointAlertPlacement(const ProjectorPointAlert &alert) const
{
    const PointAlertBadgeLayout full = ProjectorPointAlertBadge(alert, m_data, m_size).layout();
    PointAlertPlacement best {QPointF(m_size.width() / 2, m_size.height() / 2), 1};
    if (full.badge.isEmpty())
        return best;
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
            bestScale = scale;
            best = {room.center(), scale, room.width()};
        }
    }
    return best;
}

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
        region += pointAlertBadge(*motion.badgeAlert).reach().toAlignedRect();
        // While one alert gives way to another, the old badge fades out where it stood: a wider
        // one, or one placed elsewhere, is wiped only if its own area is drawn again.
        if (motion.previousAlert && motion.alertChange < 1)
            region += pointAlertBadge(*motion.previousAlert).reach().toAlignedRect();
    }
    if (motion.timeoutOpacity > 0) {
        ProjectorData shown = m_data;
        if (!shown.timeoutOnLeft)
            shown.timeoutOnLeft = motion.timeoutOnLeft;
        const TimeoutOverlayLayout timeout = ProjectorTimeoutOverlay(shown, m_size)
                                                 .layout(motion.countdown.to, motion.barFraction);
        region += timeout.clockRect.united(timeout.bar)
                      .adjusted(-0.1 * m_size.width(), -0.05 * m_size.width(), 0.1 * m_size.width(),
                                0.05 * m_size.width())
                      .toAlignedRect();
    }
    return region.intersected(whole);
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
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const ProjectorBackground background(m_layout, m_theme);
    const Design drawn = design(m_layout);
    if (drawn.paintStill) {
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
    drawn.paint(painter, m_data, m_theme, m_size, motion);

    if (motion.badgeAlert && motion.badgeOpacity > 0.001) {
        const double scale = 0.92 + 0.08 * std::clamp(motion.badgeOpacity, 0.0, 1.0);
        const double change = std::clamp(motion.alertChange, 0.0, 1.0);
        if (motion.previousAlert && change < 1) {
            pointAlertBadge(*motion.previousAlert)
                .paint(painter, motion.badgeOpacity * (1 - change), scale, motion.glow);
        }
        pointAlertBadge(*motion.badgeAlert)
            .paint(painter, motion.badgeOpacity * (motion.previousAlert ? change : 1), scale,
                   motion.glow);
    }

    if (motion.timeoutOpacity > 0.001) {
        ProjectorData shown = m_data;
        if (!shown.timeoutOnLeft)
            shown.timeoutOnLeft = motion.timeoutOnLeft;
        ProjectorTimeoutOverlay(shown, m_size).paint(painter, motion);
    }
    painter.restore();
}
