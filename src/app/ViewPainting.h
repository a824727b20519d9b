#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// Painting pieces shared by the program's views.

// A soft shadow of `shape`: the shape filled with `color`, blurred by `blurRadius` and moved by
// `offset`, drawn under whatever is painted next.
void drawShadow(QPainter &painter, const QPainterPath &shape, const QColor &color,
                double blurRadius, QPointF offset);

// The platform's secondary text colour: the primary text colour, faded.
QColor secondaryTextColor(const QColor &primary);
