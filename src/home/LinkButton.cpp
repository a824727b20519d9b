/*
 * Draws a push button as bare text, without the style's frame, underlined under the pointer and
 * darker while pressed.
 */
#include "home/LinkButton.h"

#include "panel/FocusRing.h"

#include <QPainter>

LinkButton::LinkButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    // Keeps a focused link from becoming a dialog's default button.
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);
    // Repaints the button when the pointer enters or leaves, which the underline relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LinkButton::sizeHint() const
{
    // Text 60 wide and 16 high gives 64 by 22.
    return {fontMetrics().horizontalAdvance(text()) + 4, fontMetrics().height() + 6};
}

QSize LinkButton::minimumSizeHint() const
{
    return sizeHint();
}

void LinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont shown = font();
    shown.setUnderline(underMouse());
    painter.setFont(shown);
    QColor ink = palette().color(QPalette::Highlight);
    if (isDown())
        ink = ink.darker(130);
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
    paintFocusRingIfShown(painter, this, QRectF(rect()), 5);
}
