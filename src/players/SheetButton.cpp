/*
 * Draws a push button entirely by itself, in a look chosen by its kind. Hover, pressed and enabled
 * state decide the fill, edge and foreground in paintEvent(), which then centres symbol and text
 * as one block. sizeHint() and paintEvent() work out symbol side, gap and text width by the same
 * rules, so a change to one has to be made in the other.
 */
#include "players/SheetButton.h"

#include "app/Symbols.h"
#include "panel/FocusRing.h"
#include "players/PlayerViewStyle.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int horizontalPadding = 12;
constexpr int buttonHeight = 28;
constexpr int symbolSpacing = 6;
constexpr double cornerRadius = 6;

} // namespace

SheetButton::SheetButton(Kind kind, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_kind(kind)
{
    setCursor(Qt::PointingHandCursor);
    setFont(PlayerViewStyle::font(13, kind == Kind::Prominent ? QFont::DemiBold : QFont::Normal));
    // Not the sheet's default while it has the focus: the window presses the focused button on
    // Return itself (WindowKeyboard), and the default keeps its look.
    setAutoDefault(false);
    paintsOwnFocusRing(this);
    // These two take the focus by Tab only, so a click leaves it where it was.
    if (kind == Kind::Symbol || kind == Kind::Link)
        setFocusPolicy(Qt::TabFocus);
}

void SheetButton::setSymbol(const QString &symbol, int side)
{
    m_symbol = symbol;
    m_symbolSide = side;
    // The new side can change the size hint, so the layout is told as well; update() covers a
    // symbol of equal size.
    updateGeometry();
    update();
}

// Zero means that there is no symbol, even if a side was set, and callers use it to drop the gap.
// A side of zero or less selects the default for the kind.
int SheetButton::symbolSide() const
{
    if (m_symbol.isEmpty())
        return 0;
    if (m_symbolSide > 0)
        return m_symbolSide;
    return m_kind == Kind::Symbol ? 16 : 13;
}

QSize SheetButton::sizeHint() const
{
    // A lone symbol of the default side 16 asks for 24 by 24, leaving 4 on each side.
    const int symbol = symbolSide();
    // Room around a lone symbol for the focus ring, clear of the symbol.
    if (m_kind == Kind::Symbol)
        return {symbol + 8, symbol + 8};
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    const int padding = m_kind == Kind::Link ? 0 : horizontalPadding;
    const int gap = symbol > 0 && !text().isEmpty() ? symbolSpacing : 0;
    // A bordered button with a symbol of 13 and a text 60 wide asks for 24 + 13 + 6 + 60 = 103 by
    // 28.
    return {padding * 2 + symbol + gap + textWidth, m_kind == Kind::Link ? 20 : buttonHeight};
}

QSize SheetButton::minimumSizeHint() const
{
    // Keeps the layout from squeezing the button until its text is cut.
    return sizeHint();
}

void SheetButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void SheetButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void SheetButton::paintEvent(QPaintEvent *)
{
    using namespace PlayerViewStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    const bool enabled = isEnabled();
    const bool pressed = isDown();
    QColor foreground = primary(colors);

    // The half unit puts the edge line, 1 wide, inside the widget instead of half outside.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    switch (m_kind) {
    case Kind::Prominent: {
        QColor fill = accent(colors);
        // The order sets the priority: disabled wins over pressed, and pressed over hovered.
        if (!enabled)
            fill = withAlpha(primary(colors), 0.12);
        else if (pressed)
            fill = fill.darker(120);
        else if (m_hovered)
            fill = fill.lighter(108);
        painter.fillPath(shape, fill);
        foreground = enabled ? QColor(Qt::white) : withAlpha(primary(colors), 0.35);
        break;
    }
    case Kind::Bordered:
    case Kind::Destructive: {
        QColor fill = colors.color(QPalette::Button);
        // A factor below 100 makes darker() lighten: 80 raises the brightness by a quarter. A
        // pressed button thus turns lighter in a dark window and darker in a light one.
        if (pressed)
            fill = fill.darker(isDark(colors) ? 80 : 110);
        else if (m_hovered && enabled)
            fill = fill.lighter(isDark(colors) ? 120 : 102);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(withAlpha(primary(colors), isDark(colors) ? 0.18 : 0.16), 1));
        painter.drawPath(shape);
        if (m_kind == Kind::Destructive)
            foreground = tint(Tint::Red, colors);
        // Tested after the red is set, so a disabled destructive button loses its red too.
        if (!enabled)
            foreground = withAlpha(primary(colors), 0.3);
        break;
    }
    case Kind::Link:
        foreground = enabled ? accent(colors) : withAlpha(primary(colors), 0.3);
        if (pressed)
            foreground = foreground.darker(130);
        break;
    case Kind::Symbol:
        foreground = m_hovered || pressed ? primary(colors) : secondary(colors);
        // Comes last so that being disabled overrides hover.
        if (!enabled)
            foreground = withAlpha(secondary(colors), 0.4);
        break;
    }
    // The panel's ring, which reads on the accent fill as on the others; a symbol alone is
    // ringed as a round target.
    paintFocusRingIfShown(painter, this, QRectF(rect()),
                          m_kind == Kind::Symbol ? std::min(width(), height()) / 2.0
                                                 : cornerRadius + 1);

    const int symbol = symbolSide();
    const QFontMetrics metrics(font());
    const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int gap = symbol > 0 && textWidth > 0 ? symbolSpacing : 0;
    const int contentWidth = symbol + gap + textWidth;
    // With the 103 wide button above, the content of 79 starts at 12: the symbol covers 12 to 25
    // and the text begins at 31.
    double x = (width() - contentWidth) / 2.0;
    if (symbol > 0) {
        const QRectF symbolBox(x, (height() - symbol) / 2.0, symbol, symbol);
        Symbols::paint(painter, m_symbol, symbolBox, foreground);
        x += symbol + gap;
    }
    if (textWidth > 0) {
        painter.setPen(foreground);
        painter.setFont(font());
        // The extra unit leaves room for an advance that was rounded down to a whole number.
        painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                         text());
    }
}
