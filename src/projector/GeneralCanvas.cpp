/*
 * Picks the scoreboard design for a layout mode and runs its painting or its moving region within
 * the canvas bounds. The object keeps just the mode, the data and the size. withDesign builds a
 * fresh design for each call, so no layout outlives the data it was made from.
 */
#include "projector/GeneralCanvas.h"

#include "app/HexColor.h"
#include "projector/GeneralArenaScoreboard.h"
#include "projector/GeneralBroadcastScoreboard.h"
#include "projector/GeneralLEDScoreboard.h"
#include "projector/GeneralRetroScoreboard.h"
#include "projector/GeneralStadiumScoreboard.h"

#include <QPainter>

namespace {

// Calls `use` with the design of `layout`, made for the canvas.
template<typename Use>
auto withDesign(GeneralLayoutMode layout, const GeneralScoreData &data, QSizeF size, Use use)
{
    const GeneralCanvas::Colors colors = GeneralCanvas::colors(layout);
    // LED leaves the switch and is built below, as would a value outside the enum. A new mode
    // needs a case here and one in colors().
    switch (layout) {
    case GeneralLayoutMode::Led:
        break;
    case GeneralLayoutMode::Stadium:
        return use(GeneralStadiumScoreboard(data, size, colors.first));
    case GeneralLayoutMode::Arena:
        return use(GeneralArenaScoreboard(data, size, colors.first, colors.second));
    case GeneralLayoutMode::Broadcast:
        return use(GeneralBroadcastScoreboard(data, size, colors.first, colors.second));
    case GeneralLayoutMode::Retro:
        return use(GeneralRetroScoreboard(data, size, colors.first, colors.second));
    }
    return use(GeneralLEDScoreboard(data, size));
}

} // namespace

GeneralCanvas::GeneralCanvas(GeneralLayoutMode layout, const GeneralScoreData &data, QSizeF size)
    : m_layout(layout)
    , m_data(data)
    , m_size(size)
{ }

// Colours a design does not take stay invalid QColors: the second one for Stadium, and both for
// LED, whose constructor is given none.
GeneralCanvas::Colors GeneralCanvas::colors(GeneralLayoutMode layout)
{
    const auto hex = [](const char *text) { return colorFromHex(QString::fromLatin1(text)); };
    switch (layout) {
    case GeneralLayoutMode::Led:
        break;
    case GeneralLayoutMode::Stadium:
        return {hex("#FFB000"), {}};
    case GeneralLayoutMode::Arena:
        return {hex("#D7263D"), hex("#1B6CF2")};
    case GeneralLayoutMode::Broadcast:
        return {hex("#0B6E6E"), hex("#C4531A")};
    case GeneralLayoutMode::Retro:
        return {hex("#1F4D36"), hex("#F2E8CF")};
    }
    return {};
}

void GeneralCanvas::paint(QPainter &painter) const
{
    // Goes through the animated path with a motion at rest, so still and moving pictures share one
    // drawing routine.
    paint(painter, GeneralMotion::still(m_data));
}

void GeneralCanvas::paint(QPainter &painter, const GeneralMotion &motion) const
{
    if (m_size.isEmpty())
        return;
    painter.save();
    // Intersecting keeps a clip the caller has already set; the save and restore around it hand
    // the painter back with its clip and hints unchanged.
    painter.setClipRect(QRectF(QPointF(0, 0), m_size), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    withDesign(m_layout, m_data, m_size,
               [&](const auto &design) { design.paint(painter, motion); });
    painter.restore();
}

QRegion GeneralCanvas::movingRegion(const GeneralMotion &motion) const
{
    if (m_size.isEmpty())
        return {};
    const QRegion region = withDesign(
        m_layout, m_data, m_size, [&](const auto &design) { return design.movingRegion(motion); });
    // A design may report parts beyond the canvas, where paint() clips them away. The size is
    // rounded to whole units, so 799.6 becomes 800.
    return region.intersected(QRect(QPoint(0, 0), m_size.toSize()));
}
