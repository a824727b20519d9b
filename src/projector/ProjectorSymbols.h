#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The symbols the projector draws beside its texts. Each is sized for a font as a glyph of it
// would be: it sits in a line box whose top-left corner is the origin, `advance` wide and
// ascent plus descent high, centred on the middle of the capitals. A symbol of the program's
// table (`name`, drawn in `box`) or, for the chevrons, an outline of our own as heavy as the
// type beside it: the table's hairline chevrons would vanish at the back of a hall.
struct ProjectorSymbol
{
    QString name;
    QRectF box;
    QPainterPath path;
    double advance = 0;
};

namespace ProjectorSymbols {

ProjectorSymbol chevronLeft(const QFont &font);
ProjectorSymbol chevronRight(const QFont &font);
ProjectorSymbol trophy(const QFont &font);

void paint(QPainter &painter, const ProjectorSymbol &symbol, QPointF origin, const QColor &color);

} // namespace ProjectorSymbols
