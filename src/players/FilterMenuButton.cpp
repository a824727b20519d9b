/*
 * Paints a capsule-shaped button and opens its menu on a click. sizeHint and paintEvent lay out
 * the same run of padding, symbol, gap, text, gap and chevron from the constants below, so a
 * change to that run has to be made in both, or the content no longer fits the capsule. The active
 * flag changes colours but not the size, so setActive asks for a repaint and no new layout.
 */
#include "players/FilterMenuButton.h"

#include "app/Symbols.h"
#include "panel/FocusRing.h"
#include "players/PlayerViewStyle.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 5;
constexpr int spacing = 5;
constexpr int symbolSide = 13;
constexpr int chevronSide = 8;

} // namespace

FilterMenuButton::FilterMenuButton(const QString &symbol, QWidget *parent)
    : QPushButton(parent)
    , m_symbol(symbol)
    , m_menu(new QMenu(this))
{
    setFont(PlayerViewStyle::font(12, QFont::Medium));
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
    paintsOwnFocusRing(this);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The menu is opened here and not by QPushButton, which is not given it through setMenu. It
    // appears 2 pixels below the button's lower left corner.
    connect(this, &QPushButton::clicked, this,
            [this] { m_menu->popup(mapToGlobal(QPoint(0, height() + 2))); });
}

void FilterMenuButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

QSize FilterMenuButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text 40 pixels wide gives 20 + 13 + 5 + 40 + 5 + 8 = 91.
    return {horizontalPadding * 2 + symbolSide + spacing + metrics.horizontalAdvance(text())
                + spacing + chevronSide,
            metrics.height() + verticalPadding * 2 + 2};
}

void FilterMenuButton::paintEvent(QPaintEvent *)
{
    using namespace PlayerViewStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    // The half-pixel inset keeps the smoothed edge inside the widget, where it is not clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    QColor fill = m_active ? accent(colors) : withAlpha(primary(colors), 0.07);
    if (isDown())
        fill = m_active ? fill.darker(115) : withAlpha(primary(colors), 0.14);
    painter.fillPath(capsule, fill);
    paintFocusRingIfShown(painter, this, QRectF(rect()), height() / 2.0);
    QColor foreground = m_active ? QColor(Qt::white) : primary(colors);
    // Tested last, so a disabled button is dimmed even while it is active.
    if (!isEnabled())
        foreground = withAlpha(primary(colors), 0.35);

    double x = horizontalPadding;
    const double middle = height() / 2.0;
    Symbols::paint(painter, m_symbol, QRectF(x, middle - symbolSide / 2.0, symbolSide, symbolSide),
                   foreground);
    x += symbolSide + spacing;
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    painter.setPen(foreground);
    painter.setFont(font());
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
    x += textWidth + spacing;
    Symbols::paint(painter, QStringLiteral("chevron.down"),
                   QRectF(x, middle - chevronSide / 2.0, chevronSide, chevronSide), foreground);
}
