/*
 * Lays out and draws a dark score board with a coloured name plate and a black count panel per
 * side, and a match number in the middle. The constructor measures the texts and fixes the whole
 * layout for one size and one set of data; the painting methods just read it. paint() first draws
 * the still picture through paintStill, then the match number and the two counts over it.
 * movingRegion reports on the same panels the counts are drawn in, so drawing and repainting share
 * one geometry.
 */
#include "projector/GeneralArenaScoreboard.h"

#include "app/HexColor.h"
#include "projector/GeneralDesignKit.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

using namespace GeneralDesignKit;

namespace {

// Looked up at each call, so the layout, the drawing and the still picture's key use the same
// translation as long as the language stays the same.
QString matchLabel()
{
    return QCoreApplication::translate("GeneralArenaScoreboard", "PARTIDO");
}

QString ofSeven()
{
    return QCoreApplication::translate("GeneralArenaScoreboard", "DE 7");
}

// Shared by the constructor, which measures the label, and paintStill, which draws it; separate
// styles would put the text off its measured place.
TextStyle matchLabelStyle(double w)
{
    return {ProjectorFonts::condensedFont(0.02 * w, FontWeight::Bold),
            ProjectorPalette::withOpacity(Qt::white, 0.6), std::nullopt, 0.003 * w};
}

TextStyle ofSevenStyle(double w)
{
    return {ProjectorFonts::condensedFont(0.018 * w, FontWeight::Bold),
            ProjectorPalette::withOpacity(Qt::white, 0.45), std::nullopt, 0};
}

QFont arenaCountFont(double size)
{
    return ProjectorFonts::systemFont(size, FontWeight::Heavy);
}

} // namespace

// At 2-1 the fourth match is being played; at 4-3 the sum gives 8 and is held at 7.
int64_t GeneralArenaScoreboard::matchNumber(int64_t leftScore, int64_t rightScore)
{
    return std::min<int64_t>(leftScore + rightScore + 1, 7);
}

GeneralArenaScoreboard::GeneralArenaScoreboard(const GeneralScoreData &data, QSizeF size,
                                               const QColor &home, const QColor &away)
    : m_data(data)
    , m_home(home)
    , m_away(away)
{
    const double w = size.width();
    const double h = size.height();
    GeneralArenaLayout &l = m_layout;
    l.size = size;
    l.board = centred(QPointF(w / 2, h / 2), QSizeF(0.92 * w, 0.8 * h));
    l.boardRadius = 0.018 * w;
    // The inset is taken from the width on all four sides, so the margin inside the board is even
    // whatever the canvas's shape.
    const QRectF content = l.board.adjusted(0.025 * w, 0.025 * w, -0.025 * w, -0.025 * w);

    // Two flexible side columns share what the centre column and the spacing leave.
    const double spacing = 0.02 * w;
    const double centreWidth = 0.12 * w;
    // On a canvas 1600 by 900 the content is 1392 wide; less 192 for the centre and two gaps of
    // 32, each side gets 568.
    const double sideWidth = (content.width() - centreWidth - 2 * spacing) / 2;
    const QRectF leftColumn(content.left(), content.top(), sideWidth, content.height());
    const QRectF rightColumn(content.right() - sideWidth, content.top(), sideWidth,
                             content.height());

    l.crestSize = 0.085 * h;
    const double plateHeight = 0.11 * h;
    const double platePadding = 0.015 * w;
    const double plateGap = 0.014 * w;
    const QFont nameFont = ProjectorFonts::condensedFont(0.036 * w, FontWeight::Heavy);
    // What the plate leaves for the name once its padding, the crest and the gap are taken. On the
    // same canvas: 568 - 48 - 76.5 - 22.4 = 421.1.
    const double nameRoom = sideWidth - 2 * platePadding - l.crestSize - plateGap;
    // A side column: the name plate over the count panel, which takes the rest.
    const auto side = [&](const QRectF &column, const QString &team, QRectF &plate, QRectF &panel) {
        plate = QRectF(column.left(), column.top(), column.width(), plateHeight);
        // The panel starts below a gap and ends at the column's bottom, so a taller plate makes
        // the panel shorter and leaves the board as it is.
        const double panelTop = plate.bottom() + 0.03 * h;
        panel = QRectF(column.left(), panelTop, column.width(), column.bottom() - panelTop);
        return crestBesideName(plate.center(), l.crestSize, plateGap,
                               clubName(team, nameFont, nameRoom));
    };
    l.left = side(leftColumn, data.leftTeam, l.leftPlate, l.leftPanel);
    l.right = side(rightColumn, data.rightTeam, l.rightPlate, l.rightPanel);
    l.countFontSize = 0.24 * w;

    // The centre column: label, number box and "of 7", centred as a block.
    const double centreX = content.center().x();
    const TextStyle label = matchLabelStyle(w);
    const TextStyle of = ofSevenStyle(w);
    // Measured with its tracking, as it will be drawn. The heights of both texts come from the
    // fonts, so the block can be centred only after measuring.
    const double labelHeight
        = ProjectorPainting::textSize(matchLabel(), label.font, label.tracking).height();
    const double ofHeight = ProjectorPainting::textSize(ofSeven(), of.font).height();
    const QSizeF box(0.1 * w, 0.16 * h);
    const double gap = 0.02 * h;
    const double column = labelHeight + gap + box.height() + gap + ofHeight;
    // y is the top of the next item from here on: each step places an item by its middle or its
    // box, then moves past it and one gap.
    double y = content.center().y() - column / 2;
    l.matchLabelCentre = QPointF(centreX, y + labelHeight / 2);
    y += labelHeight + gap;
    l.matchNumberBox = QRectF(centreX - box.width() / 2, y, box.width(), box.height());
    y += box.height() + gap;
    l.ofSevenCentre = QPointF(centreX, y + ofHeight / 2);
}

// Draws from back to front: background, board, plates and panels, then clubs and labels. What
// depends on the counts is left to paint(), so this picture can stay while they change.
void GeneralArenaScoreboard::paintStill(QPainter &p) const
{
    const GeneralArenaLayout &l = m_layout;
    const double w = l.size.width();
    const double h = l.size.height();
    const QRectF area(QPointF(0, 0), l.size);
    QRadialGradient glow(area.center(), 0.7 * w);
    glow.setColorAt(0, colorFromHex(QStringLiteral("#1D2330")));
    glow.setColorAt(1, colorFromHex(QStringLiteral("#07090D")));
    p.fillRect(area, glow);

    QPainterPath board;
    board.addRoundedRect(l.board, l.boardRadius, l.boardRadius);
    // The shadow goes down before the board's fill, which then covers the part lying under the
    // board.
    ProjectorPainting::drawShadow(p, board, {QColor(0, 0, 0, 153), 0.02 * w, QPointF(0, 0.02 * h)});
    QLinearGradient fill(l.board.topLeft(), l.board.bottomLeft());
    fill.setColorAt(0, colorFromHex(QStringLiteral("#2A303B")));
    fill.setColorAt(1, colorFromHex(QStringLiteral("#14171D")));
    p.fillPath(board, fill);
    QLinearGradient edge(l.board.topLeft(), l.board.bottomLeft());
    edge.setColorAt(0, ProjectorPalette::withOpacity(Qt::white, 0.35));
    edge.setColorAt(1, ProjectorPalette::withOpacity(Qt::white, 0.05));
    // At least 2 units wide, so the edge stays visible on small canvases; the width fraction takes
    // over above 1000.
    p.strokePath(board, QPen(QBrush(edge), std::max(0.002 * w, 2.0)));

    // The home colour belongs to the left side and the away colour to the right, for the plate and
    // for the panel's rim alike.
    for (const bool leftSide : {true, false}) {
        const QColor &colour = leftSide ? m_home : m_away;
        QPainterPath plate;
        plate.addRoundedRect(leftSide ? l.leftPlate : l.rightPlate, 0.008 * w, 0.008 * w);
        p.fillPath(plate, colour);

        QPainterPath panel;
        panel.addRoundedRect(leftSide ? l.leftPanel : l.rightPanel, 0.01 * w, 0.01 * w);
        p.fillPath(panel, Qt::black);
        p.strokePath(panel, QPen(ProjectorPalette::withOpacity(colour, 0.6), 2));
    }
    // After the plates, which would otherwise paint over the crests and names.
    drawClubs(p, m_data, l.left, l.right,
              {l.crestSize, Qt::white, Qt::black, Qt::white, std::nullopt});

    ProjectorPainting::drawTextCentered(p, matchLabel(), matchLabelStyle(w), l.matchLabelCentre);
    QPainterPath box;
    box.addRoundedRect(l.matchNumberBox, 0.008 * w, 0.008 * w);
    // The box is left empty here because the number in it follows the counts.
    p.fillPath(box, Qt::black);
    ProjectorPainting::drawTextCentered(p, ofSeven(), ofSevenStyle(w), l.ofSevenCentre);
}

void GeneralArenaScoreboard::paint(QPainter &painter, const GeneralMotion &motion) const
{
    const GeneralArenaLayout &l = m_layout;
    // The key names what the still picture varies with besides its size, which is passed
    // separately: names, translated labels, both colours and the logos. Something new in
    // paintStill that can vary has to join it, or two different pictures would share a key. The
    // counts stay out, as they are drawn below.
    drawStill(painter,
              stillKey("arena",
                       {m_data.leftTeam, m_data.rightTeam, matchLabel(), ofSeven(),
                        QString::number(m_home.rgba64(), 16), QString::number(m_away.rgba64(), 16)},
                       m_data.leftLogo, m_data.rightLogo),
              l.size, [this](QPainter &p) { paintStill(p); });
    // The match number changes with the counts, without a roll.
    ProjectorPainting::drawTextCentered(
        painter, QString::number(matchNumber(m_data.leftScore, m_data.rightScore)),
        {ProjectorFonts::segmentFont(0.06 * l.size.width()),
         colorFromHex(QStringLiteral("#FFB000")), std::nullopt, 0},
        l.matchNumberBox.center());
    const TextStyle count {arenaCountFont(l.countFontSize), Qt::white, std::nullopt, 0};
    // The panels given here are the ones movingRegion uses; a count drawn elsewhere would fall
    // outside the region reported as moving.
    drawCountsIn(painter, motion, count, l.leftPanel, l.rightPanel);
}

QRegion GeneralArenaScoreboard::movingRegion(const GeneralMotion &motion) const
{
    // The match number's box is not passed on, since that number changes at once and has no motion
    // of its own.
    return rollingParts(motion, m_layout.leftPanel, m_layout.rightPanel);
}
