#pragma once

#include "projector/ProjectorData.h"
#include "projector/ProjectorPainting.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

// What the match designs decide from both sides at once (so the two sides always share one
// layout), and the drawing pieces more than one design is built from.
namespace DesignPainting {

// Either side has a yellow or red card, or has used its timeout.
bool eitherSideMarked(const ProjectorData &data);
// Shields are on and at least one side has one.
bool eitherSideShowsLogo(const ProjectorData &data);

// The rectangle of `size` centred on `centre`.
QRectF centred(QPointF centre, QSizeF size);

// The outline of a stroke of `width` along `path`, for its glow.
QPainterPath strokeOutline(const QPainterPath &path, double width);

// Draws a picture that only shows along the edges of `outer` (a frame round the canvas): made
// and kept as four strips `thickness` deep, so the empty middle costs nothing per frame.
void drawEdgePicture(QPainter &painter, const QString &key, const QRectF &outer, double thickness,
                     const std::function<void(QPainter &)> &draw);

// Where the digits of a number drawn centred on `centre` stand: across its digit cells (never
// fewer than `minimumDigits`, so a score reaching ten does not move what is placed beside it),
// down from the top of the digits to their foot.
QRectF numberInk(int64_t value, const QFont &font, QPointF centre, int minimumDigits = 1);

// A colour as it goes into the key of a kept picture.
QString colorKey(const QColor &color);

} // namespace DesignPainting
