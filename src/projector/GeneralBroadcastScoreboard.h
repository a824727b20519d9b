#pragma once

#include "projector/GeneralDesignKit.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QColor>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

class QPainter;

// Where the broadcast design puts its pieces: a club block at each end of one row, the white
// score box between them with its tag hanging across its lower edge.
struct GeneralBroadcastLayout
{
    QSizeF size;
    double crestSize = 0;
    GeneralDesignKit::ClubPlacement left;
    GeneralDesignKit::ClubPlacement right;
    QRectF box;
    double countFontSize = 0;
    QPointF leftCountCentre;
    QPointF rightCountCentre;
    QPointF colonCentre;
    QRectF tag;
};

// The team-encounter count as a television graphic: the two clubs' colours split by a slanted
// edge, the counts in a white box tagged "PARTIDOS".
class GeneralBroadcastScoreboard final
{
public:
    GeneralBroadcastScoreboard(const GeneralScoreData &data, QSizeF size, const QColor &home,
                               const QColor &away);

    const GeneralBroadcastLayout &layout() const { return m_layout; }
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    void paintStill(QPainter &painter) const;

    GeneralScoreData m_data;
    QColor m_home;
    QColor m_away;
    GeneralBroadcastLayout m_layout;
};
