#pragma once

#include <QPainterPath>
#include <QRectF>

// The outline of a short-sleeved shirt with a V-shaped collar, stretched over `rect` (width and
// height independently): one closed path from the collar's left end down the left side, along
// the hem and up the right side, back along the collar's curve. The design settings fill it with
// a shirt colour and stroke it over the fill.
QPainterPath shirtShape(const QRectF &rect);
