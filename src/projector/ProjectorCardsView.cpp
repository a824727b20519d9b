/*
 * Measures and paints one side's row of timeout chip, yellow cards and red card. layout() works
 * out all the geometry as multiples of the row height, relative to the row's corner, and both
 * width() and paint() rely on it, so the room reserved always matches what is drawn. paint() then
 * hands the drawing to drawPicture() under a key that describes the content.
 */
#include "projector/ProjectorCardsView.h"

#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ProjectorCardsView::ProjectorCardsView(const ProjectorSide &side, double height, bool fixedSlot,
                                       Qt::Alignment slotAlignment)
    : m_timeoutUsed(side.timeoutUsed)
    , m_yellowCards(side.yellowCards)
    , m_redCard(side.redCard)
    , m_height(height)
    , m_fixedSlot(fixedSlot)
    , m_slotAlignment(slotAlignment)
{ }

QString ProjectorCardsView::timeoutLetter()
{
    return QCoreApplication::translate("ProjectorCardsView", "T");
}

ProjectorCardsView::Layout ProjectorCardsView::layout() const
{
    const double h = m_height;
    const double spacing = (m_fixedSlot ? 0.25 : 0.35) * h;
    Layout layout;
    layout.letterSize = 0.7 * h;
    layout.chipRadius = 0.18 * h;
    layout.cardRadius = 0.1 * h;

    QList<double> widths;
    if (m_timeoutUsed)
        widths.append(0.9 * h);
    // A negative count shows no yellow card and a count of 5 shows two, so the row never outgrows
    // the fixed slot.
    const int64_t yellows = std::clamp<int64_t>(m_yellowCards, 0, 2);
    for (int64_t i = 0; i < yellows; ++i)
        widths.append(0.7 * h);
    if (m_redCard)
        widths.append(0.7 * h);
    double itemsWidth = 0;
    for (const double width : widths)
        itemsWidth += width;
    // Without this test an empty row would get a negative width, since it would count minus one
    // gaps.
    if (widths.size() > 1)
        itemsWidth += spacing * double(widths.size() - 1);

    // The fullest row is 0.9 + 3 × 0.7 + 3 × 0.25 = 3.75 heights. At a height of 40, a chip and
    // one card take 36 + 28 + 10 = 74 of the 150, so the row starts at 76 when right-aligned and
    // at 38 when centred.
    const double slot = m_fixedSlot ? 3.75 * h : itemsWidth;
    double x = 0;
    if (m_fixedSlot && (m_slotAlignment & Qt::AlignRight))
        x = slot - itemsWidth;
    else if (m_fixedSlot && (m_slotAlignment & Qt::AlignHCenter))
        x = (slot - itemsWidth) / 2;

    // Each call moves x along, so the order of the calls below is the order on screen. Their
    // widths must match those summed above, or the alignment is off.
    const auto next = [&](double width) {
        const QRectF item(x, 0, width, h);
        x += width + spacing;
        return item;
    };
    if (m_timeoutUsed)
        layout.timeoutChip = next(0.9 * h);
    for (int64_t i = 0; i < yellows; ++i)
        layout.yellowCards.append(next(0.7 * h));
    if (m_redCard)
        layout.redCard = next(0.7 * h);
    layout.size = QSizeF(slot, h);
    return layout;
}

void ProjectorCardsView::paint(QPainter &painter, QPointF topLeft, double opacity) const
{
    const Layout shape = layout();
    if (!shape.timeoutChip && shape.yellowCards.isEmpty() && !shape.redCard)
        return;
    const double h = m_height;
    // The clamped yellow count is used, so counts of 2 and 5 share a key. The letter is included
    // because it changes with the translation.
    const QString key = QStringLiteral("cards|") + QString::number(m_timeoutUsed) + u'|'
        + QString::number(shape.yellowCards.size()) + u'|' + QString::number(m_redCard) + u'|'
        + QString::number(m_fixedSlot) + u'|' + QString::number(int(m_slotAlignment)) + u'|'
        + timeoutLetter();
    // The margin leaves room for the shadows, with more below because they fall downward: at a
    // height of 40 it is 8 above and 12 below.
    const QRectF bounds(topLeft.x() - 0.2 * h, topLeft.y() - 0.2 * h, shape.size.width() + 0.4 * h,
                        1.5 * h);
    ProjectorPainting::drawPicture(
        painter, key, bounds,
        [&](QPainter &p) {
            p.translate(topLeft);
            const auto card = [&](const QRectF &rect, const QColor &color) {
                QPainterPath path;
                path.addRoundedRect(rect, shape.cardRadius, shape.cardRadius);
                // The shadow goes first so that the card covers its middle.
                ProjectorPainting::drawShadow(
                    p, path, {QColor(0, 0, 0, 102), 0.08 * h, QPointF(0, 0.05 * h)});
                p.fillPath(path, color);
            };
            if (shape.timeoutChip) {
                QPainterPath chip;
                chip.addRoundedRect(*shape.timeoutChip, shape.chipRadius, shape.chipRadius);
                p.fillPath(chip, ProjectorPalette::timeoutAmber());
                const TextStyle letter {
                    ProjectorFonts::condensedFont(shape.letterSize, FontWeight::Heavy),
                    ProjectorPalette::timeoutChipLetter(), std::nullopt, 0};
                ProjectorPainting::drawTextCentered(p, timeoutLetter(), letter,
                                                    shape.timeoutChip->center());
            }
            for (const QRectF &yellow : shape.yellowCards)
                card(yellow, ProjectorPalette::yellowCard());
            if (shape.redCard)
                card(*shape.redCard, ProjectorPalette::redCard());
        },
        opacity);
}
