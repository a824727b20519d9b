#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The outline of a Classic band in `rect`: slanted at its right end (keeping its full top edge)
// or at its left end (keeping its full bottom edge), by 0.35 of its height.
QPainterPath slantedBandShape(const QRectF &rect, bool slantOnRight);

// A Classic colour band: a gradient from `base` at its flush end to `accent` at its slanted
// end, a light line along its top, and a soft shadow.
class ClassicBand final
{
public:
    ClassicBand(const QColor &accent, const QColor &base, bool slantOnRight);

    void paint(QPainter &painter, const QRectF &rect) const;

private:
    QColor m_accent;
    QColor m_base;
    bool m_slantOnRight;
};
