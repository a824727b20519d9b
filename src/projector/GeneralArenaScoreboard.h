#pragma once

#include "projector/GeneralDesignKit.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QColor>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <cstdint>

class QPainter;

// Where the arena design puts its pieces: the board, and on it a column per side (the name
// plate over the count panel) with the match number between them.
struct GeneralArenaLayout
{
    QSizeF size;
    QRectF board;
    double boardRadius = 0;
    double crestSize = 0;
    QRectF leftPlate;
    QRectF rightPlate;
    GeneralDesignKit::ClubPlacement left;
    GeneralDesignKit::ClubPlacement right;
    QRectF leftPanel;
    QRectF rightPanel;
    double countFontSize = 0;
    QPointF matchLabelCentre;
    QRectF matchNumberBox;
    QPointF ofSevenCentre;
};

// The team-encounter count as a dark hall board: each side a plate in its colour over a black
// count panel, and in the middle the number of the match being played.
class GeneralArenaScoreboard final
{
public:
    GeneralArenaScoreboard(const GeneralScoreData &data, QSizeF size, const QColor &home,
                           const QColor &away);

    // The match being played: the one after those won, never past the seventh.
    static int64_t matchNumber(int64_t leftScore, int64_t rightScore);

    const GeneralArenaLayout &layout() const { return m_layout; }
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    void paintStill(QPainter &painter) const;

    GeneralScoreData m_data;
    QColor m_home;
    QColor m_away;
    GeneralArenaLayout m_layout;
};
