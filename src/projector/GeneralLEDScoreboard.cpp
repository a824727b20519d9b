/*
 * Lays out and draws the count as one centred row: club, count, dash, count, club. The constructor
 * measures the names and scores once and stores every position, and the drawing methods only read
 * that layout, so a new score needs a new object. paint() puts the cached still picture down first
 * and the two glowing counts over it. The background image is shared by all instances and decoded
 * on first use, which prepareBackgroundPicture() can bring forward on a worker thread.
 */
#include "projector/GeneralLEDScoreboard.h"

#include "app/HexColor.h"
#include "projector/GeneralDesignKit.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QPainter>
#include <QThreadPool>

using namespace GeneralDesignKit;

namespace {

QFont ledCountFont(double size)
{
    return ProjectorFonts::segmentFont(size);
}

} // namespace

QColor GeneralLEDScoreboard::ledRed()
{
    static const QColor color = colorFromHex(QStringLiteral("#FF3B30"));
    return color;
}

QImage GeneralLEDScoreboard::backgroundPicture()
{
    // Made once, whichever thread comes first; a frame that needs it while the worker is still
    // decoding waits for that decode rather than starting another.
    static const QImage picture(QStringLiteral(":/projector/FondoMarcadorGeneral.jpg"));
    return picture;
}

void GeneralLEDScoreboard::prepareBackgroundPicture()
{
    // The flag has no lock, so calls have to come from one thread. The decode itself relies on the
    // one-time initialisation of the static in backgroundPicture().
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // The returned image is dropped on purpose: the call matters only because it fills the static.
    QThreadPool::globalInstance()->start([] { backgroundPicture(); });
}

GeneralLEDScoreboard::GeneralLEDScoreboard(const GeneralScoreData &data, QSizeF size)
    : m_data(data)
{
    const double w = size.width();
    const double h = size.height();
    GeneralLEDLayout &l = m_layout;
    l.size = size;
    l.spacing = 0.03 * w;
    l.crestSize = 0.13 * w;
    l.columnWidth = 0.16 * w;
    l.countFontSize = 0.3 * w;
    l.glowRadius = 0.01 * w;
    const QFont nameFont = ProjectorFonts::condensedFont(0.022 * w, FontWeight::Bold);
    const FittedText leftName = clubName(data.leftTeam, nameFont, l.columnWidth);
    const FittedText rightName = clubName(data.rightTeam, nameFont, l.columnWidth);

    const QFont font = ledCountFont(l.countFontSize);
    // The widths are those of the final scores, not of a number in mid-roll, so the row stays put
    // while a digit moves.
    const double leftCount = ProjectorPainting::numberSize(data.leftScore, font).width();
    const double rightCount = ProjectorPainting::numberSize(data.rightScore, font).width();
    const QSizeF dash(0.025 * w, 0.012 * w);
    // Five items have four gaps. At W = 1000 the fixed part is 320 + 25 + 120 = 465, and the
    // counts add their own widths.
    const double row = 2 * l.columnWidth + leftCount + rightCount + dash.width() + 4 * l.spacing;
    const double centreY = h / 2;
    // x runs along the row as the left edge of the next item. column() advances it as well, so the
    // statements below must stay in left-to-right order.
    double x = (w - row) / 2;

    // A club column: the crest over the name, centred as a block on the row's middle.
    const auto column = [&](const FittedText &name) {
        const ClubPlacement club
            = crestOverName(QPointF(x + l.columnWidth / 2, centreY), l.crestSize, 0.03 * h, name);
        x += l.columnWidth + l.spacing;
        return club;
    };
    l.left = column(leftName);
    l.leftCountCentre = QPointF(x + leftCount / 2, centreY);
    x += leftCount + l.spacing;
    l.dash = centred(QPointF(x + dash.width() / 2, centreY), dash);
    x += dash.width() + l.spacing;
    l.rightCountCentre = QPointF(x + rightCount / 2, centreY);
    x += rightCount + l.spacing;
    l.right = column(rightName);
}

void GeneralLEDScoreboard::paintStill(QPainter &p) const
{
    const GeneralLEDLayout &l = m_layout;
    const QRectF area(QPointF(0, 0), l.size);
    // The black stays visible when the picture cannot be loaded.
    p.fillRect(area, Qt::black);
    const QImage picture = backgroundPicture();
    if (!picture.isNull()) {
        // The picture covers the canvas and keeps its proportions: 1920 x 1080 on a 1000 x 1000
        // canvas grows to about 1778 x 1000, and the clip cuts some 389 from each side.
        const QSizeF filled = QSizeF(picture.size()).scaled(l.size, Qt::KeepAspectRatioByExpanding);
        p.save();
        p.setClipRect(area);
        p.drawImage(centred(area.center(), filled), picture);
        p.restore();
    }
    drawClubs(p, m_data, l.left, l.right,
              {l.crestSize, Qt::white, Qt::black, ProjectorPalette::withOpacity(Qt::white, 0.85),
               std::nullopt});
    p.fillRect(l.dash, ledRed());
}

void GeneralLEDScoreboard::paint(QPainter &painter, const GeneralMotion &motion) const
{
    const GeneralLEDLayout &l = m_layout;
    // The count centres stand in for the score widths, which shift the clubs and the dash. Scores
    // that leave both centres where they were reuse the same picture.
    drawStill(painter,
              stillKey("led",
                       {m_data.leftTeam, m_data.rightTeam, QString::number(l.leftCountCentre.x()),
                        QString::number(l.rightCountCentre.x())},
                       m_data.leftLogo, m_data.rightLogo),
              l.size, [this](QPainter &p) { paintStill(p); });
    const TextStyle count {
        ledCountFont(l.countFontSize), ledRed(),
        ShadowStyle {ProjectorPalette::withOpacity(ledRed(), 0.45), l.glowRadius, QPointF()}, 0};
    animatedScoreText(painter, motion.left, count, l.leftCountCentre);
    animatedScoreText(painter, motion.right, count, l.rightCountCentre);
}

QRegion GeneralLEDScoreboard::movingRegion(const GeneralMotion &motion) const
{
    const GeneralLEDLayout &l = m_layout;
    const QFont font = ledCountFont(l.countFontSize);
    QRegion region;
    // The reach is twice the glow radius, so the soft edge of the glow is repainted too. A count
    // at rest gives an empty rectangle, which adds nothing.
    region += rollingRect(motion.left, font, l.leftCountCentre, 2 * l.glowRadius);
    region += rollingRect(motion.right, font, l.rightCountCentre, 2 * l.glowRadius);
    return region;
}
