#pragma once

#include <QGraphicsEffect>

// Draws a widget faded and raised by what is left of its entrance: at 0 it is gone, `distance`
// above its place; at 1 it stands in place, fully drawn. The widget keeps its place in the layout
// the whole time, so nothing around it moves with it.
class SlideFadeEffect final : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit SlideFadeEffect(double distance, QObject *parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    void setDistance(double distance);

protected:
    QRectF boundingRectFor(const QRectF &rect) const override;
    void draw(QPainter *painter) override;

private:
    double m_distance;
    double m_progress = 0;
};
