#pragma once

#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

// Cells of the player tables: text with room around it (elided when it does not fit), or one of
// the player tags. A model asks for a tag with the roles below; for text cells it may give a
// font and a foreground tone.
class PlayerItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role {
        // A PlayerItemDelegate::Tag, for cells that show a tag.
        TagKindRole = Qt::UserRole + 100,
        // The tagged value (the enumeration's integer).
        TagValueRole,
        // A PlayerItemDelegate::Tone for the text.
        ToneRole,
    };
    enum class Tag { Gender, Category, Status };
    enum class Tone { Primary, Secondary, Green, Blue };

    static constexpr int rowHeight = 30;
    static constexpr int cellPadding = 8;
    // No cell is wider than a screen: a longer text (a spreadsheet cell of a megabyte) is cut to
    // this many characters before it is measured or laid out, which would cost the GUI thread
    // (and the server that shares it) a second or more. What is cut never shows anyway.
    static constexpr qsizetype longestShownText = 512;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const QStaticText &staticText(const QString &text, const QFont &font, int width) const;

    // Laid-out cell texts, a few screens' worth.
    mutable QCache<QString, QStaticText> m_texts {2000};
};
