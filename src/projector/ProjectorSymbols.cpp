/*
 * Builds symbols as values measured from a font, then draws them at an origin the caller picks. A
 * symbol holds either a name with a box, for the program's symbol table, or an outline path; paint
 * chooses by whether the name is empty. The advance lets a caller lay out neighbouring text before
 * painting.
 */
#include "projector/ProjectorSymbols.h"

#include "app/Symbols.h"
#include "projector/ProjectorPainting.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace {

struct Frame
{
    double em;
    double capMiddle; // from the top of the line box
};

Frame frameFor(const QFont &font)
{
    // The font must be sized in points, since QFont gives -1 as the point size of a font sized in
    // pixels. With an ascent of 40 and capitals 30 high, the middle lies 25 below the top.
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
    // The outline is built around y = 0, so this brings its tip level with the capitals' middle.
    // Half the stroke is 0.065 em, so the 0.07 em margin keeps the rounded ends within the
    // advance.
    path.translate(side, frame.capMiddle);
    ProjectorSymbol symbol;
    symbol.path = path;
    symbol.advance = 0.30 * frame.em + 2 * side;
    return symbol;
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
    const double size = 0.86 * frame.em;
    ProjectorSymbol symbol;
    symbol.name = QStringLiteral("trophy.fill");
    // Margins of 0.04 em on both sides of a 0.86 em square make an advance of 0.94 em.
    symbol.box = QRectF(0.04 * frame.em, frame.capMiddle - size / 2, size, size);
    symbol.advance = size + 0.08 * frame.em;
    return symbol;
}

void paint(QPainter &painter, const ProjectorSymbol &symbol, QPointF origin, const QColor &color)
{
    if (!symbol.name.isEmpty()) {
        Symbols::paint(painter, symbol.name, symbol.box.translated(origin), color);
        return;
    }
    painter.save();
    painter.translate(origin);
    painter.fillPath(symbol.path, color);
    painter.restore();
}

} // namespace ProjectorSymbols
