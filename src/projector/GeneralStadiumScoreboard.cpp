/*
 * Lays out and draws the count as an amber-lit stadium board: a header with the side labels, a
 * band with the clubs, two boxed counts with a dash between them, and a caption at the bottom. The
 * constructor fixes header and clubs by canvas fractions, measures the caption upwards from the
 * bottom edge and centres the counts in the space left. paint() lays the cached still picture,
 * unlit segments included, under the lit counts. Box widths follow the scores, so a changed score
 * needs a new object, and sometimes a new still picture.
 */
#include "projector/GeneralStadiumScoreboard.h"

#include "app/HexColor.h"
#include "projector/GeneralDesignKit.h"
#include "projector/LEDGrid.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace GeneralDesignKit;

namespace {

QString caption()
{
    return QCoreApplication::translate("GeneralStadiumScoreboard", "PARTIDOS GANADOS");
}

// The seven-segment face has no en dash: its hyphen is the middle segment alone.
const QString dash = QStringLiteral("-");
// An 8 lights all seven segments, so drawn faintly it shows the whole digit cell.
const QString unlitDigit = QStringLiteral("8");

TextStyle stadiumLabelStyle(double w, const QColor &amber)
{
    return {ProjectorFonts::condensedFont(0.03 * w, FontWeight::Heavy), amber, std::nullopt,
            0.006 * w};
}

// The constructor reserves the caption's height with this style and paintStill() draws with it;
// the two must agree or the counts would be centred in the wrong space.
TextStyle captionStyle(double w, const QColor &amber)
{
    return {ProjectorFonts::condensedFont(0.02 * w, FontWeight::Bold),
            ProjectorPalette::withOpacity(amber, 0.75), std::nullopt, 0.004 * w};
}

} // namespace

double GeneralStadiumScoreboard::gridSpacing(QSizeF size)
{
    // The lower limit keeps the grid from getting too dense on small canvases: a width of 1000
    // gives 6, and one of 500 gives 4 instead of 3.
    return std::max(0.006 * size.width(), 4.0);
}

GeneralStadiumScoreboard::GeneralStadiumScoreboard(const GeneralScoreData &data, QSizeF size,
                                                   const QColor &amber)
    : m_data(data)
    , m_amber(amber)
{
    const double w = size.width();
    const double h = size.height();
    GeneralStadiumLayout &l = m_layout;
    l.size = size;
    l.gridSpacing = gridSpacing(size);
    l.header = QRectF(0, 0, w, 0.1 * h);
    l.headerLine = std::max(0.005 * h, 2.0);
    // The band starts where the header ends and reaches from 0.1 H to 0.4 H.
    l.clubs = QRectF(0, l.header.bottom(), w, 0.3 * h);

    // The clubs: in each half the crest then the name, padded 0.04 W, centred as a block.
    l.crestSize = 0.17 * h;
    const double padding = 0.04 * w;
    const double gap = 0.02 * w;
    const QFont nameFont = ProjectorFonts::condensedFont(0.045 * w, FontWeight::Heavy);
    // On a 1600 x 900 canvas the room is 800 - 128 - 153 - 32 = 487. Names may take two lines
    // here, which lets a long one keep larger letters.
    const double nameRoom = w / 2 - 2 * padding - l.crestSize - gap;
    l.left = crestBesideName(QPointF(w / 4, l.clubs.center().y()), l.crestSize, gap,
                             clubName(data.leftTeam, nameFont, nameRoom, 2));
    l.right = crestBesideName(QPointF(3 * w / 4, l.clubs.center().y()), l.crestSize, gap,
                              clubName(data.rightTeam, nameFont, nameRoom, 2));

    // The caption keeps 0.05 H below it; the counts take what is left between it and the clubs.
    const TextStyle captionText = captionStyle(w, amber);
    const double captionHeight
        = ProjectorPainting::textSize(caption(), captionText.font, captionText.tracking).height();
    l.captionCentre = QPointF(w / 2, h - 0.05 * h - captionHeight / 2);
    const double countsTop = l.clubs.bottom();
    // With H = 1000 and a caption 40 high, the caption is centred at 930 and the counts lie
    // between 400 and 910, centred at 655.
    const double countsBottom = h - 0.05 * h - captionHeight;
    const double countsCentre = (countsTop + countsBottom) / 2;

    l.countFontSize = 0.22 * w;
    l.glowRadius = 0.01 * w;
    const QFont countFont = ProjectorFonts::segmentFont(l.countFontSize);
    const auto box = [&](int64_t score) {
        // The box is never smaller than the unlit 8 it also has to hold. The padding comes to 0.04
        // W on each side and 0.03 H above and below.
        const QSizeF digits = ProjectorPainting::numberSize(score, countFont)
                                  .expandedTo(ProjectorPainting::textSize(unlitDigit, countFont));
        return QSizeF(digits.width() + 0.08 * w, digits.height() + 0.06 * h);
    };
    const QSizeF leftBox = box(data.leftScore);
    const QSizeF rightBox = box(data.rightScore);
    const QFont dashFont = ProjectorFonts::segmentFont(0.08 * w);
    // The dash is measured at 0.08 W, the size paintStill() draws it in; change both together or
    // the spacing becomes uneven.
    const double dashWidth = ProjectorPainting::textWidth(dash, dashFont);
    const double spacing = 0.05 * w;
    const double row = leftBox.width() + dashWidth + rightBox.width() + 2 * spacing;
    // The row is centred as a whole, so the dash moves off the canvas's middle when one box is
    // wider than the other.
    double x = (w - row) / 2;
    l.leftBox = centred(QPointF(x + leftBox.width() / 2, countsCentre), leftBox);
    x += leftBox.width() + spacing;
    l.dashCentre = QPointF(x + dashWidth / 2, countsCentre);
    x += dashWidth + spacing;
    l.rightBox = centred(QPointF(x + rightBox.width() / 2, countsCentre), rightBox);
}

void GeneralStadiumScoreboard::paintStill(QPainter &p) const
{
    const GeneralStadiumLayout &l = m_layout;
    const double w = l.size.width();
    const QRectF area(QPointF(0, 0), l.size);
    p.fillRect(area, colorFromHex(QStringLiteral("#050505")));
    // The grid goes down before the header, whose tint is nearly transparent and lets it show
    // through.
    LEDGrid(l.gridSpacing, ProjectorPalette::withOpacity(Qt::white, 0.045)).paint(p, area);

    p.fillRect(l.header, ProjectorPalette::withOpacity(m_amber, 0.12));
    // The line lies inside the header, along its lower edge, so it takes no room from the clubs.
    p.fillRect(
        QRectF(l.header.left(), l.header.bottom() - l.headerLine, l.header.width(), l.headerLine),
        m_amber);
    const TextStyle label = stadiumLabelStyle(w, m_amber);
    // The labels use the same quarter points as the clubs, which puts each one centrally above its
    // club.
    ProjectorPainting::drawTextCentered(p, homeLabel(), label,
                                        QPointF(w / 4, l.header.center().y()));
    ProjectorPainting::drawTextCentered(p, awayLabel(), label,
                                        QPointF(3 * w / 4, l.header.center().y()));

    drawClubs(p, m_data, l.left, l.right,
              {l.crestSize, Qt::white, Qt::black, Qt::white, std::nullopt});

    const QFont countFont = ProjectorFonts::segmentFont(l.countFontSize);
    const TextStyle unlit {countFont, ProjectorPalette::withOpacity(m_amber, 0.07), std::nullopt,
                           0};
    // The black fill hides the grid behind the digits, and the unlit 8 comes after it so that it
    // stays visible.
    for (const QRectF &box : {l.leftBox, l.rightBox}) {
        QPainterPath outline;
        outline.addRoundedRect(box, 0.01 * w, 0.01 * w);
        p.fillPath(outline, Qt::black);
        p.strokePath(outline, QPen(ProjectorPalette::withOpacity(Qt::white, 0.12), 2));
        ProjectorPainting::drawTextCentered(p, unlitDigit, unlit, box.center());
    }
    ProjectorPainting::drawTextCentered(p, dash,
                                        {ProjectorFonts::segmentFont(0.08 * w),
                                         ProjectorPalette::withOpacity(m_amber, 0.8), std::nullopt,
                                         0},
                                        l.dashCentre);
    ProjectorPainting::drawTextCentered(p, caption(), captionStyle(w, m_amber), l.captionCentre);
}

void GeneralStadiumScoreboard::paint(QPainter &painter, const GeneralMotion &motion) const
{
    const GeneralStadiumLayout &l = m_layout;
    // The two box widths fix the position of everything in the count row, so they stand in the key
    // instead of the scores. A score that changes without changing its box's width reuses the
    // picture.
    drawStill(painter,
              stillKey("stadium",
                       {m_data.leftTeam, m_data.rightTeam, homeLabel(), awayLabel(), caption(),
                        QString::number(l.leftBox.width()), QString::number(l.rightBox.width()),
                        QString::number(m_amber.rgba64(), 16)},
                       m_data.leftLogo, m_data.rightLogo),
              l.size, [this](QPainter &p) { paintStill(p); });
    const TextStyle lit {
        ProjectorFonts::segmentFont(l.countFontSize), m_amber,
        ShadowStyle {ProjectorPalette::withOpacity(m_amber, 0.5), l.glowRadius, QPointF()}, 0};
    // Lit segments cover the unlit 8 exactly: the digits share its cell.
    drawCountsIn(painter, motion, lit, l.leftBox, l.rightBox);
}

QRegion GeneralStadiumScoreboard::movingRegion(const GeneralMotion &motion) const
{
    // No margin is added for the glow, because drawCountsIn() clips it to the box along with the
    // digits.
    return rollingParts(motion, m_layout.leftBox, m_layout.rightBox);
}
