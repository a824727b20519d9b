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
#include <QString>

#include <vector>

class QPainter;

// Where the Digital design puts its pieces on a canvas, and with what sizes and colours. Every
// length is a fraction of the canvas width W or height H.
struct DigitalLayout
{
    QSizeF size;
    // The outer rim, stroked with a gradient from the first accent to the second.
    QRectF rim;
    double rimRadius = 0;
    double rimLineWidth = 0;
    ShadowStyle rimGlow;
    // The two columns of panels, and how their panels stack.
    QRectF leftColumn;
    QRectF rightColumn;
    double columnSpacing = 0;
    double columnPadding = 0;
    // Every panel: black at half opacity, rimmed and glowing in its column's colour.
    double panelRadius = 0;
    double panelLineWidth = 0;
    double panelGlowRadius = 0;
    double namePanelHeight = 0;
    double nameFontSize = 0;
    double namePadding = 0;
    double ballSize = 0;
    double ballPadding = 0;
    double partialsPanelHeight = 0;
    double partialsHeight = 0;
    double pointsFontSize = 0;
    double setsFontSize = 0;
    double setsPadding = 0;
    double bottomRowHeight = 0;
    double bottomRowSpacing = 0;
    double cardsPanelWidth = 0;
    double cardsHeight = 0;
    double logoSize = 0;
    double logoSpacing = 0;
    double matchFontSize = 0;

    QColor leftFrame;
    QColor rightFrame;
    QColor name;
    QColor points;
    // The "88" behind the points: every segment, barely lit.
    QColor unlit;
    QColor sets;
    QColor match;
    ShadowStyle pointsGlow;
};

// One side's column, top to bottom. A panel that is not shown is an empty rectangle.
struct DigitalColumn
{
    QColor frame;
    QColor chip;
    QRectF namePanel;
    QRectF partialsPanel;
    QRectF digitsPanel;
    QRectF cardsPanel;
    QRectF logoPanel;

    FittedText name;
    QRectF nameRect;
    QPointF ballCentre;
    QPointF partialsTopLeft;
    QPointF pointsCentre;
    // The set count's box in the digits panel's top inner corner.
    QRectF setsRect;
    QPointF cardsTopLeft;
    QRectF logoRect;
    QRectF matchRect;
};

// The Digital match design: an electronic scoreboard of two columns of dark, rimmed panels, the
// points and sets in seven-segment digits over a faintly lit "88".
class DigitalScoreboard final
{
public:
    DigitalScoreboard(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size);

    static DigitalLayout layout(QSizeF size, const ProjectorTheme &theme);
    // The bottom row (cards, shield and match count) shows in both columns or in neither.
    static bool showsBottomRow(const ProjectorData &data);
    // The digits behind the points, drawn as they stand in every language.
    static QString unlitDigits();

    DigitalColumn column(bool leftSide) const;

    // The still layer: the rim and the panels, with the unlit digits. It changes only with the
    // colours, the size and which panels show.
    QString stillKey() const;
    void paintStill(QPainter &painter) const;
    // What the data shows over the still layer.
    void paint(QPainter &painter, const ProjectorMotion &motion) const;
    // Where the numbers and balls in motion are drawn, glows and slides included.
    QRegion movingRegion(const ProjectorMotion &motion) const;
    // The free places the point-alert badge may take, the one nearest the side holding the
    // point first: none covers a digit of the points or set counts, a name or a card.
    std::vector<QRectF> badgeRooms(bool alertOnLeft) const;

private:
    void paintPanel(QPainter &painter, const QRectF &rect, const QColor &frame,
                    bool withUnlitDigits) const;

    ProjectorData m_data;
    ProjectorTheme m_theme;
    DigitalLayout m_layout;
};
