/*
 * Draws and measures table cells whose look the model chooses through item roles. Both paint() and
 * sizeHint() first ask tagOf() whether the cell shows a tag; without one it is text, coloured by
 * its tone. The style draws the cell's background and selection, and the tag or text is then
 * painted over it. Shaped texts stay in a cache shared by the cells this delegate paints.
 */
#include "players/PlayerItemDelegate.h"

#include "players/PlayerTags.h"
#include "players/PlayerViewStyle.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace {

// An invalid kind means a text cell. A kind without a value reads as 0, since toInt() on an
// invalid variant gives 0, so a model should supply both roles.
std::optional<PlayerTag> tagOf(const QModelIndex &index, const QPalette &palette)
{
    const QVariant kind = index.data(PlayerItemDelegate::TagKindRole);
    if (!kind.isValid())
        return std::nullopt;
    const int value = index.data(PlayerItemDelegate::TagValueRole).toInt();
    switch (PlayerItemDelegate::Tag(kind.toInt())) {
    case PlayerItemDelegate::Tag::Gender:
        return PlayerTag::gender(Gender(value), palette);
    case PlayerItemDelegate::Tag::Category:
        return PlayerTag::category(PlayerCategory(value), palette);
    case PlayerItemDelegate::Tag::Status:
        return PlayerTag::status(PlayerStatus(value), palette);
    }
    // Reached when the model's integer matches none of the enumerators; the cell is then treated
    // as text.
    return std::nullopt;
}

QColor toneColor(PlayerItemDelegate::Tone tone, const QPalette &palette)
{
    switch (tone) {
    case PlayerItemDelegate::Tone::Primary:
        return palette.color(QPalette::Text);
    case PlayerItemDelegate::Tone::Secondary:
        return PlayerViewStyle::secondary(palette);
    case PlayerItemDelegate::Tone::Green:
        return PlayerViewStyle::tint(PlayerViewStyle::Tint::Green, palette);
    case PlayerItemDelegate::Tone::Blue:
        return PlayerViewStyle::tint(PlayerViewStyle::Tint::Blue, palette);
    }
    return palette.color(QPalette::Text);
}

} // namespace

void PlayerItemDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // With a limit of 512, a 600-character text keeps 512 characters, or 511 when the character at
    // index 511 is the first half of a surrogate pair.
    if (option->text.size() > longestShownText) {
        // Never half of a character.
        const bool split = option->text.at(longestShownText - 1).isHighSurrogate();
        option->text.truncate(longestShownText - (split ? 1 : 0));
    }
}

void PlayerItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Rows are selected whole; no cell of them is drawn apart.
    opt.state &= ~QStyle::State_HasFocus;
    // The text and icon are taken out before the style draws, otherwise the text would appear
    // twice, once from the style and once from here.
    const QString text = opt.text;
    opt.text.clear();
    opt.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRectF cell = QRectF(option.rect).adjusted(cellPadding, 0, -cellPadding, 0);
    const bool selected = option.state & QStyle::State_Selected;
    if (const std::optional<PlayerTag> tag = tagOf(index, option.palette)) {
        painter->save();
        // A tag wider than its column would otherwise run over the neighbouring cell.
        painter->setClipRect(option.rect);
        (selected ? tag->onSelection() : *tag).paint(*painter, cell.left(), cell);
        painter->restore();
        return;
    }
    const QVariant tone = index.data(ToneRole);
    QColor color = tone.isValid() ? toneColor(Tone(tone.toInt()), option.palette)
                                  : option.palette.color(QPalette::Text);
    if (selected)
        color = option.palette.color(QPalette::HighlightedText);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(color);
    // The reference points into the cache and is used at once, before another insertion could
    // evict it. A cell 100 wide leaves 84 for the text.
    const QStaticText &laidOut = staticText(text, opt.font, int(cell.width()));
    const double top = cell.center().y() - QFontMetricsF(opt.font).height() / 2.0;
    painter->drawStaticText(QPointF(cell.left(), std::round(top)), laidOut);
    painter->restore();
}

const QStaticText &PlayerItemDelegate::staticText(const QString &text, const QFont &font,
                                                  int width) const
{
    // A search repaints the whole table at every keystroke; laying the same cell texts out again
    // each time is most of the cost, so each text is shaped (and elided) once for its width.
    const QString key = text + QChar(0) + font.key() + QChar(0) + QString::number(width);
    // The width is part of the key, so resizing a column shapes its texts anew, while rows with
    // equal text, font and width share one entry.
    if (QStaticText *known = m_texts.object(key))
        return *known;
    auto *laidOut = new QStaticText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    laidOut->setTextFormat(Qt::PlainText);
    laidOut->setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut->prepare(QTransform(), font);
    // The cache takes ownership. Each entry costs 1 against a limit of 2000, so the new entry is
    // never refused and the lookup below finds it.
    m_texts.insert(key, laidOut);
    return *m_texts.object(key);
}

QSize PlayerItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The height is fixed whatever the content; a tag 50 wide asks for 66, its padding included.
    size.setHeight(rowHeight);
    if (const std::optional<PlayerTag> tag = tagOf(index, option.palette))
        size.setWidth(tag->size().width() + 2 * cellPadding);
    else
        size.rwidth() += 2 * cellPadding;
    return size;
}
