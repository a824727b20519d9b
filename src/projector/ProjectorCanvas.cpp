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
        return {&paintDesign<Painter>, &designMovingRegion<Painter>, &designStillKey<Painter>,
                &paintDesignStill<Painter>};
    } else {
        return {&paintDesign<Painter>, &designMovingRegion<Painter>};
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
        const PointAlertBadgeLayout badge
            = ProjectorPointAlertBadge(*motion.badgeAlert, m_data, m_size).layout();
        const double glow = 3 * badge.glowLarge;
        region += badge.badge.adjusted(-glow, -glow, glow, glow).toAlignedRect();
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
            ProjectorPointAlertBadge(*motion.previousAlert, m_data, m_size)
                .paint(painter, motion.badgeOpacity * (1 - change), scale, motion.glow);
        }
        ProjectorPointAlertBadge(*motion.badgeAlert, m_data, m_size)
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
