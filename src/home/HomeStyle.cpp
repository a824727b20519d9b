/*
 * Provides sized fonts and card drawing for the home views, with paintCardSurface() filling the
 * shape and leaving its edge to strokeInside().
 */
#include "home/HomeStyle.h"

#include "panel/PanelPalette.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

// The font comes in by value, so the caller's own is left unchanged.
QFont sizedFont(QFont base, int pixelSize, QFont::Weight weight)
{
    base.setPixelSize(pixelSize);
    base.setWeight(weight);
    return base;
}

QLabel *makeSizedLabel(int pixelSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFont(sizedFont(label->font(), pixelSize, weight));
    return label;
}

void paintCardSurface(QPainter &painter, const QWidget *widget, double cornerRadius)
{
    const QRectF frame(widget->rect());
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius, cornerRadius);
    painter.fillPath(shape, widget->palette().color(QPalette::Base));
    // Stroked after the fill, which would otherwise cover it.
    strokeInside(painter, frame, cornerRadius,
                 PanelPalette::resolveColor(PanelPalette::hairline, widget), 0.5);
}

void strokeInside(QPainter &painter, const QRectF &frame, double cornerRadius, const QColor &color,
                  double lineWidth)
{
    // A pen paints half its width on each side of the path. A 0.5 line is therefore moved in by
    // 0.25, and a radius of 8 becomes 7.75 to keep the corners concentric.
    const double inset = lineWidth / 2;
    QPainterPath edge;
    edge.addRoundedRect(frame.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                        cornerRadius - inset);
    // Saved and restored so the caller gets its pen and brush back.
    painter.save();
    painter.setPen(QPen(color, lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);
    painter.restore();
}
