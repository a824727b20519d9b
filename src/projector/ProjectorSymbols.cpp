#include "projector/ProjectorSymbols.h"

#include "projector/ProjectorPainting.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace {

struct Frame
{
    double em;
    double capMiddle; // from the top of the line box
};

Frame frameFor(const QFont &font)
{
    const QFontMetricsF metrics = ProjectorPainting::metrics(font);
    return {font.pointSizeF(), metrics.ascent() - metrics.capHeight() / 2};
}

// A heavy open chevron pointing left, in a box of 0.44 × 0.72 em.
QPainterPath chevronOutline(double em, bool pointsLeft)
{
    const double width = 0.30 * em;
    const double height = 0.62 * em;
    QPainterPath stroke;
    if (pointsLeft) {
        stroke.moveTo(width, -height / 2);
        stroke.lineTo(0, 0);
        stroke.lineTo(width, height / 2);
    } else {
        stroke.moveTo(0, -height / 2);
        stroke.lineTo(width, 0);
        stroke.lineTo(0, height / 2);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(0.13 * em);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(stroke).simplified();
}

ProjectorSymbol chevron(const QFont &font, bool pointsLeft)
{
    const Frame frame = frameFor(font);
    const double side = 0.07 * frame.em;
    QPainterPath path = chevronOutline(frame.em, pointsLeft);
    path.translate(side, frame.capMiddle);
    return {path, 0.30 * frame.em + 2 * side};
}

} // namespace

namespace ProjectorSymbols {

ProjectorSymbol chevronLeft(const QFont &font)
{
    return chevron(font, true);
}

ProjectorSymbol chevronRight(const QFont &font)
{
    return chevron(font, false);
}

ProjectorSymbol trophy(const QFont &font)
{
    const Frame frame = frameFor(font);
    // Drawn on a unit square, then scaled to 0.86 em and centred on the capitals.
    QPainterPath cup;
    cup.moveTo(0.24, 0.06);
    cup.lineTo(0.76, 0.06);
    cup.lineTo(0.76, 0.36);
    cup.cubicTo(0.76, 0.56, 0.64, 0.66, 0.5, 0.66);
    cup.cubicTo(0.36, 0.66, 0.24, 0.56, 0.24, 0.36);
    cup.closeSubpath();

    QPainterPath handles;
    handles.moveTo(0.25, 0.15);
    handles.cubicTo(0.04, 0.13, 0.04, 0.45, 0.30, 0.49);
    handles.moveTo(0.75, 0.15);
    handles.cubicTo(0.96, 0.13, 0.96, 0.45, 0.70, 0.49);
    QPainterPathStroker stroker;
    stroker.setWidth(0.075);
    stroker.setCapStyle(Qt::RoundCap);

    QPainterPath stand;
    stand.addRect(0.445, 0.62, 0.11, 0.18);
    stand.addRoundedRect(QRectF(0.28, 0.80, 0.44, 0.13), 0.035, 0.035);

    QPainterPath unit = cup.united(stroker.createStroke(handles)).united(stand).simplified();
    const double size = 0.86 * frame.em;
    QTransform place;
    place.translate(0.04 * frame.em, frame.capMiddle - size / 2);
    place.scale(size, size);
    return {place.map(unit), size + 0.08 * frame.em};
}

} // namespace ProjectorSymbols
