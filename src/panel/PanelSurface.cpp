/*
 * Paints a flat palette fill and lays the hairlines over it. Colours are resolved from the
 * widget's own palette at each paint, so nothing has to be refreshed when the appearance changes.
 */
#include "panel/PanelSurface.h"

#include <QPainter>

#include <algorithm>

PanelSurface::PanelSurface(PanelColor background, Qt::Edges hairlines, QWidget *parent)
    : QWidget(parent)
    , m_background(background)
    , m_hairlines(hairlines)
{ }

// The fill comes first because the hairline colour is translucent and has to blend with it. The
// line is 1 unit thick at a device pixel ratio of 1, and 0.5 at a ratio of 2 or more.
void PanelSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PanelPalette::resolveColor(m_background, this));
    const QColor line = PanelPalette::resolveColor(PanelPalette::hairline, this);
    const QRectF area(rect());
    // Half a point is one device pixel on a doubled screen; on a plain one a pixel is the least
    // that shows.
    const double thickness = std::max(0.5, 1.0 / devicePixelRatioF());
    if (m_hairlines & Qt::TopEdge)
        painter.fillRect(QRectF(area.left(), area.top(), area.width(), thickness), line);
    if (m_hairlines & Qt::BottomEdge)
        painter.fillRect(
            QRectF(area.left(), area.bottom() - thickness + 1, area.width(), thickness), line);
    if (m_hairlines & Qt::LeftEdge)
        painter.fillRect(QRectF(area.left(), area.top(), thickness, area.height()), line);
    if (m_hairlines & Qt::RightEdge)
        painter.fillRect(QRectF(area.right() - thickness + 1, area.top(), thickness, area.height()),
                         line);
}
