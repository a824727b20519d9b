#pragma once

#include <QPointF>

class QPainter;

// The white ball beside the serving side's name, `size` across. `shown` runs from 0 (hidden:
// faded out and shrunk to 0.4) to 1 (shown); the ball keeps its slot either way.
class ProjectorServiceBall final
{
public:
    explicit ProjectorServiceBall(double size);

    double size() const { return m_size; }
    static double opacity(double shown);
    static double scale(double shown);
    void paint(QPainter &painter, QPointF centre, double shown) const;

private:
    double m_size;
};
