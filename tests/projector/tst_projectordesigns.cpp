/*
 * Checks the digital, broadcast and world cup designs in a fixed window, together with the shirt
 * outline and the springs that move the numbers. Qt Test runs each slot once per row of the
 * matching _data slot. A row of conditions travels as a Setup, becomes ProjectorData, and is
 * handed with a theme and the window to a design. The rectangles the design returns are then
 * compared with the numbers from its static layout function. The shirt tests read path elements
 * and painted pixels instead, and the spring test drives an animator from a clock it advances by
 * hand.
 */
#include "ProjectorSamples.h"

#include "app/ManualClock.h"
#include "projector/BroadcastScoreboard.h"
#include "projector/DigitalScoreboard.h"
#include "projector/FitText.h"
#include "projector/ProjectorAnimator.h"
#include "projector/ProjectorFonts.h"
#include "projector/ShirtShape.h"
#include "projector/WorldCupScoreboard.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace projectortest;

namespace {

// Most tests share this size. Literals further down, such as the column width 582.4 (0.455 × 1280)
// and the top bar centre (640, 72), hold for it alone, so a change here means working them out
// again.
const QSize window(1280, 720);

ProjectorTheme themeOf(TVLayoutMode layout)
{
    // The layout goes in twice, so the theme and its built-in customization belong to the same
    // design.
    return ProjectorTheme(layout, ScoreboardModel::builtInCustomization(layout));
}

// A quick match: no shields shown, no match count, no partials, no card or timeout.
ProjectorData quickMatch()
{
    // Team names and shields are left unset, which matters where a test asks if a team name
    // rectangle is null or a shield rectangle empty.
    ProjectorData data;
    data.left.name = QStringLiteral("Lucía Fernández");
    data.right.name = QStringLiteral("Marta Gómez");
    data.left.points = 7;
    data.right.points = 5;
    data.showLogos = false;
    data.showMatchScore = false;
    data.showPartials = false;
    return data;
}

// What a row of the condition tables changes from a quick match.
struct Setup
{
    // The defaults repeat quickMatch, so Setup {} changes nothing and a row names only what
    // differs. Designated initializers must follow the order of declaration: .partials comes
    // before .leftYellows, and reordering these fields breaks the rows that set both.
    bool logos = false;
    bool leftLogo = false;
    bool matchScore = false;
    bool partials = false;
    int leftYellows = 0;
    int rightYellows = 0;
    bool rightRed = false;
    bool rightTimeout = false;

    ProjectorData data() const
    {
        ProjectorData d = quickMatch();
        d.showLogos = logos;
        // Independent of logos on purpose: a shield can be loaded while logos are off, and the
        // rows need that pair to show that a loaded shield alone brings up nothing.
        if (leftLogo)
            d.left.logo = shield(Qt::red, Qt::yellow);
        d.showMatchScore = matchScore;
        d.showPartials = partials;
        // One set each, 11-8 to the left and then 8-11. The right side's lists are the left's
        // swapped, so both sides tell the same match.
        if (partials) {
            d.left.partials = {QStringLiteral("11"), QStringLiteral("8")};
            d.left.rivalPartials = {QStringLiteral("8"), QStringLiteral("11")};
            d.right.partials = d.left.rivalPartials;
            d.right.rivalPartials = d.left.partials;
        }
        d.left.yellowCards = leftYellows;
        d.right.yellowCards = rightYellows;
        d.right.redCard = rightRed;
        d.right.timeoutUsed = rightTimeout;
        return d;
    }
};

QPointF point(const QPainterPath &path, int element)
{
    // Drops the element's type and keeps its position, which for a curve may be a control point
    // and not a point on the outline.
    const QPainterPath::Element e = path.elementAt(element);
    return {e.x, e.y};
}

// The collar's curve, the path's last curve, at parameter t.
QPointF collarAt(const QPainterPath &path, double t)
{
    // QPainterPath stores a cubic as three elements: a CurveToElement with the first control
    // point, then two data elements with the second control point and the end. The start is
    // whatever element comes before. The path must hold a curve, or the index stays -1 and the
    // reads below fall outside the path.
    int curve = -1;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            curve = i;
    }
    const QPointF p0 = point(path, curve - 1);
    const QPointF p1 = point(path, curve);
    const QPointF p2 = point(path, curve + 1);
    const QPointF p3 = point(path, curve + 2);
    // The cubic Bézier sum. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so with both ends at
    // 25 units a dip to 49.5 needs control points averaging about 57.67: 0.25 × 25 + 0.75 × 57.67
    // = 49.5.
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace

// Lets a Setup travel through QVariant, as addColumn and QFETCH need. The macro has to stand at
// global scope, after the type and before the first use, hence its place between the namespace and
// the class.
Q_DECLARE_METATYPE(Setup)

class TestProjectorDesigns final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sizes the designs are specified with, read from the layout functions of a 1280 × 720
    // window.
    void numbersInAWindow()
    {
        // QCOMPARE compares doubles with a relative tolerance, so products such as 0.19 × 1280 =
        // 243.2 need not match to the last bit.
        const DigitalLayout digital
            = DigitalScoreboard::layout(window, themeOf(TVLayoutMode::Preset2));
        QCOMPARE(digital.leftColumn.width(), 582.4);
        // The two centres add up to 1280, so the columns mirror each other about the middle: each
        // is 582.4 wide and leaves 38.4 at its outer edge.
        QCOMPARE(digital.leftColumn.center().x(), 329.6);
        QCOMPARE(digital.rightColumn.center().x(), 950.4);
        QCOMPARE(digital.pointsFontSize, 243.2);
        QCOMPARE(digital.nameFontSize, 64.0);
        QCOMPARE(digital.rim.left(), 15.36);
        QCOMPARE(digital.rim.bottom(), 720 - 15.36);
        QCOMPARE(digital.rimLineWidth, 2.816);
        QCOMPARE(digital.leftFrame, QColor(0x3A, 0x7B, 0xFF));
        QCOMPARE(digital.rightFrame, QColor(0xFF, 0x3B, 0x4E));

        ProjectorData data = midSet();
        data.left.points = 7;
        const BroadcastScoreboard broadcast(data, themeOf(TVLayoutMode::Preset3), window);
        const BroadcastLayout b
            = BroadcastScoreboard::layout(window, themeOf(TVLayoutMode::Preset3), false);
        QCOMPARE(b.leftBar.width(), 1203.2);
        QCOMPARE(b.pointsFontSize, 147.2);
        QCOMPARE(b.nameFontSize, 71.68);
        QCOMPARE(b.lineWidth, 3.584);
        // 0.13 × 1280 = 166.4, checked with a single digit because that is where the minimum width
        // matters most.
        QVERIFY(broadcast.bar(true).pointsFrame.width() >= 166.4);

        const WorldCupLayout w = WorldCupScoreboard::layout(window, themeOf(TVLayoutMode::Preset4));
        QCOMPARE(w.pointsFontSize, 345.6);
        QCOMPARE(w.setsFontSize, 115.2);
        QCOMPARE(w.frame.left(), 15.36);
        QCOMPARE(w.frameRadius, 17.92);
        // The same 1203.2 as the broadcast bar, which is 1280 less 38.4 on either side.
        QCOMPARE(w.rule.size(), QSizeF(1203.2, 2.88));
        // Fixed whatever the window.
        QCOMPARE(w.topBarOutlineWidth, 1.0);
        QCOMPARE(w.pointsShadow.radius, 12.0);
        QCOMPARE(w.pointsShadow.offset, QPointF(0, 8));
        // This window is three times the first in both directions, so a width that scaled would
        // come out as 3.0 here. Comparing the two layouts tells a fixed size from a proportional
        // one.
        const WorldCupLayout large
            = WorldCupScoreboard::layout(QSizeF(3840, 2160), themeOf(TVLayoutMode::Preset4));
        QCOMPARE(large.topBarOutlineWidth, 1.0);
        QCOMPARE(large.pointsShadow, w.pointsShadow);
    }

    void digitalBottomRow_data()
    {
        // The row appears for a card, a used timeout, the match count, or a shield that is both
        // loaded and switched on. Partials have a panel of their own and do not bring it up.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("shown");
        QTest::newRow("quick match, logos off, no card") << Setup {} << false;
        QTest::newRow("yellow card on one side") << Setup {.leftYellows = 1} << true;
        QTest::newRow("logos on, none loaded") << Setup {.logos = true} << false;
        QTest::newRow("logos on, one loaded") << Setup {.logos = true, .leftLogo = true} << true;
        QTest::newRow("logo loaded, logos off") << Setup {.leftLogo = true} << false;
        QTest::newRow("match count on") << Setup {.matchScore = true} << true;
        QTest::newRow("red card") << Setup {.rightRed = true} << true;
        QTest::newRow("timeout used") << Setup {.rightTimeout = true} << true;
        QTest::newRow("partials alone") << Setup {.partials = true} << false;
    }

    // One condition for both columns: both show the bottom row, or the digits of both grow
    // into its room.
    void digitalBottomRow()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, shown);
        const ProjectorData data = setup.data();
        QCOMPARE(DigitalScoreboard::showsBottomRow(data), shown);
        const DigitalScoreboard design(data, themeOf(TVLayoutMode::Preset2), window);
        const DigitalLayout l = DigitalScoreboard::layout(window, themeOf(TVLayoutMode::Preset2));
        for (const bool leftSide : {true, false}) {
            const DigitalColumn c = design.column(leftSide);
            // Both panels follow the shared condition and not the column's own content: with a
            // yellow card on the left only, the right column has them too, and the logo panel
            // exists even with no shield loaded.
            QCOMPARE(!c.cardsPanel.isEmpty(), shown);
            QCOMPARE(!c.logoPanel.isEmpty(), shown);
            QCOMPARE(!c.partialsPanel.isEmpty(), setup.partials);
            // The lowest point a column's panels may reach. With the bottom row the digits panel
            // stops one row height and one spacing above it; without the row it runs all the way
            // down.
            const double bottom = 720 - l.columnPadding;
            QCOMPARE(c.digitsPanel.bottom(),
                     shown ? bottom - l.bottomRowHeight - l.columnSpacing : bottom);
            // The logo panel sits at the right end of both columns. It is not mirrored, unlike the
            // ball and the set count.
            if (shown)
                QCOMPARE(c.logoPanel.right(), (leftSide ? l.leftColumn : l.rightColumn).right());
        }
    }

    // The short name centred in its panel whether or not the ball shows; the ball at the
    // panel's inner edge; the set count in the digits panel's top inner corner.
    void digitalColumns()
    {
        ProjectorData data = midSet();
        // Lower case with several middle words, so one comparison covers the whole short name: the
        // initial, the last word, the words between dropped, and capitals throughout.
        data.left.name = QStringLiteral("josé luis de la fuente");
        const DigitalLayout l = DigitalScoreboard::layout(window, themeOf(TVLayoutMode::Preset2));
        const DigitalScoreboard serving(data, themeOf(TVLayoutMode::Preset2), window);
        // Hands the serve to the right. The two designs then differ at most in who serves, so a
        // name rectangle that moved between them would have made room for the ball.
        data.left.isServing = false;
        data.right.isServing = true;
        const DigitalScoreboard receiving(data, themeOf(TVLayoutMode::Preset2), window);
        const DigitalColumn left = serving.column(true);
        const DigitalColumn right = serving.column(false);
        QCOMPARE(left.name.lines, QStringList {QStringLiteral("J. FUENTE")});
        QCOMPARE(left.nameRect.center(), left.namePanel.center());
        QCOMPARE(receiving.column(true).nameRect, left.nameRect);
        // Inner means towards the middle of the window: the right edge of the left panel and the
        // left edge of the right one. Half the ball's size turns the edge into a centre.
        QCOMPARE(left.ballCentre.x(), left.namePanel.right() - l.ballPadding - l.ballSize / 2);
        QCOMPARE(right.ballCentre.x(), right.namePanel.left() + l.ballPadding + l.ballSize / 2);
        QCOMPARE(left.setsRect.right(), left.digitsPanel.right() - l.setsPadding);
        QCOMPARE(right.setsRect.left(), right.digitsPanel.left() + l.setsPadding);
        QCOMPARE(left.setsRect.top(), left.digitsPanel.top() + l.setsPadding);
        QCOMPARE(left.pointsCentre, left.digitsPanel.center());
    }

    void broadcastConditions_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("cardsLine");
        QTest::addColumn<bool>("fixedSlot");
        // The three flags are separate. A loaded shield that is switched on, or the match count,
        // brings the header. Partials, a card or a timeout bring the cards line. The fixed slot
        // needs partials together with a card or timeout on either side.
        QTest::newRow("logos on, none loaded") << Setup {.logos = true} << false << false << false;
        QTest::newRow("one logo loaded")
            << Setup {.logos = true, .leftLogo = true} << true << false << false;
        QTest::newRow("match count, logos off")
            << Setup {.matchScore = true} << true << false << false;
        QTest::newRow("one card, partials off")
            << Setup {.rightYellows = 1} << false << true << false;
        QTest::newRow("partials on, no card") << Setup {.partials = true} << false << true << false;
        QTest::newRow("partials on, first card on the left")
            << Setup {.partials = true, .leftYellows = 1} << false << true << true;
        QTest::newRow("partials on, a timeout on the right")
            << Setup {.partials = true, .rightTimeout = true} << false << true << true;
    }

    // The header moves both bars down and shrinks them; the cards line and its fixed slot are
    // the same in both bars.
    void broadcastConditions()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, header);
        QFETCH(bool, cardsLine);
        QFETCH(bool, fixedSlot);
        const ProjectorData data = setup.data();
        QCOMPARE(BroadcastScoreboard::showsHeader(data), header);
        QCOMPARE(BroadcastScoreboard::showsCardsLine(data), cardsLine);
        QCOMPARE(BroadcastScoreboard::cardsFixedSlot(data), fixedSlot);
        const BroadcastScoreboard design(data, themeOf(TVLayoutMode::Preset3), window);
        const double h = 720;
        for (const bool leftSide : {true, false}) {
            const BroadcastBar b = design.bar(leftSide);
            // In 720 the bars without a header are centred at 216 and 504 and are 216 high, so
            // they cover 108 to 324 and 396 to 612. With a header they are 194.4 high around 327.6
            // and 568.8, covering 230.4 to 424.8 and 471.6 to 666.
            const double centre = header ? (leftSide ? 0.455 : 0.79) : (leftSide ? 0.3 : 0.7);
            QCOMPARE(b.bar.center().y(), centre * h);
            QCOMPARE(b.bar.height(), (header ? 0.27 : 0.3) * h);
            QCOMPARE(b.cardsLine, cardsLine);
            QCOMPARE(b.fixedSlot, fixedSlot);
        }
        if (header) {
            // Both tiles, the one without a shield too.
            QVERIFY(!design.tile(true).teamNameRect.isNull());
            QVERIFY(!design.tile(false).teamNameRect.isNull());
            QCOMPARE(design.tile(true).logoRect.isEmpty(), !setup.leftLogo);
            QVERIFY(design.tile(false).logoRect.isEmpty());
        }
    }

    void broadcastNumbers_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("one digit") << 7;
        QTest::newRow("two digits") << 11;
        QTest::newRow("three digits") << 100;
    }

    // The points keep to the trailing edge of a frame at least 0.13 W wide; the ball keeps its
    // place until the number outgrows it; the set count stays at the bar's right end.
    void broadcastNumbers()
    {
        QFETCH(int, points);
        ProjectorData data = midSet();
        data.left.points = points;
        // The checks below walk the bar from its right end to the left: set count, points frame,
        // ball, name. Each position is derived from the one before, so the first failure is the
        // one to look at.
        const BroadcastLayout l
            = BroadcastScoreboard::layout(window, themeOf(TVLayoutMode::Preset3), false);
        const BroadcastBar b
            = BroadcastScoreboard(data, themeOf(TVLayoutMode::Preset3), window).bar(true);
        QCOMPARE(b.setsRect.right(), b.bar.right() - l.barPadding);
        QCOMPARE(b.pointsRect.right(), b.pointsFrame.right());
        QCOMPARE(b.pointsFrame.right(), b.setsRect.left() - l.numbersSpacing);
        // The frame is the wider of the minimum and the number itself. While the minimum wins, the
        // frame's left edge stays put, and with it the ball.
        QCOMPARE(b.pointsFrame.width(), std::max(l.pointsMinWidth, b.pointsRect.width()));
        QCOMPARE(b.ballCentre.x(), b.pointsFrame.left() - l.barSpacing - l.ballSize / 2);
        // The name never reaches the flexible space before the ball.
        QVERIFY(b.nameRect.right()
                <= b.ballCentre.x() - l.ballSize / 2 - 2 * l.barSpacing - l.minimumSpace + 0.01);
    }

    void worldCupConditions_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("topBar");
        QTest::addColumn<bool>("cardsRow");
        // The top bar and the cards row answer to different settings: shields and the match count
        // for the first, cards and partials for the second. No row here shows both.
        QTest::newRow("match count off, logos off") << Setup {.leftLogo = true} << false << false;
        QTest::newRow("logos on, none loaded") << Setup {.logos = true} << false << false;
        QTest::newRow("one logo") << Setup {.logos = true, .leftLogo = true} << true << false;
        QTest::newRow("match count on at 0-0") << Setup {.matchScore = true} << true << false;
        QTest::newRow("a card on the right only") << Setup {.rightYellows = 1} << false << true;
        QTest::newRow("partials on") << Setup {.partials = true} << false << true;
    }

    // The top bar: both team names always, a shield only where one is loaded and logos are
    // on, the match count (even 0–0) or else "VS". The cards row under both names or neither.
    void worldCupConditions()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, topBar);
        QFETCH(bool, cardsRow);
        const ProjectorData data = setup.data();
        QCOMPARE(WorldCupScoreboard::showsTopBar(data), topBar);
        QCOMPARE(WorldCupScoreboard::showsCardsRow(data), cardsRow);
        const WorldCupScoreboard design(data, themeOf(TVLayoutMode::Preset4), window);
        const WorldCupTopBar bar = design.topBar();
        QCOMPARE(!bar.bar.isEmpty(), topBar);
        if (topBar) {
            // Tested with isNull, as the team names are unset in these rows and their rectangles
            // may have no width.
            QVERIFY(!bar.leftTeamRect.isNull() && !bar.rightTeamRect.isNull());
            QCOMPARE(!bar.leftLogo.isEmpty(), setup.logos && setup.leftLogo);
            QVERIFY(bar.rightLogo.isEmpty());
            QCOMPARE(!bar.leftScoreRect.isEmpty(), setup.matchScore);
            QCOMPARE(!bar.rightScoreRect.isEmpty(), setup.matchScore);
            // The count and the versus text exclude each other: the bar has one or the other,
            // never both.
            QCOMPARE(!bar.versusRect.isEmpty(), !setup.matchScore);
            // Centre 72 and height 72 put the bar between 36 and 108, a tenth of the window high
            // and centred across it.
            QCOMPARE(bar.bar.center(), QPointF(640, 72));
            QCOMPARE(bar.bar.height(), 72.0);
        }
        // The condition is one for the whole board: a yellow card on the right alone must also
        // give the left block its row.
        QCOMPARE(design.nameBlock(true).cardsRow, cardsRow);
        QCOMPARE(design.nameBlock(false).cardsRow, cardsRow);
    }

    void longNames_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fit");
        QTest::addColumn<double>("minimumScale");
        // The text for the shrinking rows is long enough to miss full size yet fits above the
        // minimum scale; the one for the cut rows does not fit even there. A change of font or of
        // room may move a name from one class to the next.
        const QString fits = QStringLiteral("Ana Pérez");
        const QString shrinks = QStringLiteral("María de los Ángeles Fernández");
        const QString cut = QStringLiteral(
            "María de los Ángeles Fernández-Villaverde y Montenegro de la Sierra Alta");
        const int full = int(FittedText::Fit::Full);
        const int shrunk = int(FittedText::Fit::Shrunk);
        const int cutShort = int(FittedText::Fit::Cut);
        // Digital shows the short name: the initial and the last word.
        QTest::newRow("digital fits") << 1 << fits << full << 0.45;
        // Digital needs its own texts. Its short name keeps only the last word, and a hyphenated
        // surname counts as one word, so hyphens are what make the short form long.
        QTest::newRow("digital shrinks")
            << 1 << QStringLiteral("Ana Fernández-Villaverde") << shrunk << 0.45;
        QTest::newRow("digital cut")
            << 1 << QStringLiteral("Ana Fernández-Villaverde-Montenegro-de-la-Sierra-Alta")
            << cutShort << 0.45;
        QTest::newRow("broadcast fits") << 2 << fits << full << 0.5;
        QTest::newRow("broadcast shrinks") << 2 << shrinks << shrunk << 0.5;
        QTest::newRow("broadcast cut") << 2 << cut << cutShort << 0.5;
        QTest::newRow("world cup fits") << 3 << fits << full << 0.5;
        QTest::newRow("world cup shrinks") << 3 << shrinks << shrunk << 0.5;
        QTest::newRow("world cup cut") << 3 << cut << cutShort << 0.5;
    }

    // A long name shrinks, no further than the design's factor, then is cut on its one line.
    void longNames()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(int, fit);
        QFETCH(double, minimumScale);
        ProjectorData data = midSet();
        data.left.name = name;
        // The integer in the row is cast straight to the enum, so 1, 2 and 3 must stay the values
        // of the digital, broadcast and world cup layouts.
        const ProjectorTheme theme = themeOf(TVLayoutMode(layout));
        FittedText shown;
        QRectF room;
        switch (TVLayoutMode(layout)) {
        case TVLayoutMode::Preset2: {
            const DigitalColumn c = DigitalScoreboard(data, theme, window).column(true);
            shown = c.name;
            room = c.namePanel;
            // A cut name ends in an ellipsis and so no longer equals the short name; only the full
            // and shrunk forms can be compared whole.
            if (fit != int(FittedText::Fit::Cut))
                QCOMPARE(shown.lines.first(), data.left.shortName());
            break;
        }
        case TVLayoutMode::Preset3: {
            const BroadcastBar b = BroadcastScoreboard(data, theme, window).bar(true);
            shown = b.name;
            // The whole bar is a generous bound for the name; broadcastNumbers holds it to the
            // exact space left of the ball.
            room = b.bar;
            break;
        }
        default: {
            const WorldCupLayout l = WorldCupScoreboard::layout(window, theme);
            shown = WorldCupScoreboard(data, theme, window).nameBlock(true).name;
            // Only the width is used below, so the origin and the height of 1 are mere filler.
            room = QRectF(0, 0, l.nameBlockWidth, 1);
            break;
        }
        }
        QCOMPARE(int(shown.fit), fit);
        QCOMPARE(shown.lines.size(), 1);
        QVERIFY(shown.scale >= minimumScale);
        QVERIFY(shown.size.width() <= room.width());
        // U+2026 is the ellipsis. Comparing both ways also catches one added to a name that was
        // not cut.
        QCOMPARE(shown.lines.first().endsWith(QChar(0x2026)), fit == int(FittedText::Fit::Cut));
        // Cutting comes only after shrinking is used up, so a cut name must sit exactly at the
        // minimum scale and not somewhere above it.
        if (fit == int(FittedText::Fit::Cut))
            QCOMPARE(shown.scale, minimumScale);
    }

    void worldCupTeamNames_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("leftFit");
        QTest::addColumn<int>("rightFit");
        const int full = int(FittedText::Fit::Full);
        const int shrunk = int(FittedText::Fit::Shrunk);
        const int cut = int(FittedText::Fit::Cut);
        QTest::newRow("short names") << "CTM Ribera"
                                     << "AD Olivar" << full << full;
        // The room is shared and not halved: the short name stays at full size, and what it does
        // not use keeps the long one from being cut.
        QTest::newRow("one long name takes the room the other leaves")
            << "CTM Ribera"
            << "Asociación Deportiva Olivar de Castilla y Villanueva del Río" << full << shrunk;
        QTest::newRow("two very long names")
            << "Club Tenis de Mesa Ribera del Guadalquivir Sevilla Este y Aljarafe"
            << "Asociación Deportiva Olivar de Castilla y Villanueva del Río Segura" << cut << cut;
    }

    // The top bar follows its content but stays inside the frame: team names shrink to 0.6 of
    // their size, then are cut.
    void worldCupTeamNames()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        ProjectorData data = quickMatch();
        // Count and both shields are on, the fullest bar there is, which leaves the least room for
        // the names.
        data.showMatchScore = true;
        data.showLogos = true;
        data.left.logo = shield(Qt::red, Qt::yellow);
        data.right.logo = shield(Qt::blue, Qt::white);
        data.left.teamName = left;
        data.right.teamName = right;
        const WorldCupLayout l = WorldCupScoreboard::layout(window, themeOf(TVLayoutMode::Preset4));
        const WorldCupTopBar bar
            = WorldCupScoreboard(data, themeOf(TVLayoutMode::Preset4), window).topBar();
        // QTEST compares with the current row's column of that name, so these two columns need no
        // QFETCH.
        QTEST(int(bar.leftTeam.fit), "leftFit");
        QTEST(int(bar.rightTeam.fit), "rightFit");
        QVERIFY(bar.leftTeam.scale >= 0.6 && bar.rightTeam.scale >= 0.6);
        QVERIFY(bar.bar.width() <= l.topBarMaxWidth + 0.01);
        QVERIFY(l.frame.contains(bar.bar));
        QCOMPARE(bar.bar.center().x(), 640.0);
        // Left to right, none overlapping: shield, name, count, name, shield.
        const QList<QRectF> parts {bar.leftLogo,      bar.leftTeamRect,   bar.leftScoreRect,
                                   bar.scoreDashRect, bar.rightScoreRect, bar.rightTeamRect,
                                   bar.rightLogo};
        // Neighbours may touch but not overlap. Adjacent pairs are enough, because the list is in
        // reading order and each part starts after the one before it ends.
        for (qsizetype i = 1; i < parts.size(); ++i)
            QVERIFY(parts[i - 1].right() <= parts[i].left() + 0.01);
        QVERIFY(parts.first().left() >= bar.bar.left());
        QVERIFY(parts.last().right() <= bar.bar.right() + 0.01);
    }

    // In 240 × 240 the outline's vertices are the grid's units; in any rectangle they are the
    // same fractions of it, measured from its corner.
    void shirtOutline_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("grid square") << QRectF(0, 0, 240, 240);
        QTest::newRow("offset origin") << QRectF(30, -12, 240, 240);
        QTest::newRow("wide") << QRectF(5, 7, 480, 120);
        QTest::newRow("zero width") << QRectF(10, 10, 0, 240);
        QTest::newRow("zero height") << QRectF(10, 10, 240, 0);
    }

    void shirtOutline()
    {
        QFETCH(QRectF, rect);
        const QPainterPath path = shirtShape(rect);
        // Corners on the 240-unit grid in drawing order, starting left of the collar, going down
        // the left sleeve and side, along the hem and up the right. The order matters, as they are
        // matched with path elements by index.
        const QList<QPointF> units {{82, 25},   {36, 46},  {10, 90},   {43, 109},
                                    {55, 95},   {55, 215}, {185, 215}, {185, 95},
                                    {197, 109}, {230, 90}, {204, 46},  {158, 25}};
        // Scales each axis on its own. In the wide rectangle (5, 7, 480, 120) the unit (82, 25)
        // becomes 5 + 82 × 2 = 169 and 7 + 25 × 0.5 = 19.5.
        const auto at = [&rect](QPointF unit) {
            return QPointF(rect.left() + unit.x() * rect.width() / 240,
                           rect.top() + unit.y() * rect.height() / 240);
        };
        // A flat rectangle collapses one coordinate of every point onto its edge, and the shape
        // checks further down would mean nothing, so these rows return early.
        if (rect.isEmpty()) {
            // Flat: every point on the one line, nothing failing.
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPointF p = point(path, i);
                QVERIFY(rect.width() == 0 ? p.x() == rect.left() : p.y() == rect.top());
            }
            QVERIFY(path.boundingRect().width() == 0 || path.boundingRect().height() == 0);
            return;
        }
        // Twelve corners, the collar's curve back to the start, one subpath.
        QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
        for (qsizetype i = 0; i < units.size(); ++i) {
            QCOMPARE(point(path, int(i)), at(units[i]));
            if (i > 0)
                QCOMPARE(path.elementAt(int(i)).type, QPainterPath::LineToElement);
        }
        // Counts the subpaths: a second MoveTo would mean the outline is broken into pieces, which
        // fills and strokes differently.
        int moves = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            moves += path.elementAt(i).isMoveTo() ? 1 : 0;
        QCOMPARE(moves, 1);
        QCOMPARE(point(path, path.elementCount() - 1), at(units.first()));
        // Symmetric about the centre line, the collar dipping to 49.5 units halfway.
        const double centreX = rect.left() + rect.width() / 2;
        for (const QPointF &unit : units) {
            const QPointF mirror = at(QPointF(240 - unit.x(), unit.y()));
            // Looks for the mirror image in the list itself, for instance (36, 46) against (204,
            // 46), since 240 - 36 = 204. The corners have already been matched with the path, so
            // the symmetry carries over to it.
            QVERIFY(std::find(units.cbegin(), units.cend(), QPointF(240 - unit.x(), unit.y()))
                    != units.cend());
            QCOMPARE(mirror.x() - centreX, centreX - at(unit).x());
        }
        QCOMPARE(collarAt(path, 0.5), at(QPointF(120, 49.5)));
        // y grows downwards, so this says that no sampled point of the collar lies lower than its
        // middle.
        for (double t = 0; t <= 1; t += 0.05)
            QVERIFY(collarAt(path, t).y() <= at(QPointF(120, 49.5)).y() + 1e-9);
        // In the wide rectangle this runs from (25, 19.5) to (465, 114.5). The collar stays
        // inside, so the corners alone set the bounds.
        QCOMPARE(path.boundingRect(), QRectF(at(QPointF(10, 25)), at(QPointF(230, 215))));
    }

    void shirtSwatches_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("square") << QSize(240, 240);
        QTest::newRow("wide") << QSize(480, 200);
    }

    // Filled with a shirt colour and outlined over the fill, as the design settings show it.
    void shirtSwatches()
    {
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QColor shirt(0x1E, 0x63, 0xD6);
        const QColor outline(0x0B, 0x1F, 0x4A);
        {
            // The inner scope ends the painter before the image is saved and read; painting must
            // be finished by then.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const QPainterPath path = shirtShape(QRectF(QPointF(0, 0), QSizeF(size)));
            painter.fillPath(path, shirt);
            painter.strokePath(path, QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        // Saved ahead of the pixel checks, so the picture is there to look at when one of them
        // fails.
        QVERIFY(!velmora::test::saveArtifact(
                     image, QStringLiteral("shirt-%1x%2").arg(size.width()).arg(size.height()))
                     .isEmpty());
        const double w = size.width();
        const double h = size.height();
        // The body and both sleeves are filled; the collar's dip and the corners are not.
        QCOMPARE(image.pixelColor(int(0.5 * w), int(0.6 * h)), shirt);
        QCOMPARE(image.pixelColor(int(0.12 * w), int(0.37 * h)), shirt);
        QCOMPARE(image.pixelColor(int(0.88 * w), int(0.37 * h)), shirt);
        // At 240 this is (120, 36), above the collar's lowest point at 49.5 even after the 2
        // pixels the outline reaches upwards.
        QCOMPARE(image.pixelColor(int(0.5 * w), int(0.15 * h)).alpha(), 0);
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(int(0.5 * w), int(0.95 * h)).alpha(), 0);
        // The outline runs along the hem.
        QCOMPARE(image.pixelColor(int(0.5 * w), int(215.0 / 240 * h)), outline);
    }

    void numberSprings_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("damping");
        QTest::newRow("classic") << 0 << 0.8;
        QTest::newRow("digital") << 1 << 0.85;
        QTest::newRow("broadcast") << 2 << 0.8;
        QTest::newRow("world cup") << 3 << 0.8;
    }

    // The points and sets roll on their design's spring.
    void numberSprings()
    {
        QFETCH(int, layout);
        QFETCH(double, damping);
        // Declared before the animator, so it is destroyed after it. Time moves only when the test
        // advances it, which makes the progress below repeatable.
        ManualClock clock;
        ProjectorAnimator animator(clock);
        animator.setNumberSpring(ProjectorAnimator::numberSpringFor(TVLayoutMode(layout)));
        ProjectorData data = midSet();
        // The first call sets the starting values and the second one starts the roll. The values 8
        // and 2 must differ from what midSet gives, or there is no change to animate.
        animator.setData(data);
        data.left.points = 8;
        data.right.setsWon = 2;
        animator.setData(data);
        clock.advanceBy(std::chrono::milliseconds(120));
        const ProjectorMotion motion = animator.motion();
        const Spring expected {0.4, damping};
        // progress takes seconds, so the 120 milliseconds above are 0.12 here. One number from
        // each side is checked, points on the left and sets on the right.
        QCOMPARE(motion.pointsLeft.progress, expected.progress(0.12));
        QCOMPARE(motion.setsRight.progress, expected.progress(0.12));
        // The two springs part visibly by then.
        const Spring other {0.4, damping == 0.8 ? 0.85 : 0.8};
        QVERIFY(std::abs(motion.pointsLeft.progress - other.progress(0.12)) > 0.005);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a source file and
// not in a header; without it the class has no meta-object code and does not link.
VELMORA_TEST_MAIN(TestProjectorDesigns)
#include "tst_projectordesigns.moc"
