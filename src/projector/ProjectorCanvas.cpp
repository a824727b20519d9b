#include "projector/ProjectorCanvas.h"

#include "projector/ClassicScoreboard.h"
#include "projector/ProjectorBackground.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTimeoutOverlay.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace {

template<typename Design>
void paintDesign(QPainter &painter, const ProjectorData &data, const ProjectorTheme &theme,
                 QSizeF size, const ProjectorMotion &motion)
{
    Design(data, theme, size).paint(painter, motion);
}

constexpr std::array<std::pair<TVLayoutMode, ProjectorCanvas::DesignPainter>, 4> designs {{
    {TVLayoutMode::Preset1, &paintDesign<ClassicScoreboard>},
    {TVLayoutMode::Preset2, &paintDesign<ClassicScoreboard>},
    {TVLayoutMode::Preset3, &paintDesign<ClassicScoreboard>},
    {TVLayoutMode::Preset4, &paintDesign<ClassicScoreboard>},
}};

} // namespace

ProjectorCanvas::ProjectorCanvas(TVLayoutMode layout, const ProjectorTheme &theme,
                                 const ProjectorData &data, QSizeF size)
    : m_layout(layout)
    , m_theme(theme)
    , m_data(data)
    , m_size(size)
{ }

ProjectorCanvas::DesignPainter ProjectorCanvas::designPainter(TVLayoutMode layout)
{
    for (const auto &[mode, painter] : designs) {
        if (mode == layout)
            return painter;
    }
    return &paintDesign<ClassicScoreboard>;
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

    ProjectorBackground(m_layout, m_theme).paint(painter, area);
    designPainter(m_layout)(painter, m_data, m_theme, m_size, motion);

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
