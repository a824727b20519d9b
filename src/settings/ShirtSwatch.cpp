#include "settings/ShirtSwatch.h"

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
    const QRectF box = QRectF(rect()).adjusted(1, 2, -1, -2);
    QPainterPath shape;
    shape.addRoundedRect(box, 6, 6);
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.35f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(m_color);
    painter.drawPath(shape);
}
