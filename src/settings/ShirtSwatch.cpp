/*
 * Paints a shirt shape filled with one colour, and repaints when setColor() brings a different
 * one.
 */
#include "settings/ShirtSwatch.h"

#include "projector/ShirtShape.h"

#include <QPainter>
#include <QPainterPath>

ShirtSwatch::ShirtSwatch(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(36, 36);
}

void ShirtSwatch::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void ShirtSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side, giving 34 × 34, so the outline is not cut off at the
    // widget's edge.
    const QPainterPath shape = shirtShape(QRectF(rect()).adjusted(1, 1, -1, -1));
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.35f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(m_color);
    painter.drawPath(shape);
}
