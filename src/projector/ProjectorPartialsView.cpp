/*
 * Lays out and paints a row of set scores. The constructor copies the scores and colours; layout()
 * works the row out afresh from them on each call, asking isWon() how each chip should look, and
 * paint() moves that layout to its place and draws the chips as kept images. The side's own list
 * sets the number of chips, so extra rival scores are ignored.
 */
#include "projector/ProjectorPartialsView.h"

#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>

ProjectorPartialsView::ProjectorPartialsView(const ProjectorSide &side, double height,
                                             const QColor &color, const QColor &chip)
    : m_partials(side.partials)
    , m_rivalPartials(side.rivalPartials)
    , m_height(height)
    , m_color(color)
    , m_chip(chip)
{ }

std::optional<int64_t> ProjectorPartialsView::scoreValue(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // An empty text or a bare sign has no digits and is no number.
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Tests before multiplying, since signed overflow is undefined: 922337203685477580 may
        // still take a 7, which gives the int64 maximum, but an 8 is refused.
        if (value > (std::numeric_limits<int64_t>::max() - (c - u'0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

bool ProjectorPartialsView::isWon(const QStringList &partials, const QStringList &rivalPartials,
                                  qsizetype index)
{
    // Equal scores, or two missing ones, leave the set unwon for both sides.
    const int64_t own = index < partials.size() ? scoreValue(partials.at(index)).value_or(0) : 0;
    const int64_t rival
        = index < rivalPartials.size() ? scoreValue(rivalPartials.at(index)).value_or(0) : 0;
    return rival < own;
}

ProjectorPartialsView::Layout ProjectorPartialsView::layout() const
{
    const double h = m_height;
    Layout layout;
    layout.radius = 0.22 * h;
    double x = 0;
    for (qsizetype i = 0; i < m_partials.size(); ++i) {
        Chip chip;
        chip.text = m_partials.at(i);
        chip.won = isWon(m_partials, m_rivalPartials, i);
        chip.font = ProjectorFonts::condensedFont(
            0.72 * h, chip.won ? FontWeight::Heavy : FontWeight::Medium);
        chip.color = chip.won ? m_color : ProjectorPalette::withOpacity(m_color, 0.6);
        const double textWidth = ProjectorPainting::cellTextSize(chip.text, chip.font).width();
        // At a height of 100 a text 80 wide gets the minimum chip of 120, and one 100 wide gets
        // 130; the next chip starts 25 further on.
        chip.rect = QRectF(x, 0, std::max(1.2 * h, textWidth + 0.3 * h), h);
        x = chip.rect.right() + 0.25 * h;
        layout.chips.append(chip);
    }
    // Takes off the gap added after the last chip.
    layout.size = QSizeF(layout.chips.isEmpty() ? 0 : x - 0.25 * h, h);
    return layout;
}

void ProjectorPartialsView::paint(QPainter &painter, QPointF topLeft, double opacity) const
{
    const Layout shape = layout();
    for (const Chip &chip : shape.chips) {
        const QRectF rect = chip.rect.translated(topLeft);
        // The height isn't in the key because the image is kept per size as well; the opacity is
        // passed separately, so a fade reuses the same image.
        const QString key = QStringLiteral("chip|") + chip.text + u'|' + QString::number(chip.won)
            + u'|' + QString::number(m_color.rgba64(), 16) + u'|'
            + QString::number(m_chip.rgba64(), 16);
        ProjectorPainting::drawPicture(
            painter, key, rect,
            [&](QPainter &p) {
                QPainterPath path;
                path.addRoundedRect(rect, shape.radius, shape.radius);
                p.fillPath(path, m_chip);
                ProjectorPainting::drawCellText(p, TextTransition::still(chip.text),
                                                {chip.font, chip.color, std::nullopt, 0},
                                                rect.center());
            },
            opacity);
    }
}
