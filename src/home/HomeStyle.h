#pragma once

#include <QFont>

class QColor;
class QLabel;
class QPainter;
class QRectF;
class QWidget;

// Text and edge helpers the home views share.

// `base` at a pixel size and weight.
QFont sizedFont(QFont base, int pixelSize, QFont::Weight weight = QFont::Normal);
// A label in the widget font at that size and weight.
QLabel *makeSizedLabel(int pixelSize, QFont::Weight weight, QWidget *parent);

// The surface of a card filling `widget`: the card colour, rounded, with a hairline edge.
void paintCardSurface(QPainter &painter, const QWidget *widget, double cornerRadius);

// A rounded rectangle's edge, stroked inside `frame` so no part of it is clipped.
void strokeInside(QPainter &painter, const QRectF &frame, double cornerRadius, const QColor &color,
                  double lineWidth);
