#pragma once

#include "projector/GeneralDesignKit.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QColor>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

class QPainter;

// Where the retro design puts its pieces on its painted board: the side labels, the clubs and
// the two flip cards, one row under the other.
struct GeneralRetroLayout
{
    QSizeF size;
    QRectF board;
    QRectF outline;
    QPointF homeLabelCentre;
    QPointF awayLabelCentre;
    double crestSize = 0;
    GeneralDesignKit::ClubPlacement left;
    GeneralDesignKit::ClubPlacement right;
    QRectF leftCard;
    QRectF rightCard;
    double countFontSize = 0;
};

// The team-encounter count as a green painted board with the counts on white flip cards.
class GeneralRetroScoreboard final
{
public:
    GeneralRetroScoreboard(const GeneralScoreData &data, QSizeF size, const QColor &paint,
                           const QColor &cream);

    const GeneralRetroLayout &layout() const { return m_layout; }
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    void paintStill(QPainter &painter) const;
    // The split and the ring holes, over the card and its count.
    void paintCardFront(QPainter &painter, const QRectF &card) const;

    GeneralScoreData m_data;
    QColor m_paint;
    QColor m_cream;
    GeneralRetroLayout m_layout;
};
