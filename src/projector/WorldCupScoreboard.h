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

// Where the World Cup design puts its pieces on a canvas, and with what sizes and colours.
// Every length is a fraction of the canvas width W or height H, but for the few fixed ones
// (the top bar's outline, the points' shadow).
struct WorldCupLayout
{
    QSizeF size;
    // The thin rounded frame round the canvas.
    QRectF frame;
    double frameRadius = 0;
    double frameLineWidth = 0;
    // The top bar: a capsule of the teams, centred, as wide as its content but never wider
    // than maxWidth.
    QPointF topBarCentre;
    double topBarHeight = 0;
    double topBarMaxWidth = 0;
    double topBarPadding = 0;
    double topBarSpacing = 0;
    double tileSpacing = 0;
    double logoSize = 0;
    double teamFontSize = 0;
    double scoreFontSize = 0;
    double scoreSpacing = 0;
    double versusFontSize = 0;
    double topBarOutlineWidth = 0;
    // The numbers, each centred on its point.
    double pointsFontSize = 0;
    ShadowStyle pointsShadow;
    QPointF leftPointsCentre;
    QPointF rightPointsCentre;
    double dashFontSize = 0;
    QPointF dashCentre;
    double setsFontSize = 0;
    QPointF leftSetsCentre;
    QPointF rightSetsCentre;
    QRectF rule;
    // The name blocks under the rule.
    QPointF leftNameCentre;
    QPointF rightNameCentre;
    double nameBlockWidth = 0;
    double nameFontSize = 0;
    double nameBallSpacing = 0;
    double ballSize = 0;
    double blockSpacing = 0;
    double cardsHeight = 0;
    double cardsSpacing = 0;

    QColor frameColor;
    QColor barFill;
    QColor barOutline;
    QColor name;
    QColor versus;
    QColor points;
    QColor dash;
    QColor sets;
    QColor match;
    QColor matchDash;
    QColor ruleColor;
    QColor chip;
};

// The top bar, left to right: shield and team name, the match count or "VS", team name and
// shield. A part that is not shown is an empty rectangle.
struct WorldCupTopBar
{
    QRectF bar;
    QRectF leftLogo;
    QRectF rightLogo;
    FittedText leftTeam;
    FittedText rightTeam;
    QRectF leftTeamRect;
    QRectF rightTeamRect;
    QRectF leftScoreRect;
    QRectF scoreDashRect;
    QRectF rightScoreRect;
    QRectF versusRect;
};

// One side's name block: the name with the ball to its right, and under it the cards row.
struct WorldCupNameBlock
{
    FittedText name;
    QRectF nameRect;
    QPointF ballCentre;
    bool cardsRow = false;
    QPointF cardsTopLeft;
    QPointF partialsTopLeft;
};

// The World Cup match design: two very large point numbers with a dash between them, the sets
// near the edges, a rule, and under it each side's name with its cards; a capsule of the teams
// above when the match count or a shield is on show.
class WorldCupScoreboard final
{
public:
    WorldCupScoreboard(const ProjectorData &data, const ProjectorTheme &theme, QSizeF size);

    static WorldCupLayout layout(QSizeF size, const ProjectorTheme &theme);
    // The top bar shows when the match count is on, or a shield is on show.
    static bool showsTopBar(const ProjectorData &data);
    // Both name blocks carry a cards row when partials are on, or either side has a card or
    // timeout.
    static bool showsCardsRow(const ProjectorData &data);
    // What stands between the team names when the match count is off, and between the numbers.
    static QString versus();
    static QString dash();

    // Empty when the top bar is not shown.
    WorldCupTopBar topBar() const;
    WorldCupNameBlock nameBlock(bool leftSide) const;

    // The still layer: the frame, the top bar's capsule, the dash between the points and the
    // rule. It changes only with the colours, the size and the capsule's width.
    QString stillKey() const;
    void paintStill(QPainter &painter) const;
    // What the data shows over the still layer.
    void paint(QPainter &painter, const ProjectorMotion &motion) const;
    // Where the numbers and balls in motion are drawn, shadows and slides included.
    QRegion movingRegion(const ProjectorMotion &motion) const;
    // The free places the point-alert badge may take, the one nearest the side holding the
    // point first: none covers a digit of the points or set counts, a name or a card.
    std::vector<QRectF> badgeRooms(bool alertOnLeft) const;

private:
    ProjectorData m_data;
    ProjectorTheme m_theme;
    WorldCupLayout m_layout;
};
