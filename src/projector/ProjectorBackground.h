#pragma once

#include "projector/ProjectorTheme.h"

#include <QRectF>
#include <QString>

class QPainter;

// What a match design shows behind it: a flat colour, the operator's picture (aspect-filled
// over black), or the design's own built-in background.
class ProjectorBackground final
{
public:
    ProjectorBackground(TVLayoutMode layout, const ProjectorTheme &theme);

    void paint(QPainter &painter, const QRectF &area) const;
    // What tells this background's picture from any other's, for the pictures kept with it.
    QString key() const;

    // The built-in Classic background's light stripes: stripe i's centre and opacity for an
    // area of `size`. Each is 0.11 W wide and 2 H tall, turned 28 degrees clockwise.
    struct Stripe
    {
        QPointF centre;
        QSizeF size;
        double opacity = 0;
    };
    static Stripe classicStripe(int index, QSizeF size);

private:
    void paintBuiltIn(QPainter &painter, const QRectF &area) const;
    QString builtInKey() const;

    TVLayoutMode m_layout;
    ProjectorTheme m_theme;
};
