#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

// A regular grid of round dots, `spacing` apart, over the whole area it is given: the first
// centre half a pitch from the top-left corner, no centre on or past the right or bottom edge,
// each dot 0.45 of the pitch across. The dots of one size are drawn once and kept.
class LEDGrid final
{
public:
    LEDGrid(double spacing, const QColor &color);

    // Columns and rows of dots in an area of `size`: none when it is under half a pitch.
    static QSize dotCounts(QSizeF size, double spacing);
    double dotDiameter() const { return 0.45 * m_spacing; }

    void paint(QPainter &painter, const QRectF &area) const;

private:
    double m_spacing;
    QColor m_color;
};
