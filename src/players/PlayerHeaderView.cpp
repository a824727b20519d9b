/*
 * Draws the column titles of a table by hand and keeps each column wide enough for its title.
 * Titles come from the model through headerData, so without a model they are empty and there are
 * no sections to size. The width calculation and the painting use the same font, cell padding and
 * chevron side, so a change to the spacing in one has to be matched in the other.
 */
#include "players/PlayerHeaderView.h"

#include "app/Symbols.h"
#include "players/PlayerItemDelegate.h"
#include "players/PlayerViewStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int headerHeight = 28;
constexpr int headerChevronSide = 8;

} // namespace

PlayerHeaderView::PlayerHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFont(PlayerViewStyle::font(12, QFont::DemiBold));
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
}

QSize PlayerHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(headerHeight);
    return size;
}

int PlayerHeaderView::fittingWidth(int logicalIndex) const
{
    const QString title
        = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    // The last term, 8 + 6, covers the chevron and its gaps. paintSection takes 8 + 4 from its
    // text box, so a section of exactly this width leaves the title 2 pixels to spare and it is
    // not elided.
    return QFontMetrics(font()).horizontalAdvance(title) + 2 * PlayerItemDelegate::cellPadding
        + headerChevronSide + 6;
}

void PlayerHeaderView::fitSections(const std::function<int(int)> &idealWidth)
{
    // The larger width wins: an ideal of 60 with a title that needs 72 gives 72.
    for (int section = 0; section < count(); ++section)
        resizeSection(section, std::max(idealWidth(section), fittingWidth(section)));
}

void PlayerHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    using namespace PlayerViewStyle;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    painter->fillRect(rect, colors.color(QPalette::Base));
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1),
                      withAlpha(primary(colors), 0.12));
    if (logicalIndex > 0)
        painter->fillRect(QRect(rect.left(), rect.top() + 7, 1, rect.height() - 14),
                          withAlpha(primary(colors), 0.08));

    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    const QString title
        = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QRect textBox = rect.adjusted(PlayerItemDelegate::cellPadding, 0,
                                        -PlayerItemDelegate::cellPadding - headerChevronSide - 4, 0);
    QFont titleFont = font();
    painter->setFont(titleFont);
    painter->setPen(sorted ? primary(colors) : secondary(colors));
    const QFontMetrics metrics(titleFont);
    const QString shown = metrics.elidedText(title, Qt::ElideRight, textBox.width());
    painter->drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (sorted) {
        // The chevron follows the text as drawn, elided or not, rather than standing at the
        // section's right edge.
        const double x = textBox.left() + metrics.horizontalAdvance(shown) + 5;
        const QRectF chevron(x, rect.center().y() - headerChevronSide / 2.0 + 1, headerChevronSide,
                             headerChevronSide);
        // Up for ascending, down for descending.
        if (sortIndicatorOrder() == Qt::AscendingOrder) {
            // The symbol points down, so it is turned about its own centre for ascending order.
            // The restore() at the end undoes the turn.
            painter->translate(chevron.center());
            painter->rotate(180);
            painter->translate(-chevron.center());
        }
        Symbols::paint(*painter, QStringLiteral("chevron.down"), chevron, secondary(colors));
    }
    painter->restore();
}
