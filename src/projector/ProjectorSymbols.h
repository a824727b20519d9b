#pragma once

#include <QFont>
#include <QPainterPath>

// The symbols the projector draws beside its texts, as our own outlines. Each is sized for a
// font as a glyph of it would be: the path sits in a line box whose top-left corner is the
// origin, `advance` wide and ascent plus descent high, centred on the middle of the capitals.
struct ProjectorSymbol
{
    QPainterPath path;
    double advance = 0;
};

namespace ProjectorSymbols {

ProjectorSymbol chevronLeft(const QFont &font);
ProjectorSymbol chevronRight(const QFont &font);
ProjectorSymbol trophy(const QFont &font);

} // namespace ProjectorSymbols
