/*
 * Derives colours and fonts from a palette and implements the small widgets that use them. Divider
 * and SymbolLabel look their colour up while painting, so a repaint is enough after a palette
 * change. A tinted ToneLabel stores its colour in its own palette instead and has to renew it from
 * changeEvent().
 */
#include "players/PlayerViewStyle.h"

#include "app/Symbols.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace PlayerViewStyle {

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so the window background counts as dark in the lower half.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor primary(const QPalette &palette)
{
    return palette.color(QPalette::WindowText);
}

QColor secondary(const QPalette &palette)
{
    return palette.color(QPalette::PlaceholderText);
}

QColor accent(const QPalette &palette)
{
    return palette.color(QPalette::Highlight);
}

QColor tint(Tint tint, const QPalette &palette)
{
    // The system tints, each in its light and its dark appearance.
    const bool dark = isDark(palette);
    switch (tint) {
    case Tint::Green:
        return dark ? QColor(0x30, 0xD1, 0x58) : QColor(0x24, 0x8A, 0x3D);
    case Tint::Blue:
        return dark ? QColor(0x40, 0x9C, 0xFF) : QColor(0x00, 0x71, 0xE3);
    case Tint::Orange:
        return dark ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xC9, 0x34, 0x00);
    case Tint::Red:
        return dark ? QColor(0xFF, 0x45, 0x3A) : QColor(0xD7, 0x00, 0x15);
    }
    // Reached only by a value outside the enum.
    return primary(palette);
}

QColor withAlpha(QColor color, double alpha)
{
    // Scales the alpha the colour already has: 0.5 with a factor of 0.3 gives 0.15. Translucent
    // palette colours thus stay in proportion.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QFont font(int pixelSize, QFont::Weight weight)
{
    // Family and other traits come from the application font; only size and weight are replaced.
    QFont result = QApplication::font();
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

QFont titleFont()
{
    return font(18, QFont::Bold);
}

} // namespace PlayerViewStyle

ToneLabel::ToneLabel(Tone tone, int pixelSize, QWidget *parent)
    : QLabel(parent)
    , m_tone(tone)
{
    setFont(PlayerViewStyle::font(pixelSize));
    applyTone();
}

void ToneLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // setPalette() in applyTone() sends this same event back here, and the flag stops the label
    // from answering its own change.
    if (event->type() == QEvent::PaletteChange && !m_applying)
        applyTone();
}

void ToneLabel::applyTone()
{
    // A role is resolved against the current palette, so this tone follows a change of appearance
    // without storing a colour.
    if (m_tone == Tone::Secondary) {
        // The palette's placeholder colour is the secondary label colour of each appearance.
        if (foregroundRole() != QPalette::PlaceholderText)
            setForegroundRole(QPalette::PlaceholderText);
        return;
    }
    using PlayerViewStyle::Tint;
    // Red is the fallback of this chain: a new Tone needs its own branch or it turns red.
    const Tint tint = m_tone == Tone::Green ? Tint::Green
        : m_tone == Tone::Blue              ? Tint::Blue
        : m_tone == Tone::Orange            ? Tint::Orange
                                            : Tint::Red;
    // The tint follows the appearance of the window the label is in.
    const QPalette base = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    const QColor color = PlayerViewStyle::tint(tint, base);
    // Ends here when the palette change left the tint as it was, sparing another round of palette
    // events.
    if (palette().color(QPalette::WindowText) == color)
        return;
    // Starts from the current palette so that the other roles keep their colours.
    QPalette tinted = palette();
    tinted.setColor(QPalette::WindowText, color);
    m_applying = true;
    setPalette(tinted);
    m_applying = false;
}

Divider::Divider(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
{
    // Only the thickness is fixed; the length is left to the layout.
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PlayerViewStyle::withAlpha(PlayerViewStyle::primary(palette()), 0.12));
}

SymbolLabel::SymbolLabel(const QString &symbol, int side, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
{
    setFixedSize(side, side);
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Symbols::paint(painter, m_symbol, QRectF(rect()), PlayerViewStyle::secondary(palette()));
}
