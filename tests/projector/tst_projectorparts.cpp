/*
 * Checks the parts the projector screen is made of, each without opening a window: layouts are
 * compared as plain numbers, and shields, shadows, digits and backgrounds are painted into QImages
 * and read back. Tests with a _data slot run once per row of its table. Timed tests move a
 * ManualClock by hand, so the progress of a motion follows from the steps they take. The image
 * caches belong to the whole process, so the tests that count or compare cached pictures clear
 * them before they start.
 */
#include "ProjectorSamples.h"

#include "app/ManualClock.h"
#include "app/UserDefaults.h"
#include "projector/ClassicBand.h"
#include "projector/ClassicScoreboard.h"
#include "projector/FitText.h"
#include "projector/PictureFill.h"
#include "projector/ProjectorAnimation.h"
#include "projector/ProjectorAnimator.h"
#include "projector/ProjectorBackground.h"
#include "projector/ProjectorCardsView.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorLogoTile.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPartialsView.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTimeoutOverlay.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

using namespace projectortest;
using namespace std::chrono_literals;

namespace {

// The expected sizes below belong to this window and change with it: the bands, for instance, are
// 115.2 high, which is 0.16 × 720, and 1241.6 wide, which is 0.97 × 1280.
const QSize window(1280, 720);

// Values go in as given, with no clamping, so that rows can hand the views counts out of range,
// such as 3 or -1 yellow cards.
ProjectorSide sideWith(bool timeout, int yellows, bool red)
{
    ProjectorSide side;
    side.timeoutUsed = timeout;
    side.yellowCards = yellows;
    side.redCard = red;
    return side;
}

// A `width` × `height` picture of one colour, `colour`, in `format`; the palette formats carry a
// second colour, unused, as a two-colour palette does.
QImage pictureIn(QImage::Format format, const QColor &colour, int width = 120, int height = 90)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        // The colour table has to be there before the pixels mean anything: they are then filled
        // with index 0, which picks `colour`, while index 1 stays unused.
        image.setColorTable({colour.rgba(), qRgb(255, 255, 255)});
        image.fill(0);
    } else {
        image.fill(colour);
    }
    return image;
}

// A palette PNG of one colour at one bit a pixel, `colour` its palette's only entry, as image
// tools write a picture of one colour.
QByteArray onePaletteColourPng(const QColor &colour, int width = 400, int height = 400)
{
    using velmora::test::pngChunk;
    // A PNG header is 13 bytes: width and height, big-endian, at offsets 0 and 4, then the depth
    // and the colour type. The last three bytes stay 0, the values for the standard compression
    // and filtering and for no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 1; // one bit a pixel
    header[9] = 3; // palette
    QByteArray palette;
    palette.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    // A row is one filter byte plus its pixels packed eight to a byte, rounded up: 400 pixels take
    // 1 + 50 = 51 bytes, so 400 rows take 20,400. As zeros they mean "no filter" and palette entry
    // 0 throughout.
    const qsizetype row = 1 + (width + 7) / 8;
    // qCompress puts a four-byte length before the zlib stream. A PNG data chunk holds the bare
    // stream, so those four bytes are dropped.
    const QByteArray pixels = qCompress(QByteArray(row * height, '\0')).mid(4);
    // The order of the chunks matters to a PNG reader: the header first, the palette before the
    // pixels that index it, and the empty end chunk last.
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header)
        + pngChunk("PLTE", palette) + pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}

// Scaling and premultiplied alpha may round a channel, so each may be off by up to 3 of 255: a red
// of 30 matches 33 but not 34. Alpha is compared too, so a half-transparent pixel doesn't pass for
// a solid one.
bool sameColour(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3
        && qAbs(a.blue() - b.blue()) <= 3 && qAbs(a.alpha() - b.alpha()) <= 3;
}

} // namespace

// Lets a QtTest column hold a ProjectorSide, as cards_data() needs. The macro must stand at global
// scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(ProjectorSide)

class TestProjectorParts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sizes the designs are specified with, read from the layout functions of a 1280 × 720
    // window.
    void aShieldIsDrawnInItsOwnColours_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255);
        const QColor green(30, 160, 70);
        const auto png = [](QImage::Format format, const QColor &colour) {
            return velmora::test::encoded(pictureIn(format, colour), "png");
        };
        // These two files are built by hand because pictureIn() gives its palette formats two
        // entries, and a palette with a single entry is a case of its own.
        QTest::newRow("1-bit palette of one colour") << onePaletteColourPng(blue) << blue;
        QTest::newRow("1-bit palette of one colour, green") << onePaletteColourPng(green) << green;
        QTest::newRow("1-bit palette of two colours") << png(QImage::Format_Mono, blue) << blue;
        QTest::newRow("8-bit palette") << png(QImage::Format_Indexed8, green) << green;
        QTest::newRow("grey") << png(QImage::Format_Grayscale8, QColor(128, 128, 128))
                              << QColor(128, 128, 128);
        QTest::newRow("16-bit grey")
            << png(QImage::Format_Grayscale16, QColor(200, 200, 200)) << QColor(200, 200, 200);
        QTest::newRow("16-bit colour") << png(QImage::Format_RGBX64, green) << green;
        QTest::newRow("16-bit with alpha") << png(QImage::Format_RGBA64, blue) << blue;
        QTest::newRow("8-bit colour") << png(QImage::Format_RGB888, green) << green;
        QTest::newRow("with alpha") << png(QImage::Format_ARGB32, blue) << blue;
    }

    // A shield stored as a PNG of any kind a program writes is read back by the model and drawn
    // on the projector's tile in its own colour, on a white plate.
    void aShieldIsDrawnInItsOwnColours()
    {
        QFETCH(QByteArray, png);
        QFETCH(QColor, colour);
        QTemporaryDir settings;
        UserDefaults defaults(settings.filePath(QStringLiteral("settings.json")));
        ManualClock clock;
        ScoreboardModel model(defaults, &clock);
        const QString logos
            = QFileInfo(ScoreboardModel::slidesFolderURL()).path() + QStringLiteral("/logos");
        QVERIFY(QDir().mkpath(logos));
        const QString path = logos + QStringLiteral("/leftTeamLogo.png");
        // A row that fails returns from the slot before its last line and leaves its shield
        // behind. Removing it here keeps the next row from reading that one; the result is
        // ignored, as there is usually nothing to remove.
        QFile::remove(path);
        QVERIFY(velmora::test::writeBytes(path, png));
        model.reloadLogos();
        // The shield may arrive after reloadLogos() has returned, so this runs the event loop and
        // tries again until the logo is there or the wait times out.
        QTRY_VERIFY(!model.leftLogo().isNull());
        // Checked before anything is drawn, so that a colour lost in reading the file is told
        // apart from one lost in painting the tile.
        QVERIFY(sameColour(model.leftLogo().pixelColor(model.leftLogo().width() / 2,
                                                       model.leftLogo().height() / 2),
                           colour));

        for (const double size : {100.0, 240.0}) {
            QImage screen(300, 300, QImage::Format_ARGB32_Premultiplied);
            // Black differs from the white plate and from the colours of the rows, so a part of
            // the tile left unpainted would show up in the pixels read below.
            screen.fill(Qt::black);
            {
                // The inner block ends the painter before the pixels of the image are read.
                QPainter painter(&screen);
                ProjectorLogoTile(model.leftLogo(), size, Qt::white).paint(painter, {150, 150});
            }
            // Across the middle of the shield, every pixel is its colour.
            const int reach = int(size * 0.3);
            for (int x = 150 - reach; x <= 150 + reach; x += 3) {
                const QColor drawn = screen.pixelColor(x, 150);
                QVERIFY2(sameColour(drawn, colour),
                         qPrintable(QStringLiteral("at %1 px of a %2 px tile: %3, not %4")
                                        .arg(x)
                                        .arg(size)
                                        .arg(drawn.name(), colour.name())));
            }
        }
        // The folder outlives the row, so the shield is taken out again; a later model that reads
        // the same folder would otherwise find it.
        QVERIFY(QFile::remove(path));
    }

    void partNumbersInAWindow()
    {
        const ClassicLayout classic = ClassicScoreboard::layout(window, classicTheme());
        // The two bands mirror each other. The left one starts at the screen's left edge, 28.8
        // below the top; the right one ends at 38.4 + 1241.6 = 1280, the right edge, and at 576 +
        // 115.2 = 691.2, again 28.8 from the bottom.
        QCOMPARE(classic.leftBand, QRectF(0, 28.8, 1241.6, 115.2));
        QCOMPARE(classic.rightBand, QRectF(38.4, 576, 1241.6, 115.2));
        QCOMPARE(classic.pointsFontSize, 320.0);
        QCOMPARE(classic.nameFontSize, 84.48);
        QCOMPARE(classic.leftPointsCentre, QPointF(320, 360));
        QCOMPARE(classic.rightSetsCentre, QPointF(704, 439.2));
        QCOMPARE(classic.bandAccent, QColor(0x1E, 0xD2, 0x4B));
        QCOMPARE(classic.bandBase, QColor(0x07, 0x11, 0x0A));
        QCOMPARE(classic.sets, QColor(0x3B, 0xE0, 0x6A));

        ProjectorData data = midSet();
        data.timeoutOnLeft = true;
        const TimeoutOverlayLayout timeout = ProjectorTimeoutOverlay(data, window).layout();
        // These sizes work out as shares of the window's width: the clock is 0.15 × 1280 = 192,
        // the title 0.026 × 1280 = 33.28, and the bar 0.3 × 1280 = 384 by 0.007 × 1280 = 8.96.
        QCOMPARE(ProjectorFonts::logicalSize(timeout.clockFont), 192.0);
        QCOMPARE(ProjectorFonts::logicalSize(timeout.titleStyle.font), 33.28);
        QCOMPARE(timeout.bar.size(), QSizeF(384, 8.96));
        QCOMPARE(timeout.titleStyle.color, QColor(0xFB, 0xBF, 0x24));

        const PointAlertBadgeLayout badge
            = ProjectorPointAlertBadge({ScorePointAlertKind::Set, true}, data, window).layout();
        QCOMPARE(ProjectorFonts::logicalSize(badge.titleStyle.font), 64.0);
        QCOMPARE(badge.maxWidth, 985.6);
        QCOMPARE(badge.borderWidth, 3.584);
        // The badge's width depends on the name in it, so just its limit is checked, 0.77 × 1280 =
        // 985.6, along with its place in the middle of the window.
        QVERIFY(badge.badge.width() <= badge.maxWidth);
        QCOMPARE(badge.badge.center(), QPointF(640, 360));
        QCOMPARE(badge.titleStyle.color, QColor(0x5E, 0xF2, 0xE4));
    }

    // Each band keeps its full edge on the screen side and loses a corner at its slanted end.
    void slantedBands()
    {
        const QRectF rect(0, 0, 100, 20);
        const QPainterPath right = slantedBandShape(rect, true);
        // The points lie half a pixel inside the corners, clear of the outline itself, where
        // contains() could go either way. With true the shape loses its bottom right corner, with
        // false its top left one.
        QVERIFY(right.contains(QPointF(99.5, 0.5)));
        QVERIFY(!right.contains(QPointF(99.5, 19.5)));
        QVERIFY(right.contains(QPointF(0.5, 19.5)));
        const QPainterPath left = slantedBandShape(rect, false);
        QVERIFY(!left.contains(QPointF(0.5, 0.5)));
        QVERIFY(left.contains(QPointF(0.5, 19.5)));
        QVERIFY(left.contains(QPointF(99.5, 0.5)));
    }

    void classicRows_data()
    {
        QTest::addColumn<bool>("logos");
        QTest::addColumn<bool>("matchScore");
        QTest::newRow("shield and count") << true << true;
        QTest::newRow("count only") << false << true;
        QTest::newRow("shield only") << true << false;
        QTest::newRow("slanted end empty") << false << false;
    }

    // The name and the ball keep their places whatever the slanted end shows; the service only
    // shows or hides the ball.
    void classicRows()
    {
        QFETCH(bool, logos);
        QFETCH(bool, matchScore);
        ProjectorData data = midSet();
        // Both sides get a shield, so that showLogos alone decides whether one has a place in the
        // row.
        data.left.logo = shield(Qt::red, Qt::yellow);
        data.right.logo = shield(Qt::blue, Qt::white);
        data.left.matchesWon = 3;
        data.showLogos = logos;
        data.showMatchScore = matchScore;
        const ClassicScoreboard design(data, classicTheme(), window);
        const ClassicLayout l = ClassicScoreboard::layout(window, classicTheme());
        const ClassicRow left = design.row(true);
        const ClassicRow right = design.row(false);
        // The rows are mirrored: the left name starts at its band's left end and the right name
        // ends at its band's right end, both inset by flushPadding.
        QCOMPARE(left.nameRect.left(), l.leftBand.left() + l.flushPadding);
        QCOMPARE(right.nameRect.right(), l.rightBand.right() - l.flushPadding);
        QCOMPARE(left.ballCentre.x(), left.nameRect.right() + l.rowSpacing + l.ballSize / 2);
        QCOMPARE(left.logoRect.isEmpty(), !logos);
        QCOMPARE(left.matchRect.isEmpty(), !matchScore);
        // The match count is the outermost part at the slanted end, and the shield moves out to
        // that place when there is no count. With both hidden nothing sits there, so there is
        // nothing to measure.
        if (matchScore)
            QCOMPARE(left.matchRect.right(), l.leftBand.right() - l.slantPadding);
        else if (logos)
            QCOMPARE(left.logoRect.right(), l.leftBand.right() - l.slantPadding);
        if (logos)
            QCOMPARE(left.logoRect.size(), QSizeF(l.logoSize, l.logoSize));

        // midSet() has the left side serving. With the service handed over, the left row must
        // still give the ball its place, or the name would jump at each change of service.
        data.left.isServing = false;
        data.right.isServing = true;
        const ClassicRow afterService = ClassicScoreboard(data, classicTheme(), window).row(true);
        QCOMPARE(afterService.nameRect, left.nameRect);
        QCOMPARE(afterService.ballCentre, left.ballCentre);
    }

    // A long name shrinks to half its size at most, then is cut; the band keeps its frame.
    void classicLongNames_data()
    {
        QTest::addColumn<QString>("name");
        // The fit is kept as an int in the column and the enum is cast on both sides, here and in
        // the other tables that name a fit.
        QTest::addColumn<int>("fit");
        QTest::newRow("fits") << "Lucía Fernández" << int(FittedText::Fit::Full);
        QTest::newRow("shrinks") << "María de los Ángeles Fernández"
                                 << int(FittedText::Fit::Shrunk);
        QTest::newRow("cut")
            << "María de los Ángeles Fernández-Villaverde y Montenegro de la Sierra"
            << int(FittedText::Fit::Cut);
    }

    void classicLongNames()
    {
        QFETCH(QString, name);
        QFETCH(int, fit);
        ProjectorData data = midSet();
        data.left.name = name;
        const ClassicRow row = ClassicScoreboard(data, classicTheme(), window).row(true);
        const ClassicLayout l = ClassicScoreboard::layout(window, classicTheme());
        QCOMPARE(int(row.name.fit), fit);
        QVERIFY(row.name.scale >= 0.5);
        // However long the name, the ball's right edge, the row spacing and the minimum space
        // after it must still end before the slant padding. The 0.01 allows for rounding in the
        // sums.
        QVERIFY(row.ballCentre.x() + l.ballSize / 2 + l.rowSpacing + l.minimumSpace
                <= l.leftBand.right() - l.slantPadding + 0.01);
        QCOMPARE(row.name.lines.size(), 1);
        // The ellipsis must be there exactly when the name was cut: a name that fits or merely
        // shrinks has to keep its own last letter.
        QCOMPARE(row.name.lines.first().endsWith(QChar(0x2026)), fit == int(FittedText::Fit::Cut));
    }

    void cards_data()
    {
        QTest::addColumn<ProjectorSide>("side");
        QTest::addColumn<bool>("fixedSlot");
        QTest::addColumn<int>("yellows");
        QTest::addColumn<double>("width");
        // Widths are given in card heights, so at the height of 40 used below 3.75 means 150 px
        // and 1.75 means 70 px. A fixed slot is 3.75 wide whether full or empty; a free row takes
        // the room of what it draws.
        QTest::newRow("full row fills the slot") << sideWith(true, 2, true) << true << 2 << 3.75;
        QTest::newRow("empty slot keeps its room")
            << sideWith(false, 0, false) << true << 0 << 3.75;
        QTest::newRow("empty row takes none") << sideWith(false, 0, false) << false << 0 << 0.0;
        // The count is held between 0 and 2 when the cards are laid out, which this row and the
        // next check from both ends.
        QTest::newRow("three yellows draw two") << sideWith(false, 3, false) << false << 2 << 1.75;
        QTest::newRow("no negative cards") << sideWith(false, -1, false) << false << 0 << 0.0;
        QTest::newRow("timeout and red") << sideWith(true, 0, true) << false << 0 << 1.95;
    }

    void cards()
    {
        QFETCH(ProjectorSide, side);
        QFETCH(bool, fixedSlot);
        QFETCH(int, yellows);
        QFETCH(double, width);
        const double h = 40;
        const ProjectorCardsView::Layout layout
            = ProjectorCardsView(side, h, fixedSlot, Qt::AlignLeft).layout();
        QCOMPARE(layout.yellowCards.size(), yellows);
        QCOMPARE(layout.size.width(), width * h);
        QCOMPARE(layout.size.height(), h);
        // The chip is an optional and must be absent, not just empty, when the timeout is unused;
        // its size, 36 × 40 here, is read only when it is there.
        QCOMPARE(layout.timeoutChip.has_value(), side.timeoutUsed);
        if (layout.timeoutChip)
            QCOMPARE(layout.timeoutChip->size(), QSizeF(0.9 * h, h));
        for (const QRectF &card : layout.yellowCards)
            QCOMPARE(card.size(), QSizeF(0.7 * h, h));
    }

    // In a fixed slot the cards sit where they are told: trailing ones end at the slot's end.
    void cardsInATrailingSlot()
    {
        const ProjectorCardsView::Layout layout
            = ProjectorCardsView(sideWith(false, 1, false), 40, true, Qt::AlignRight).layout();
        // The slot is 3.75 × 40 = 150 wide, so the single card must end at x = 150 and leave the
        // free room before it.
        QCOMPARE(layout.yellowCards.first().right(), 3.75 * 40);
    }

    void partialScores_data()
    {
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("rival");
        QTest::addColumn<QList<bool>>("won");
        QTest::newRow("won, lost, tied")
            << QStringList {"11", "8", "10"} << QStringList {"8", "11", "10"}
            << QList<bool> {true, false, false};
        // A score with a leading space counts as 0. Against "0" that is a tie and not won, while
        // against "-1" it is higher and won.
        QTest::newRow("a leading space counts 0")
            << QStringList {" 11", " 11"} << QStringList {"0", "-1"} << QList<bool> {false, true};
        // The rival has one score for three sets, and a missing one counts as 0: 11 beats 8, 5
        // beats 0, and 0 against 0 is not won.
        QTest::newRow("extra entries beat a missing score")
            << QStringList {"11", "5", "0"} << QStringList {"8"} << QList<bool> {true, true, false};
        // "+3" is read as 3 and beats 2. The other two aren't numbers under the strict reading and
        // count as 0, which still beats -5.
        QTest::newRow("signs, but nothing else")
            << QStringList {"+3", "1 1", "٣"} << QStringList {"2", "-5", "-5"}
            << QList<bool> {true, true, true};
    }

    // A set stands out when the rival's score is lower, both read strictly as integers (" 11"
    // is no number, though QString::toInt would read 11).
    void partialScores()
    {
        QFETCH(QStringList, own);
        QFETCH(QStringList, rival);
        QFETCH(QList<bool>, won);
        ProjectorSide side;
        side.partials = own;
        side.rivalPartials = rival;
        const QColor ink(Qt::white);
        const ProjectorPartialsView::Layout layout
            = ProjectorPartialsView(side, 40, ink, Qt::black).layout();
        // The side's own list sets how many chips there are, even when the rival's list is
        // shorter.
        QCOMPARE(layout.chips.size(), own.size());
        for (qsizetype i = 0; i < own.size(); ++i) {
            const ProjectorPartialsView::Chip &chip = layout.chips.at(i);
            QCOMPARE(chip.won, won.at(i));
            QCOMPARE(chip.text, own.at(i));
            // A tied set looks like a lost one: the same ink at 0.6 opacity and in a lighter
            // weight. The values are float literals so that both sides of the comparison have one
            // type.
            QCOMPARE(chip.color.alphaF(), won.at(i) ? 1.0f : 0.6f);
            QCOMPARE(chip.font.weight(), won.at(i) ? QFont::Bold : QFont::Medium);
            QVERIFY(chip.rect.width() >= 1.2 * 40);
        }
    }

    void partialChips()
    {
        ProjectorSide side;
        side.partials = {QStringLiteral("7"), QStringLiteral("100")};
        const ProjectorPartialsView::Layout layout
            = ProjectorPartialsView(side, 40, Qt::white, Qt::black).layout();
        // A chip is at least 1.2 × 40 = 48 wide. "7" needs less and gets 48; "100" needs more and
        // grows with its text. The second chip starts 10 after the first, at 58.
        QCOMPARE(layout.chips.at(0).rect.width(), 48.0);
        QVERIFY(layout.chips.at(1).rect.width() > 48.0);
        QCOMPARE(layout.chips.at(1).rect.left(), 48.0 + 10.0);
        // A side without sets takes no width at all, not even a gap.
        QCOMPARE(ProjectorPartialsView(ProjectorSide(), 40, Qt::white, Qt::black).width(), 0.0);
    }

    void timeoutClock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<double>("bar");
        // The bar is the share of 60 seconds left, held between 0 and 1: 5 seconds give 5 / 60,
        // while 90 give a full bar. The text has no such upper limit, so 90 reads 1:30, but below
        // zero it too stops at 0:00.
        QTest::newRow("60") << 60 << "1:00" << 1.0;
        QTest::newRow("90") << 90 << "1:30" << 1.0;
        QTest::newRow("5") << 5 << "0:05" << 5.0 / 60;
        QTest::newRow("0") << 0 << "0:00" << 0.0;
        QTest::newRow("-3") << -3 << "0:00" << 0.0;
    }

    void timeoutClock()
    {
        QFETCH(int, seconds);
        ProjectorData data = midSet();
        // The field is an optional side: true is the left, false the right, and no value means no
        // timeout. False is therefore a running timeout here.
        data.timeoutOnLeft = false;
        data.timeoutSeconds = seconds;
        const TimeoutOverlayLayout l = ProjectorTimeoutOverlay(data, window).layout();
        // QTEST compares with the column of that name in the current row, which is why the two
        // columns aren't fetched above.
        QTEST(l.clock, "clock");
        QTEST(l.barFraction, "bar");
        // The right side's name, between its two chevron slots; only the right one shows.
        QCOMPARE(l.name.lines.first(), QStringLiteral("MARTA GÓMEZ"));
        QCOMPARE(l.leftChevronOpacity, 0.0);
        QCOMPARE(l.rightChevronOpacity, 1.0);
        // The left chevron is invisible but keeps its slot, so the name must still start to the
        // right of it.
        QVERIFY(l.nameRect.left() > l.leftChevronOrigin.x() + l.leftChevron.advance);
        QVERIFY(l.panel.contains(l.bar));
    }

    void badgeVersions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("fit");
        QTest::newRow("fits") << "Lucía Fernández" << int(PointAlertBadgeLayout::Version::First)
                              << int(FittedText::Fit::Full);
        QTest::newRow("shrinks") << "María de los Ángeles Fernández-Villaverde Montenegro"
                                 << int(PointAlertBadgeLayout::Version::Second)
                                 << int(FittedText::Fit::Shrunk);
        QTest::newRow("cut") << QStringLiteral("María de los Ángeles Fernández-Villaverde "
                                               "Montenegro de la Sierra y Castellanos del Río")
                             << int(PointAlertBadgeLayout::Version::Second)
                             << int(FittedText::Fit::Cut);
    }

    // The badge keeps the name whole when it fits, shrinks it only when it must, cuts it last;
    // the title never shrinks and the badge never outgrows its room.
    void badgeVersions()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        QFETCH(int, fit);
        ProjectorData data = midSet();
        data.right.name = name;
        const PointAlertBadgeLayout l
            = ProjectorPointAlertBadge({ScorePointAlertKind::Match, false}, data, window).layout();
        // A name that fits at full size goes with the First version. One that must shrink goes
        // with the Second, and so does one that is cut.
        QCOMPARE(int(l.version), version);
        QCOMPARE(int(l.subtitleFit.fit), fit);
        // The subtitle holds the whole name in capitals even when it doesn't fit; the shortened
        // text is in subtitleFit.
        QCOMPARE(l.subtitle, name.toUpper());
        QVERIFY(l.subtitleFit.scale >= 0.5);
        QVERIFY(l.badge.width() <= l.maxWidth + 0.01);
        QCOMPARE(ProjectorFonts::logicalSize(l.titleStyle.font), 64.0);
        // A Match alert has no symbol, unlike the Encounter alert in badgeWithoutName(), so the
        // optional must be empty.
        QVERIFY(!l.symbol);
    }

    void badgeWithoutName()
    {
        ProjectorData data = midSet();
        data.left.name.clear();
        const PointAlertBadgeLayout l
            = ProjectorPointAlertBadge({ScorePointAlertKind::Encounter, true}, data, window)
                  .layout();
        QVERIFY(l.subtitle.isEmpty());
        QVERIFY(l.symbol.has_value());
        QVERIFY(l.symbolOrigin.x() < l.titleRect.left());
        QVERIFY(l.badge.bottom() > l.divider.bottom());
        // Without a name the badge closes soon after the divider, within 0.05 × 1280 = 64 px, and
        // keeps no empty line where the name would be.
        QVERIFY(l.badge.bottom() - l.divider.bottom() < 0.05 * window.width());
    }

    void fitText_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("one line fits") << 2000.0 << 1 << int(FittedText::Fit::Full) << 1;
        // One text is used for all the widths. At 700 it has to shrink to stay on one line, but
        // given a second line it wraps and keeps its full size, as a later row checks.
        QTest::newRow("one line shrinks") << 700.0 << 1 << int(FittedText::Fit::Shrunk) << 1;
        QTest::newRow("one line cut") << 200.0 << 1 << int(FittedText::Fit::Cut) << 1;
        QTest::newRow("wraps at full size") << 700.0 << 2 << int(FittedText::Fit::Full) << 2;
        QTest::newRow("two lines shrink") << 420.0 << 2 << int(FittedText::Fit::Shrunk) << 2;
        QTest::newRow("two lines cut") << 120.0 << 2 << int(FittedText::Fit::Cut) << 2;
    }

    void fitText()
    {
        QFETCH(double, width);
        QFETCH(int, lines);
        QFETCH(int, fit);
        QFETCH(int, lineCount);
        const QString text = QStringLiteral("Club Deportivo Tenis de Mesa Ribera");
        const QFont font = ProjectorFonts::condensedFont(60, FontWeight::Heavy);
        // The leading :: is needed because this slot has the same name as the function and would
        // hide it.
        const FittedText fitted = ::fitText(text, font, width, 0.5, lines);
        QCOMPARE(int(fitted.fit), fit);
        QCOMPARE(fitted.lines.size(), lineCount);
        QVERIFY(fitted.scale >= 0.5 && fitted.scale <= 1);
        QVERIFY(fitted.size.width() <= width + 0.5);
        // Joining the lines with a space gives the text back, so wrapping breaks at spaces and
        // loses no word.
        if (fit == int(FittedText::Fit::Full))
            QCOMPARE(fitted.lines.join(u' '), text);
        // Cutting is the last resort: the text has to be at the smallest scale allowed, 0.5,
        // before words are dropped, and the ellipsis then ends the last line.
        if (fit == int(FittedText::Fit::Cut)) {
            QCOMPARE(fitted.scale, 0.5);
            QVERIFY(fitted.lines.last().endsWith(QChar(0x2026)));
        }
    }

    void curves()
    {
        const Spring spring = ProjectorAnimator::numberSpring;
        QCOMPARE(spring.progress(0), 0.0);
        double peak = 0;
        // Sampled every 5 ms to find the highest point: the spring must overshoot its target, but
        // by less than 5 percent.
        for (double t = 0; t < spring.settleTime(); t += 0.005)
            peak = std::max(peak, spring.progress(t));
        QVERIFY(peak > 1.0 && peak < 1.05);
        // Once the settle time is over the animator goes to the final value. The curve must be
        // within 0.001 of it by then, or the number would visibly jump.
        QVERIFY(std::abs(spring.progress(spring.settleTime()) - 1) < 0.001);
        // animatorNumbersAndBalls() waits a further second and then expects rest, which depends on
        // this limit.
        QVERIFY(spring.settleTime() < 1.0);
        QCOMPARE(easeInOut(0), 0.0);
        QCOMPARE(easeInOut(1), 1.0);
        QVERIFY(std::abs(easeInOut(0.5) - 0.5) < 1e-6);
        QVERIFY(easeInOut(0.1) < 0.1 && easeInOut(0.9) > 0.9);
        // The curve is symmetrical about its middle: what it has still to go at 0.7 equals what it
        // has done at 0.3.
        QVERIFY(std::abs(easeInOut(0.3) + easeInOut(0.7) - 1) < 1e-6);
    }

    // A changed number rolls to its new value on its spring and then rests; the first snapshot
    // is taken at rest.
    void animatorNumbersAndBalls()
    {
        ManualClock clock;
        ProjectorAnimator animator(clock);
        ProjectorData data = midSet();
        animator.setData(data);
        QVERIFY(!animator.isAnimating());
        QCOMPARE(animator.motion().pointsLeft, NumberTransition::still(7));

        data.left.points = 8;
        data.left.isServing = false;
        data.right.isServing = true;
        // The animator compares this snapshot with the one before, so one call starts three
        // motions: the left points and the two balls.
        animator.setData(data);
        QVERIFY(animator.isAnimating());
        ProjectorMotion motion = animator.motion();
        // No time has passed, so the motion stands at its start: still showing 7, with the ball
        // still on the left. The outer brackets keep the commas inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(motion.pointsLeft, (NumberTransition {7, 8, 0, false}));
        QCOMPARE(motion.ballLeft, 1.0);
        QCOMPARE(motion.ballRight, 0.0);
        clock.advanceBy(150ms);
        motion = animator.motion();
        QVERIFY(motion.pointsLeft.progress > 0.3 && motion.pointsLeft.progress < 1);
        QVERIFY(motion.ballRight > 0.3 && motion.ballLeft < 0.7);
        // The right points didn't change, so they stay at rest while the others move.
        QCOMPARE(motion.pointsRight, NumberTransition::still(5));
        clock.advanceBy(1s);
        QVERIFY(!animator.isAnimating());
        motion = animator.motion();
        QCOMPARE(motion.pointsLeft, NumberTransition::still(8));
        QCOMPARE(motion.ballRight, 1.0);
    }

    void animatorTimeout()
    {
        ManualClock clock;
        ProjectorAnimator animator(clock);
        ProjectorData data = midSet();
        animator.setData(data);
        data.timeoutOnLeft = false;
        data.timeoutSeconds = 60;
        animator.setData(data);
        clock.advanceBy(150ms);
        // Half shown after 150 ms, the middle of a fade of 300 ms.
        QVERIFY(std::abs(animator.motion().timeoutOpacity - 0.5) < 0.01);
        clock.advanceBy(1s);
        data.timeoutSeconds = 59;
        animator.setData(data);
        ProjectorMotion motion = animator.motion();
        QCOMPARE(motion.countdown, (TextTransition {"1:00", "0:59", 0, true}));
        clock.advanceBy(500ms);
        // The bar glides from 60 to 59 in the second after the new snapshot, so half a second in
        // it stands at 59.5 / 60.
        QVERIFY(std::abs(animator.motion().barFraction - 59.5 / 60) < 1e-6);
        clock.advanceBy(1s);
        // With the bar at 59 nothing moves until another snapshot arrives: the animator doesn't
        // count down by itself.
        QVERIFY(!animator.isAnimating());

        // Ending the timeout fades the overlay out, still showing the side it showed.
        data.timeoutOnLeft.reset();
        animator.setData(data);
        clock.advanceBy(150ms);
        motion = animator.motion();
        QVERIFY(motion.timeoutOpacity > 0.4 && motion.timeoutOpacity < 0.6);
        // The data names no side any more, so the animator has to remember the last one, or the
        // overlay would lose its name while it fades.
        QCOMPARE(motion.timeoutOnLeft, std::optional<bool>(false));
        clock.advanceBy(200ms);
        QCOMPARE(animator.motion().timeoutOpacity, 0.0);
        QVERIFY(!animator.isAnimating());
    }

    // The badge fades in, pulses for as long as it shows, cross-fades to a new kind and fades
    // out; then nothing moves.
    void animatorBadge()
    {
        ManualClock clock;
        ProjectorAnimator animator(clock);
        ProjectorData data = midSet();
        animator.setData(data);
        data.pointAlert = ProjectorPointAlert {ScorePointAlertKind::Set, true};
        animator.setData(data);
        QCOMPARE(animator.motion().badgeOpacity, 0.0);
        QCOMPARE(animator.motion().glow, 0.0);
        // The glow swings with a period of 2.4 s, so it is at its brightest after 1.2 s and back
        // near zero after another 1.2 s. The fade in is long over by then.
        clock.advanceBy(1200ms);
        ProjectorMotion motion = animator.motion();
        QCOMPARE(motion.badgeOpacity, 1.0);
        QVERIFY(motion.glow > 0.99);
        clock.advanceBy(1200ms);
        QVERIFY(animator.motion().glow < 0.01);
        clock.advanceBy(10s);
        // The pulse has no end of its own, so the animator reports motion for as long as the alert
        // stands.
        QVERIFY(animator.isAnimating());

        data.pointAlert = ProjectorPointAlert {ScorePointAlertKind::Match, true};
        animator.setData(data);
        // Half of the 250 ms cross-fade. While it runs both alerts are reported, the old as
        // previousAlert and the new as badgeAlert; 200 ms later it is over and the old one is
        // gone.
        clock.advanceBy(125ms);
        motion = animator.motion();
        QCOMPARE(motion.previousAlert, (ProjectorPointAlert {ScorePointAlertKind::Set, true}));
        QCOMPARE(motion.badgeAlert, data.pointAlert);
        QVERIFY(std::abs(motion.alertChange - 0.5) < 0.01);
        clock.advanceBy(200ms);
        QVERIFY(!animator.motion().previousAlert);

        data.pointAlert.reset();
        animator.setData(data);
        clock.advanceBy(125ms);
        motion = animator.motion();
        QVERIFY(motion.badgeOpacity > 0.4 && motion.badgeOpacity < 0.6);
        // The alert is gone from the data but is still reported while the badge fades, so there is
        // something to draw until the end.
        QCOMPARE(motion.badgeAlert->kind, ScorePointAlertKind::Match);
        clock.advanceBy(200ms);
        QVERIFY(!animator.isAnimating());
    }

    // Shadows are blurred once per shape and radius: the same shape elsewhere reuses the image,
    // another radius makes a new one.
    void shadowsAreKept()
    {
        ProjectorPainting::clearCaches();
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(20, 20, 120, 60), 12, 12);
        const ShadowStyle shadow {QColor(0, 0, 0, 128), 10, QPointF(0, 4)};
        ProjectorPainting::drawShadow(painter, shape, shadow);
        QCOMPARE(ProjectorPainting::cachedImageCount(), 1);
        // The same outline moved by (200, 150) must find the image already made, so the position
        // can't be part of what the cache looks it up by.
        ProjectorPainting::drawShadow(painter, shape.translated(200, 150), shadow);
        QCOMPARE(ProjectorPainting::cachedImageCount(), 1);
        ProjectorPainting::drawShadow(painter, shape, {QColor(0, 0, 0, 128), 6, QPointF(0, 4)});
        QCOMPARE(ProjectorPainting::cachedImageCount(), 2);
        // The painter has to finish before the pixels are read.
        painter.end();
        // Soft: darkest under the shape, fading out beyond its edge.
        const QColor under = image.pixelColor(80, 54);
        // The shape ends at y = 80 and the shadow lies 4 lower, ending at 84. This pixel is 3
        // beyond that edge, in the soft part, and the next is 30 beyond it, where the paper must
        // still be pure white.
        const QColor edge = image.pixelColor(80, 20 + 60 + 4 + 3);
        const QColor far = image.pixelColor(80, 20 + 60 + 4 + 30);
        QVERIFY(under.red() < edge.red());
        QVERIFY(edge.red() < far.red());
        QCOMPARE(far, QColor(Qt::white));
    }

    // A style's first frame makes only the digits it shows (each a large glyph with a blurred
    // shadow); the other digits follow on the turns of the event loop after it, one a turn, so
    // no turn makes all ten and a score reaching a new digit later makes none.
    void digitsMadeOnePerTurn()
    {
        ProjectorPainting::clearCaches();
        QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        const TextStyle style {ProjectorFonts::segmentFont(200), Qt::red,
                               ShadowStyle {QColor(255, 0, 0, 110), 8, QPointF()}, 0};
        // Each call opens and closes its own painter, as a frame of its own would.
        const auto draw = [&](int64_t value) {
            QPainter painter(&image);
            ProjectorPainting::drawNumber(painter, NumberTransition::still(value), style,
                                          QPointF(400, 200));
        };
        draw(7);
        QCOMPARE(ProjectorPainting::cachedImageCount(), 1);
        for (int made = 2; made <= 10; ++made) {
            // Each call stands for one turn of the event loop, and a digit that is asked for
            // during it waits for the next. Starting from the 7 already made, nine turns bring the
            // count to ten.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(ProjectorPainting::cachedImageCount(), made);
        }
        // One more turn with all ten digits made must add nothing.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ProjectorPainting::cachedImageCount(), 10);
        // This number contains each digit from 0 to 9 once, so drawing it would show a missing one
        // in the count. It is too large for 32 bits, hence the int64_t above.
        draw(9'876'543'210);
        QCOMPARE(ProjectorPainting::cachedImageCount(), 10);
        ProjectorPainting::clearCaches();
    }

    // Pictures as large as a dense screen (a whole 4K canvas) are made once and reused, like
    // small ones: the two latest are kept.
    void largePicturesAreKept()
    {
        ProjectorPainting::clearCaches();
        const QRectF area(0, 0, 3840, 2160);
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        int made = 0;
        const auto draw = [&made, &area](QPainter &p) {
            ++made;
            p.fillRect(area, Qt::darkBlue);
        };
        // The keys take turns, so a cache that kept just the latest picture would draw four times
        // instead of two.
        for (const char *key : {"background", "still", "background", "still"})
            ProjectorPainting::drawPicture(painter, QString::fromLatin1(key), area, draw, 1, true);
        QCOMPARE(made, 2);
        painter.end();
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::darkBlue));
    }

    // The operator's background comes scaled from the thread that decoded it, for the areas
    // backgrounds showed in: drawn from that picture, the screen is the one it would be had it
    // scaled the picture itself, on the GUI thread. Drawing a background notes where it shows.
    void aBackgroundScaledAheadDrawsAsOneScaledHere_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("scale");
        // The area is 16:9, so this photo is narrower in proportion than the area and the other,
        // at 3.2 to 1, is wider. The scale of 2 also makes the screen 1280 × 720 pixels for the
        // same 640 × 360 area.
        QTest::newRow("a square photo on a 1080p screen") << QSize(1200, 1200) << 1.0;
        QTest::newRow("a wide photo on a dense screen") << QSize(1600, 500) << 2.0;
    }

    void aBackgroundScaledAheadDrawsAsOneScaledHere()
    {
        QFETCH(QSize, picture);
        QFETCH(double, scale);
        QImage photo(picture, QImage::Format_RGB32);
        {
            QPainter painter(&photo);
            // The colour changes along the diagonal and a thin white line crosses the middle, so a
            // picture scaled or placed differently would not compare equal.
            QLinearGradient ramp(0, 0, picture.width(), picture.height());
            ramp.setColorAt(0, Qt::darkBlue);
            ramp.setColorAt(1, QColor(250, 200, 40));
            painter.fillRect(photo.rect(), ramp);
            painter.fillRect(QRect(picture.width() / 2, 0, 3, picture.height()), Qt::white);
        }
        TVThemeCustomization custom = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset3);
        // Selects the photo as the background, which the theme is given below.
        custom.backgroundMode = ProjectorBackgroundMode::Image;
        const ProjectorBackground background(TVLayoutMode::Preset3,
                                             ProjectorTheme(TVLayoutMode::Preset3, custom, photo));
        const QRectF area(0, 0, 640, 360);
        const auto draw = [&] {
            // Makes the background paint anew on each call instead of reusing the last result. The
            // pictures in PictureFill are left alone, as they are what is being tested.
            ProjectorPainting::clearCaches();
            QImage screen((area.size() * scale).toSize(), QImage::Format_RGB32);
            screen.setDevicePixelRatio(scale);
            QPainter painter(&screen);
            background.paint(painter, area);
            return screen;
        };

        // With nothing kept, the first drawing has to scale the photo itself; it also leaves the
        // list of shown areas holding just this one.
        PictureFill::clear();
        const QImage scaledHere = draw();
        const PictureFill::Area shown {area.size(), scale};
        QCOMPARE(PictureFill::shownAreas(), QList<PictureFill::Area> {shown});
        // prepare() takes its sizes from the noted areas, so it must come after a drawing. One
        // area was noted, so one picture comes back.
        const QList<PictureFill::Scaled> ahead = PictureFill::prepare(photo);
        QCOMPARE(ahead.size(), 1);
        // A picture of its own, to tell that the screen draws it.
        QImage marked = ahead.first().picture.copy();
        marked.setDevicePixelRatio(scale);
        PictureFill::keep(photo, {{shown, ahead.first().picture}});
        // Pixel for pixel the same, but this alone doesn't tell which picture was used. The red
        // one kept below for the same photo and area settles it: the screen turns red only if the
        // kept picture is drawn.
        QCOMPARE(draw(), scaledHere);
        marked.fill(Qt::red);
        PictureFill::keep(photo, {{shown, marked}});
        QCOMPARE(draw().pixelColor(10, 10), QColor(Qt::red));
        // Drops the red picture and what was drawn from it, so that no later drawing can meet
        // them.
        PictureFill::clear();
        ProjectorPainting::clearCaches();
    }
};

VELMORA_TEST_MAIN(TestProjectorParts)
#include "tst_projectorparts.moc"
