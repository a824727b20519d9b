/*
 * Lays out and draws the count as a painted board with three centred rows: side labels, clubs and
 * cards. The constructor computes the whole layout from the canvas size, the fitted names and the
 * label heights; the scores play no part in it. A frame is built in layers: the cached board with
 * its blank cards, then the counts clipped to the cards, then the front details over the digits.
 * That order has to be kept, since the last layer must cover the counts.
 */
#include "projector/GeneralRetroScoreboard.h"

#include "app/HexColor.h"
#include "projector/GeneralDesignKit.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace GeneralDesignKit;

namespace {

// The constructor measures with this style and paintStill() draws with it, so the height reserved
// for the labels matches the text.
TextStyle retroLabelStyle(double w, const QColor &cream)
{
    return {ProjectorFonts::condensedFont(0.028 * w, FontWeight::Bold),
            ProjectorPalette::withOpacity(cream, 0.75), std::nullopt, 0.008 * w};
}

QFont retroCountFont(double size)
{
    return ProjectorFonts::systemFont(size, FontWeight::Heavy);
}

} // namespace

GeneralRetroScoreboard::GeneralRetroScoreboard(const GeneralScoreData &data, QSizeF size,
                                               const QColor &paint, const QColor &cream)
    : m_data(data)
    , m_paint(paint)
    , m_cream(cream)
{
    const double w = size.width();
    const double h = size.height();
    GeneralRetroLayout &l = m_layout;
    l.size = size;
    l.board = centred(QPointF(w / 2, h / 2), QSizeF(0.92 * w, 0.86 * h));
    l.outline = l.board.adjusted(0.012 * w, 0.012 * w, -0.012 * w, -0.012 * w);
    // The inset is a fraction of the width on all four sides, so the margin is equally thick above
    // and beside the content.
    const QRectF content = l.board.adjusted(0.035 * w, 0.035 * w, -0.035 * w, -0.035 * w);
    const double half = content.width() / 2;

    // Row 1: the side labels.
    const TextStyle label = retroLabelStyle(w, cream);
    // Translations can differ in height, so the taller label sets the row.
    const double labelHeight
        = std::max(ProjectorPainting::textSize(homeLabel(), label.font, label.tracking).height(),
                   ProjectorPainting::textSize(awayLabel(), label.font, label.tracking).height());
    // Row 2: in each half the crest then the name, padded 0.02 W.
    l.crestSize = 0.12 * h;
    const double gap = 0.016 * w;
    const QFont nameFont = ProjectorFonts::condensedFont(0.046 * w, FontWeight::Heavy);
    // Each half loses its padding on both sides, the crest and the gap. On a 1000 x 600 canvas
    // that is 425 - 40 - 72 - 16 = 297 for the name.
    const double nameRoom = half - 2 * 0.02 * w - l.crestSize - gap;
    const FittedText leftName = clubName(data.leftTeam, nameFont, nameRoom);
    const FittedText rightName = clubName(data.rightTeam, nameFont, nameRoom);
    // A name taller than the crest makes the row grow, and the cards move down with it.
    const double clubsHeight
        = std::max({l.crestSize, leftName.size.height(), rightName.size.height()});
    // Row 3: the cards.
    const QSizeF card(0.2 * w, 0.38 * h);
    l.countFontSize = 0.2 * w;

    const double spacing = 0.05 * h;
    const double stack = labelHeight + spacing + clubsHeight + spacing + card.height();
    // The three rows and their two spacings are centred as one block; from here y is the top of
    // the next row.
    double y = content.center().y() - stack / 2;
    l.homeLabelCentre = QPointF(content.left() + half / 2, y + labelHeight / 2);
    // One and a half halves from the left edge is the middle of the right half.
    l.awayLabelCentre = QPointF(content.left() + 1.5 * half, y + labelHeight / 2);
    y += labelHeight + spacing;
    const double clubsCentre = y + clubsHeight / 2;
    l.left = crestBesideName(QPointF(content.left() + half / 2, clubsCentre), l.crestSize, gap,
                             leftName);
    l.right = crestBesideName(QPointF(content.left() + 1.5 * half, clubsCentre), l.crestSize, gap,
                              rightName);
    y += clubsHeight + spacing;
    const double cardsGap = 0.08 * w;
    // The cards are placed from the canvas's middle, not centred in the halves like the clubs. At
    // W = 1000 they span 260 to 460 and 540 to 740, with 80 between them.
    l.leftCard = QRectF(w / 2 - cardsGap / 2 - card.width(), y, card.width(), card.height());
    l.rightCard = QRectF(w / 2 + cardsGap / 2, y, card.width(), card.height());
}

void GeneralRetroScoreboard::paintStill(QPainter &p) const
{
    const GeneralRetroLayout &l = m_layout;
    const double w = l.size.width();
    const double h = l.size.height();
    p.fillRect(QRectF(QPointF(0, 0), l.size), colorFromHex(QStringLiteral("#10281C")));

    QPainterPath board;
    board.addRoundedRect(l.board, 0.008 * w, 0.008 * w);
    // The shadow goes down before the fill, which then covers the part of it under the board.
    ProjectorPainting::drawShadow(p, board,
                                  {QColor(0, 0, 0, 128), 0.015 * w, QPointF(0, 0.015 * h)});
    p.fillPath(board, m_paint);
    QPainterPath outline;
    outline.addRoundedRect(l.outline, 0.006 * w, 0.006 * w);
    // The outline is at least 2 thick, so it does not fade away on a small preview.
    p.strokePath(outline,
                 QPen(ProjectorPalette::withOpacity(m_cream, 0.8), std::max(0.003 * w, 2.0)));

    const TextStyle label = retroLabelStyle(w, m_cream);
    ProjectorPainting::drawTextCentered(p, homeLabel(), label, l.homeLabelCentre);
    ProjectorPainting::drawTextCentered(p, awayLabel(), label, l.awayLabelCentre);
    drawClubs(p, m_data, l.left, l.right, {l.crestSize, m_cream, m_paint, m_cream, std::nullopt});

    for (const QRectF &card : {l.leftCard, l.rightCard}) {
        QPainterPath shape;
        shape.addRoundedRect(card, 0.008 * w, 0.008 * w);
        ProjectorPainting::drawShadow(p, shape,
                                      {QColor(0, 0, 0, 115), 0.006 * w, QPointF(0, 0.008 * h)});
        // The gradient runs between the card's own corners, so each card goes from white at its
        // top to the darker tone at its bottom.
        QLinearGradient face(card.topLeft(), card.bottomLeft());
        face.setColorAt(0, Qt::white);
        face.setColorAt(1, colorFromHex(QStringLiteral("#DAD6CC")));
        p.fillPath(shape, face);
    }
}

void GeneralRetroScoreboard::paintCardFront(QPainter &p, const QRectF &card) const
{
    const double w = m_layout.size.width();
    const double h = m_layout.size.height();
    const double split = std::max(0.004 * h, 2.0);
    p.fillRect(QRectF(card.left(), card.center().y() - split / 2, card.width(), split),
               QColor(0, 0, 0, 89));
    const double hole = 0.01 * w;
    const double top = card.top() + 0.015 * h;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 128));
    // Each dx leads to a hole's centre. At W = 1000 the holes are 10 wide and centred 55 to either
    // side of the middle, which leaves 100 between their inner edges.
    for (const double dx : {-(0.05 * w + hole / 2), 0.05 * w + hole / 2})
        p.drawEllipse(QRectF(card.center().x() + dx - hole / 2, top, hole, hole));
    p.restore();
}

void GeneralRetroScoreboard::paint(QPainter &painter, const GeneralMotion &motion) const
{
    const GeneralRetroLayout &l = m_layout;
    // The labels are in the key because they are translated, and the two colours because they come
    // from the caller. The scores are left out: the cached cards are blank and do not change size
    // with them.
    drawStill(
        painter,
        stillKey("retro",
                 {m_data.leftTeam, m_data.rightTeam, homeLabel(), awayLabel(),
                  QString::number(m_paint.rgba64(), 16), QString::number(m_cream.rgba64(), 16)},
                 m_data.leftLogo, m_data.rightLogo),
        l.size, [this](QPainter &p) { paintStill(p); });
    const TextStyle count {retroCountFont(l.countFontSize), colorFromHex(QStringLiteral("#15171A")),
                           std::nullopt, 0};
    drawCountsIn(painter, motion, count, l.leftCard, l.rightCard);
    // The split and the holes cannot be part of the cached picture, as the digits drawn after it
    // would hide them.
    paintCardFront(painter, l.leftCard);
    paintCardFront(painter, l.rightCard);
}

QRegion GeneralRetroScoreboard::movingRegion(const GeneralMotion &motion) const
{
    // The counts are clipped to their cards and the front details lie within them, so a rolling
    // count changes nothing outside its card.
    return rollingParts(motion, m_layout.leftCard, m_layout.rightCard);
}
