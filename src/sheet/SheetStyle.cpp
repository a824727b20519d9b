/*
 * Builds the style sheet and icon of a button from the palette of its window. styleButton() stores
 * the kind and symbol as dynamic properties on the button itself, and apply() reads them back, so
 * restyleButtons() can repeat the work later without any list of buttons. The font and colour
 * helpers keep no state and derive their result from the arguments alone.
 */
#include "sheet/SheetStyle.h"

#include "app/Symbols.h"
#include "app/ViewPainting.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace sheetstyle {

namespace {

// Also marks a button as styled here: restyleButtons() skips buttons that lack this property.
const char *const kindProperty = "velmoraSheetButtonKind";
const char *const symbolProperty = "velmoraSheetButtonSymbol";

// Rebuilds the whole look from the two stored properties, so it can run any number of times. A
// button not yet placed in a window is its own window(), so its own palette is used until it is
// restyled.
void apply(QPushButton *button)
{
    const auto kind = static_cast<ButtonKind>(button->property(kindProperty).toInt());
    const QString symbol = button->property(symbolProperty).toString();
    // The button's own palette follows its style sheet; the window's is the appearance in use.
    const QPalette palette = button->window()->palette();
    const QColor text = palette.color(QPalette::ButtonText);
    const QColor accent = palette.color(QPalette::Highlight);
    QColor iconColor = text;
    QString sheet;
    switch (kind) {
    case ButtonKind::Standard:
        // darker() with a factor below 100 lightens instead. Hover (80) and pressed (70) therefore
        // lighten the button on a dark palette, while 104 and 112 darken it on a light one.
        sheet
            = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                             " border-radius: 6px; padding: 5px 12px; }"
                             "QPushButton:hover { background: %4; }"
                             "QPushButton:pressed { background: %5; }"
                             "QPushButton:focus { border-color: %6; }")
                  .arg(cssColor(palette.color(QPalette::Button)), cssColor(text),
                       cssColor(text, 0.16),
                       cssColor(palette.color(QPalette::Button).darker(isDark(palette) ? 80 : 104)),
                       cssColor(palette.color(QPalette::Button).darker(isDark(palette) ? 70 : 112)),
                       cssColor(accent, 0.8));
        break;
    case ButtonKind::Prominent:
        iconColor = palette.color(QPalette::HighlightedText);
        // The border has the colour of the fill in each state, which keeps the button the same
        // size as a Standard one without a visible edge.
        sheet = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                               " border-radius: 6px; padding: 5px 12px; font-weight: 600; }"
                               "QPushButton:hover { background: %3; border-color: %3; }"
                               "QPushButton:pressed { background: %4; border-color: %4; }"
                               "QPushButton:focus { border-color: %5; }")
                    .arg(cssColor(accent), cssColor(iconColor), cssColor(accent.lighter(110)),
                         cssColor(accent.darker(115)),
                         cssColor(accent.darker(isDark(palette) ? 70 : 140)));
        break;
    case ButtonKind::Link:
        iconColor = palette.color(QPalette::Link);
        sheet = QStringLiteral("QPushButton { background: transparent; color: %1; border: none;"
                               " padding: 2px 4px; font-weight: 600; }"
                               "QPushButton:hover { text-decoration: underline; }")
                    .arg(cssColor(iconColor));
        break;
    }
    button->setStyleSheet(sheet);
    // The icon is made in a fixed colour, so it has to be made again whenever the palette changes.
    if (!symbol.isEmpty())
        button->setIcon(Symbols::icon(symbol, iconColor));
}

} // namespace

QFont titleFont(const QFont &base)
{
    QFont font = base;
    // A pixel size replaces the point size of the base font; its family and other traits are kept.
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    return font;
}

QFont captionFont(const QFont &base, bool medium)
{
    QFont font = base;
    font.setPixelSize(12);
    font.setWeight(medium ? QFont::Medium : QFont::Normal);
    return font;
}

bool isDark(const QPalette &palette)
{
    // lightness() runs from 0 to 255, so 128 splits the range in half: a window at 30 counts as
    // dark, one at 240 as light.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor statusGreen(const QPalette &palette)
{
    return isDark(palette) ? QColor(0x30, 0xD1, 0x58) : QColor(0x1E, 0x7E, 0x34);
}

QColor warningOrange(const QPalette &palette)
{
    return isDark(palette) ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xF0, 0x8A, 0x00);
}

void styleButton(QPushButton *button, ButtonKind kind, const QString &symbol)
{
    // Both properties must be set before apply(), which takes the kind and symbol from nowhere
    // else.
    button->setProperty(kindProperty, static_cast<int>(kind));
    button->setProperty(symbolProperty, symbol);
    if (kind == ButtonKind::Link)
        button->setCursor(Qt::PointingHandCursor);
    apply(button);
}

void setButtonTitle(QPushButton *button, const QString &title)
{
    // The space depends on the stored symbol, so styleButton() has to run first. The accessible
    // name gets the title without that space.
    const bool withSymbol = !button->property(symbolProperty).toString().isEmpty();
    button->setText(withSymbol ? QLatin1Char(' ') + title : title);
    button->setAccessibleName(title);
}

void restyleButtons(QWidget *root)
{
    // The search goes through all levels below root but does not include root itself.
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->property(kindProperty).isValid())
            apply(button);
    }
}

} // namespace sheetstyle
