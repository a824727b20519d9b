/*
 * Lays out and draws two club blocks on a diagonally split background, with a white score box
 * between them and a tag across its lower edge. The constructor measures the counts first, because
 * the box grows with them and the club blocks get the width that remains. paint() puts the still
 * picture down through paintStill and then draws the counts, clipped to the box without the tag.
 * movingRegion returns that same box while a count is in motion.
 */
#include "projector/GeneralBroadcastScoreboard.h"

#include "app/HexColor.h"
#include "projector/DiagonalHalf.h"
#include "projector/GeneralDesignKit.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace GeneralDesignKit;

namespace {

QString tagText()
{
    return QCoreApplication::translate("GeneralBroadcastScoreboard", "PARTIDOS");
}

const QString colon = QStringLiteral(":");

// The colour is parsed on the first call and kept, since the colon, the tag and the counts ask for
// it on each painting.
QColor ink()
{
    static const QColor color = colorFromHex(QStringLiteral("#0E1116"));
    return color;
}

// Used both to measure the tag in the constructor and to draw it, so the capsule fits its text.
TextStyle tagStyle(double w)
{
    return {ProjectorFonts::condensedFont(0.018 * w, FontWeight::Heavy), Qt::white, std::nullopt,
            0.004 * w};
}

QFont broadcastCountFont(double size)
{
    return ProjectorFonts::systemFont(size, FontWeight::Black);
}

// Fixed whatever the size of the picture.
const ShadowStyle nameShadow {QColor(0, 0, 0, 102), 6, QPointF(0, 3)};

} // namespace

GeneralBroadcastScoreboard::GeneralBroadcastScoreboard(const GeneralScoreData &data, QSizeF size,
                                                       const QColor &home, const QColor &away)
    : m_data(data)
    , m_home(home)
    , m_away(away)
{
    const double w = size.width();
    const double h = size.height();
    GeneralBroadcastLayout &l = m_layout;
    l.size = size;

    // The score box takes its own size first; the club blocks share the rest.
    l.countFontSize = 0.14 * w;
    const QFont count = broadcastCountFont(l.countFontSize);
    const QFont colonFont = broadcastCountFont(0.1 * w);
    const double spacing = 0.025 * w;
    // The counts are measured at their final font size, so the layout holds for these two values;
    // other counts need a new object.
    const QSizeF left = ProjectorPainting::numberSize(data.leftScore, count);
    const QSizeF right = ProjectorPainting::numberSize(data.rightScore, count);
    const QSizeF colonSize = ProjectorPainting::textSize(colon, colonFont);
    const double contentWidth = left.width() + colonSize.width() + right.width() + 2 * spacing;
    // The tallest of the three sets the height, as the colon has a smaller font than the counts.
    const double contentHeight = std::max({left.height(), right.height(), colonSize.height()});
    const QSizeF box(contentWidth + 0.08 * w, contentHeight + 0.04 * h);
    // With counts 200 wide, a colon of 60 and a canvas of 1600, the content is 540 with its two
    // gaps and the box 668 with its padding. Each club block then gets (1600 - 668) / 2 = 466.
    const double blockWidth = (w - box.width()) / 2;

    l.crestSize = 0.3 * h;
    const double gap = 0.04 * h;
    const QFont nameFont = ProjectorFonts::condensedFont(0.036 * w, FontWeight::Heavy);
    // A little air between a long name, the canvas's edge and the box.
    const double nameRoom = blockWidth - 0.04 * w;
    // Every item of the row is centred on the canvas's middle.
    const double centreY = h / 2;
    l.left = crestOverName(QPointF(blockWidth / 2, centreY), l.crestSize, gap,
                           clubName(data.leftTeam, nameFont, nameRoom, 2));
    l.right = crestOverName(QPointF(w - blockWidth / 2, centreY), l.crestSize, gap,
                            clubName(data.rightTeam, nameFont, nameRoom, 2));

    l.box = centred(QPointF(w / 2, centreY), box);
    // Half of the box's 0.08 * w padding lies on the left. x then walks along the row as the left
    // edge of the next item, while the stored points are the items' middles.
    double x = l.box.left() + 0.04 * w;
    l.leftCountCentre = QPointF(x + left.width() / 2, centreY);
    x += left.width() + spacing;
    l.colonCentre = QPointF(x + colonSize.width() / 2, centreY);
    x += colonSize.width() + spacing;
    l.rightCountCentre = QPointF(x + right.width() / 2, centreY);

    const TextStyle tag = tagStyle(w);
    const QSizeF tagTextSize = ProjectorPainting::textSize(tagText(), tag.font, tag.tracking);
    const QSizeF tagSize(tagTextSize.width() + 0.036 * w, tagTextSize.height() + 0.016 * h);
    // The tag reaches 0.035 * h below the box's edge, 31.5 on a canvas 900 high; the rest of it
    // overlaps the box.
    l.tag = QRectF(w / 2 - tagSize.width() / 2, l.box.bottom() - tagSize.height() + 0.035 * h,
                   tagSize.width(), tagSize.height());
}

void GeneralBroadcastScoreboard::paintStill(QPainter &p) const
{
    const GeneralBroadcastLayout &l = m_layout;
    const double w = l.size.width();
    const double h = l.size.height();
    const QRectF area(QPointF(0, 0), l.size);

    QLinearGradient homeFill(area.topLeft(), area.bottomRight());
    // The home colour covers the whole canvas first, and the away half is laid over it. Their
    // order matters: the other way round the home fill would tint the away half.
    homeFill.setColorAt(0, m_home);
    homeFill.setColorAt(1, ProjectorPalette::withOpacity(m_home, 0.7));
    p.fillRect(area, homeFill);
    QLinearGradient awayFill(area.topLeft(), area.bottomRight());
    // Not quite opaque at this end, so a little of the home colour shows through the away half.
    awayFill.setColorAt(0, ProjectorPalette::withOpacity(m_away, 0.8));
    awayFill.setColorAt(1, m_away);
    p.fillPath(diagonalHalf(area), awayFill);
    // Darkens both halves towards the bottom. It comes before the clubs and the box, which
    // therefore keep their full brightness.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(1, QColor(0, 0, 0, 115));
    p.fillRect(area, shade);

    drawClubs(p, m_data, l.left, l.right,
              {l.crestSize, Qt::white, Qt::black, Qt::white, nameShadow});

    QPainterPath box;
    box.addRoundedRect(l.box, 0.02 * w, 0.02 * w);
    ProjectorPainting::drawShadow(p, box, {QColor(0, 0, 0, 102), 0.02 * w, QPointF(0, 0.02 * h)});
    p.fillPath(box, Qt::white);
    // The colon is part of the still picture: it stands between the counts and does not roll with
    // them.
    ProjectorPainting::drawTextCentered(
        p, colon, {broadcastCountFont(0.1 * w), ProjectorPalette::withOpacity(ink(), 0.35), std::nullopt, 0},
        l.colonCentre);

    QPainterPath capsule;
    // A radius of half the height turns the short ends into half circles. The capsule comes after
    // the box because it lies across its lower edge.
    capsule.addRoundedRect(l.tag, l.tag.height() / 2, l.tag.height() / 2);
    p.fillPath(capsule, ink());
    ProjectorPainting::drawTextCentered(p, tagText(), tagStyle(w), l.tag.center());
}

void GeneralBroadcastScoreboard::paint(QPainter &painter, const GeneralMotion &motion) const
{
    const GeneralBroadcastLayout &l = m_layout;
    // The counts are not in the key, but their effect on the layout is. The box's width alone
    // would not do: swapping a wide and a narrow count keeps the width and moves the colon, so its
    // x is included too.
    drawStill(painter,
              stillKey("broadcast",
                       {m_data.leftTeam, m_data.rightTeam, tagText(),
                        QString::number(l.box.width()), QString::number(l.colonCentre.x()),
                        QString::number(m_home.rgba64(), 16), QString::number(m_away.rgba64(), 16)},
                       m_data.leftLogo, m_data.rightLogo),
              l.size, [this](QPainter &p) { paintStill(p); });
    // The counts roll inside the box, above the tag.
    const TextStyle count {broadcastCountFont(l.countFontSize), ink(), std::nullopt, 0};
    painter.save();
    QRegion inside(l.box.toAlignedRect());
    // The tag is already in the still picture, so a digit sliding past the box's lower part would
    // cover it without this cut.
    inside -= QRegion(l.tag.toAlignedRect());
    painter.setClipRegion(inside);
    animatedScoreText(painter, motion.left, count, l.leftCountCentre);
    animatedScoreText(painter, motion.right, count, l.rightCountCentre);
    // Ends the clip set for the counts, so later drawing is not held to the box.
    painter.restore();
}

QRegion GeneralBroadcastScoreboard::movingRegion(const GeneralMotion &motion) const
{
    if (!motion.left.isMoving() && !motion.right.isMoving())
        return {};
    // The whole box is returned even when one count moves; the clip in paint() keeps the digits
    // inside it.
    return QRegion(m_layout.box.toAlignedRect());
}
