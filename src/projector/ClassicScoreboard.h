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

// Where the Classic design puts its pieces on a canvas, and with what sizes and colours. Every
// length is a fraction of the canvas width W or height H.
struct ClassicLayout
{
    QSizeF size;
    double bandHeight = 0;
    QRectF leftBand;
    QRectF rightBand;
    // The rows over the bands.
    double rowSpacing = 0;
    double innerSpacing = 0;
    double minimumSpace = 0;
    double flushPadding = 0;
    double slantPadding = 0;
    double ballSize = 0;
    double logoSize = 0;
    double nameFontSize = 0;
    double matchFontSize = 0;
    // The large numbers, each centred on its point.
    double pointsFontSize = 0;
    double setsFontSize = 0;
    QPointF leftPointsCentre;
    QPointF rightPointsCentre;
    QPointF leftSetsCentre;
    QPointF rightSetsCentre;
    // The cards and partials: leading in the left frame, trailing in the right one.
    QRectF leftCardsFrame;
    QRectF rightCardsFrame;
    double cardsHeight = 0;
    double cardsSpacing = 0;

    QColor bandAccent;
    QColor bandBase;
    QColor name;
    QColor points;
    QColor sets;
    QColor match;
    QColor chip;
    ShadowStyle nameShadow;
    ShadowStyle pointsShadow;
    ShadowStyle setsShadow;
};

// One side's row over its band, flush end to slanted end.
struct ClassicRow
{
    FittedText name;
    QRectF nameRect;
    QPointF ballCentre;
    // Empty when the side shows no shield, or no match count.
    QRectF logoRect;
    QRectF matchRect;
};

// The Classic match design: two slanted colour bands on a diagonal, the names at their flush
// ends, shields and match counts at their slanted ends, the points side by side in the middle
// with the set counts between them, cards and set scores beside each band.
class ClassicScoreboard final
{
public:
    ClassicScoreboard(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size);

    static ClassicLayout layout(QSizeF size, const ProjectorTheme &theme);
    ClassicRow row(bool leftSide) const;
    // Where the side's cards and partials stand.
    QRectF cardsRow(bool leftSide) const;

    void paint(QPainter &painter, const ProjectorMotion &motion) const;
    // Where the numbers and balls in motion are drawn, shadows and slides included.
    QRegion movingRegion(const ProjectorMotion &motion) const;
    // The free places the point-alert badge may take, the one nearest the side holding the
    // point first: none covers a digit of the points or set counts, a name or a card.
    std::vector<QRectF> badgeRooms(bool alertOnLeft) const;

private:
    ProjectorData m_data;
    ProjectorTheme m_theme;
    ClassicLayout m_layout;
};
