#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

// A side's shield on a rounded plate, `size` square. Without a shield it draws nothing and takes
// no room.
class ProjectorLogoTile final
{
public:
    ProjectorLogoTile(const QImage &logo, double size, const QColor &plate);

    // The room the tile takes in its row.
    double width() const { return m_logo.isNull() ? 0 : m_size; }
    void paint(QPainter &painter, QPointF centre, double opacity = 1) const;

private:
    QImage m_logo;
    double m_size;
    QColor m_plate;
};
