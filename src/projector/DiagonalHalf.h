#pragma once

#include <QPainterPath>
#include <QRectF>

// The right-hand part of `rect` behind a slanted left edge that runs from 58 % of the width at
// the top to 42 % at the bottom: symmetric about the centre.
QPainterPath diagonalHalf(const QRectF &rect);
