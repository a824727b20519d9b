/*
 * Paints round dots on a regular grid, through a picture kept under a key made of pitch and
 * colour. Counting and drawing follow one rule, so dotCounts() gives the very columns and rows
 * that paint() fills, and an area too small in either direction gets no dots at all.
 */
#include "projector/LEDGrid.h"

#include "projector/ProjectorPainting.h"

#include <QPainter>

#include <cmath>

namespace {

// Centres at s/2, 3s/2, … while below `length`.
int dotsAlong(double length, double spacing)
{
    if (spacing <= 0 || length <= spacing / 2)
        return 0;
    // Rounding up keeps a last centre short of the edge and drops one on it: at spacing 4, a
    // length of 11 gives 2.25, so 3 dots (at 2, 6 and 10), while 10 gives exactly 2.
    return int(std::ceil((length - spacing / 2) / spacing));
}

} // namespace

LEDGrid::LEDGrid(double spacing, const QColor &color)
    : m_spacing(spacing)
    , m_color(color)
{ }

QSize LEDGrid::dotCounts(QSizeF size, double spacing)
{
    const int columns = dotsAlong(size.width(), spacing);
    const int rows = dotsAlong(size.height(), spacing);
    if (columns == 0 || rows == 0)
        return {0, 0};
    return {columns, rows};
}

void LEDGrid::paint(QPainter &painter, const QRectF &area) const
{
    const QSize counts = dotCounts(area.size(), m_spacing);
    if (counts.isEmpty())
        return;
    // Whatever changes the look of the dots belongs in this key. Pitches equal to six significant
    // digits give the same one.
    const QString key = QStringLiteral("led-grid|") + QString::number(m_spacing, 'g', 6) + u'|'
        + QString::number(m_color.rgba64(), 16);
    ProjectorPainting::drawPicture(painter, key, area, [&](QPainter &p) {
        const double s = m_spacing;
        const double d = dotDiameter();
        // One ellipse at a time: far quicker to fill than one path of thousands.
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        for (int row = 0; row < counts.height(); ++row) {
            for (int column = 0; column < counts.width(); ++column) {
                p.drawEllipse(QRectF(area.left() + s / 2 + column * s - d / 2,
                                     area.top() + s / 2 + row * s - d / 2, d, d));
            }
        }
    });
}
