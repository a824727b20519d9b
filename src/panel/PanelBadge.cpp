/*
 * Paints a text over a rounded fill and derives its size hint from the font and the wider of the
 * shown and the reserved text. The setters store a value and then ask for a repaint, a new layout
 * or both, according to what the value affects.
 */
#include "panel/PanelBadge.h"

#include <QPainter>

#include <algorithm>

PanelBadge::PanelBadge(QWidget *parent)
    : QWidget(parent)
    , m_font(PanelPalette::labelFont())
{ }

void PanelBadge::setText(const QString &text)
{
    if (m_text == text)
        return;
    // Must be measured before m_text changes, since sizeHint() reads it.
    const QSize before = sizeHint();
    m_text = text;
    if (sizeHint() != before)
        updateGeometry();
    update();
}

void PanelBadge::setReservedText(const QString &text)
{
    m_reservedText = text;
    updateGeometry();
}

void PanelBadge::setLook(PanelColor fill, PanelColor ink, double radius, const QFont &font,
                         std::optional<PanelColor> border)
{
    m_fill = fill;
    m_ink = ink;
    m_radius = radius;
    m_font = font;
    m_border = border;
    updateGeometry();
    update();
}

QSize PanelBadge::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    const int width
        = std::max(metrics.horizontalAdvance(m_text), metrics.horizontalAdvance(m_reservedText));
    // Leaves 8 on each side of the text and 4 above and below.
    return {width + 16, metrics.height() + 8};
}

void PanelBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF frame(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(PanelPalette::resolveColor(m_fill, this));
    painter.drawRoundedRect(frame, m_radius, m_radius);
    if (m_border) {
        painter.setPen(QPen(PanelPalette::resolveColor(*m_border, this), 0.5));
        painter.setBrush(Qt::NoBrush);
        // A 0.5 wide pen reaches 0.25 to either side of its path; the inset keeps the whole stroke
        // inside the widget.
        painter.drawRoundedRect(frame.adjusted(0.25, 0.25, -0.25, -0.25), m_radius, m_radius);
    }
    painter.setFont(m_font);
    painter.setPen(PanelPalette::resolveColor(m_ink, this));
    painter.drawText(frame, Qt::AlignCenter, m_text);
}
