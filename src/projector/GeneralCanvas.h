#pragma once

#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"
#include "projector/ProjectorTypes.h"

#include <QColor>
#include <QRegion>
#include <QSizeF>

class QPainter;

// The team-encounter count in the design of `layout`, filling exactly `size` (each design
// draws its own background), with the design's fixed colours. It keeps nothing: the scoreboard
// window, the settings' preview and the benchmark all draw through it.
class GeneralCanvas final
{
public:
    GeneralCanvas(GeneralLayoutMode layout, const GeneralScoreData &data, QSizeF size);

    // The colours a design is given: stadium its amber; arena and broadcast the home (left)
    // and away (right) colours; retro its paint and cream. The LED design takes none.
    struct Colors
    {
        QColor first;
        QColor second;
    };
    static Colors colors(GeneralLayoutMode layout);

    // Draws with the canvas's top-left corner at the painter's origin; without a motion, the
    // counts at rest.
    void paint(QPainter &painter) const;
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    // The part of the canvas that changes while `motion` plays; empty when nothing moves.
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    GeneralLayoutMode m_layout;
    GeneralScoreData m_data;
    QSizeF m_size;
};
