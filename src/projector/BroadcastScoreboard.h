#pragma once

#include "projector/FitText.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorMotion.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorTheme.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <vector>

class QPainter;

// Where the Broadcast design puts its pieces on a canvas for one snapshot's conditions, and with
// what sizes and colours. Every length is a fraction of the canvas width W or height H.
struct BroadcastLayout
{
    QSizeF size;
    bool header = false;
    // The header: two team tiles joined by a glowing strip.
    QRectF strip;
    ShadowStyle stripGlow;
    QRectF leftTile;
    QRectF rightTile;
    // The two player bars, the left side's above the right side's.
    QRectF leftBar;
    QRectF rightBar;
    // The neon panels: rim width, corner radii, the two glows' radii.
    double lineWidth = 0;
    double tileRadius = 0;
    double barRadius = 0;
    double innerGlowRadius = 0;
    double outerGlowRadius = 0;
    // Inside a tile.
    double tilePadding = 0;
    double tileSpacing = 0;
    double tileLogoSize = 0;
    double teamFontSize = 0;
    double tileMatchFontSize = 0;
    // Inside a bar.
    double barPadding = 0;
    double barSpacing = 0;
    double nameFontSize = 0;
    double nameSpacing = 0;
    double cardsHeight = 0;
    double cardsSpacing = 0;
    double minimumSpace = 0;
    double ballSize = 0;
    double numbersSpacing = 0;
    double pointsFontSize = 0;
    double pointsMinWidth = 0;
    double setsFontSize = 0;
    double setsTopPadding = 0;

    QColor accent;
    QColor accent2;
    QColor name;
    QColor teamName;
    QColor points;
    QColor sets;
    QColor match;
    QColor chip;
};

// One side's bar, left to right: name over its cards line, a flexible space, the service ball,
// the points (in a frame of at least 0.13 W, digits at its trailing edge) and the set count.
struct BroadcastBar
{
    QRectF bar;
    FittedText name;
    QRectF nameRect;
    bool cardsLine = false;
    bool fixedSlot = false;
    QPointF cardsTopLeft;
    QPointF partialsTopLeft;
    QPointF ballCentre;
    QRectF pointsFrame;
    QRectF pointsRect;
    QRectF setsRect;
};

// One side's team tile: shield, team name (two lines at most), matches won.
struct BroadcastTile
{
    QRectF tile;
    QColor accent;
    QRectF logoRect;
    FittedText teamName;
    QRectF teamNameRect;
    QRectF matchRect;
};

// The Broadcast match design: a television graphic of two wide neon-rimmed player bars, under
// an optional header of the two teams.
class BroadcastScoreboard final
{
public:
    BroadcastScoreboard(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size);

    static BroadcastLayout layout(QSizeF size, const ProjectorTheme &theme, bool header);
    // The team header shows when the match count is on, or a shield is on show.
    static bool showsHeader(const ProjectorData &data);
    // Both bars carry a cards line when partials are on, or either side has a card or timeout.
    static bool showsCardsLine(const ProjectorData &data);
    // With partials on, the cards keep a fixed slot in both bars once either side has any.
    static bool cardsFixedSlot(const ProjectorData &data);

    BroadcastBar bar(bool leftSide) const;
    BroadcastTile tile(bool leftSide) const;

    // The still layer: the neon panels of the bars and tiles and the strip. It changes only
    // with the colours, the size and whether the header shows.
    QString stillKey() const;
    void paintStill(QPainter &painter) const;
    // What the data shows over the still layer.
    void paint(QPainter &painter, const ProjectorMotion &motion) const;
    // Where the numbers and balls in motion are drawn, slides included.
    QRegion movingRegion(const ProjectorMotion &motion) const;
    // The free places the point-alert badge may take, the one nearest the side holding the
    // point first: none covers a digit of the points or set counts, a name or a card.
    std::vector<QRectF> badgeRooms(bool alertOnLeft) const;

private:
    void paintNeonPanel(QPainter &painter, const QRectF &rect, const QColor &left,
                        const QColor &right, double radius) const;

    ProjectorData m_data;
    ProjectorTheme m_theme;
    BroadcastLayout m_layout;
};
