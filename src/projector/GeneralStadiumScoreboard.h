#pragma once

#include "projector/GeneralDesignKit.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QColor>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

class QPainter;

// Where the stadium design puts its pieces, from the top: the header band with the side
// labels, the clubs, the two count boxes with the dash between them, and the caption.
struct GeneralStadiumLayout
{
    QSizeF size;
    double gridSpacing = 0;
    QRectF header;
    double headerLine = 0; // height of the line along the band's bottom edge
    QRectF clubs;
    double crestSize = 0;
    GeneralDesignKit::ClubPlacement left;
    GeneralDesignKit::ClubPlacement right;
    double countFontSize = 0;
    double glowRadius = 0;
    QRectF leftBox;
    QRectF rightBox;
    QPointF dashCentre;
    QPointF captionCentre;
};

// The team-encounter count as an amber seven-segment stadium board on a dark dot grid: each
// count lit over the unlit segments of an "8".
class GeneralStadiumScoreboard final
{
public:
    GeneralStadiumScoreboard(const GeneralScoreData &data, QSizeF size, const QColor &amber);

    // The dot pitch: 0.006 W, never under 4.
    static double gridSpacing(QSizeF size);

    const GeneralStadiumLayout &layout() const { return m_layout; }
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    void paintStill(QPainter &painter) const;

    GeneralScoreData m_data;
    QColor m_amber;
    GeneralStadiumLayout m_layout;
};
