/*
 * Fixes the height at one pixel and fills it with the window text colour at 12% opacity.
 */
#include "sheet/SheetDivider.h"

#include <QPainter>

SheetDivider::SheetDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
}

void SheetDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.12f);
    painter.fillRect(rect(), line);
}
