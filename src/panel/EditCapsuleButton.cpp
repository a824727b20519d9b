/*
 * Paints a pill with a pencil before its text and turns a click into the opening of the menu set
 * with setPopupMenu. The clicked signal is the single way into openMenu, whichever way the button
 * was pressed. sizeHint and paintEvent make the same measurements separately, so a change to the
 * symbol's size or the spacing has to be made in both.
 */
#include "panel/EditCapsuleButton.h"

#include "app/Symbols.h"
#include "panel/FocusRing.h"
#include "panel/PanelFont.h"
#include "panel/PanelPalette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double horizontalInset = 7;
constexpr double verticalInset = 2;
constexpr double symbolSpacing = 3;

QFont capsuleFont()
{
    return panelFont(10, QFont::DemiBold);
}

} // namespace

EditCapsuleButton::EditCapsuleButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);
    // Makes the button repaint as the mouse enters and leaves, which the lighter fill in
    // paintEvent needs.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &EditCapsuleButton::openMenu);
    retranslate();
}

// The menu is watched, not owned: the caller keeps it alive, and once it is deleted a click opens
// nothing.
void EditCapsuleButton::setPopupMenu(QMenu *menu)
{
    m_menu = menu;
}

void EditCapsuleButton::openMenu()
{
    // Shown without a loop of its own: the server and the clocks keep running while it is open.
    if (m_menu)
        m_menu->popup(mapToGlobal(QPoint(0, height())));
}

void EditCapsuleButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnReturn(this, event))
        QToolButton::keyPressEvent(event);
}

// With a font height of 12 and a text 30 wide, the symbol is 10.2 and the width 14 + 10.2 + 3 + 30
// = 57.2, rounded up to 58 so that nothing is cut; the height is 4 + 12 = 16.
QSize EditCapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(capsuleFont());
    const double symbol = metrics.height() * 0.85;
    const double width
        = horizontalInset * 2 + symbol + symbolSpacing + metrics.horizontalAdvance(text());
    const double height = verticalInset * 2 + metrics.height();
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void EditCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit of inset keeps the edge line, 1 wide and centred on its path, inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = area.height() / 2;
    QColor fill = PanelPalette::resolveColor(PanelPalette::buttonBackground, this);
    // Pressed is tested before hover, because the mouse is normally over the button during a press
    // too.
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse())
        fill = fill.lighter(108);
    painter.setPen(QPen(PanelPalette::resolveColor(PanelPalette::border, this), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);

    const QColor ink = PanelPalette::resolveColor(PanelPalette::secondaryText, this);
    const QFont font = capsuleFont();
    const QFontMetricsF metrics(font);
    const double symbol = metrics.height() * 0.85;
    const double width = symbol + symbolSpacing + metrics.horizontalAdvance(text());
    // The insets are left out here, as centring restores them: content 43.2 wide in a capsule of
    // 58 starts at 29 - 21.6 = 7.4.
    const double left = area.center().x() - width / 2;
    Symbols::paint(painter, QStringLiteral("pencil"),
                   QRectF(left, area.center().y() - symbol / 2, symbol, symbol), ink);
    painter.setFont(font);
    painter.setPen(ink);
    // The rectangle is wider than the text by the symbol and its gap; aligned left, the spare room
    // falls on the right and does not shift the word.
    painter.drawText(QRectF(left + symbol + symbolSpacing, area.top(), width, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    paintFocusRingIfShown(painter, this, QRectF(rect()), height() / 2.0);
}

void EditCapsuleButton::retranslate()
{
    setText(tr("Editar"));
    // The capsule keeps to its hint, so a word of another length needs the layout to ask for it
    // again.
    updateGeometry();
}

void EditCapsuleButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolButton::changeEvent(event);
}
