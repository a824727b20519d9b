/*
 * Checks the general scoreboard designs from stored settings and model values down to drawn
 * pixels. Fixed score data goes two ways: through a design's layout(), which gives the geometry,
 * and through GeneralCanvas, which paints into an offscreen image; pixel checks then look at the
 * places the layout names. Both must get the same data and size, or the rectangles would not match
 * the picture. Slots ending in _data supply the rows for the slot of the same name. Time comes
 * from a ManualClock, so the animation test moves it by hand and never waits.
 */
#include "ProjectorSamples.h"

#include "app/HexColor.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "projector/DiagonalHalf.h"
#include "projector/GeneralArenaScoreboard.h"
#include "projector/GeneralBroadcastScoreboard.h"
#include "projector/GeneralCanvas.h"
#include "projector/GeneralCrest.h"
#include "projector/GeneralLEDScoreboard.h"
#include "projector/GeneralRetroScoreboard.h"
#include "projector/GeneralStadiumScoreboard.h"
#include "projector/LEDGrid.h"
#include "projector/ProjectorPainting.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace projectortest;
using namespace std::chrono_literals;

namespace {

// The fixed numbers in measures(), and the 960 and 1920 limits in longClubNames(), are worked out
// for this size; changing it means working them out again.
const QSize fullHd(1920, 1080);

GeneralScoreData emptyNames()
{
    // As the model builds it for two empty club names.
    return {QStringLiteral("Local"), QStringLiteral("Visitante"), 0, 0, {}, {}};
}

// The sides differ in everything a mix-up could hide: names, scores, shield colours and shield
// proportions, one upright at 320 × 380 and one wide at 400 × 300. countsRoll() also relies on the
// right score being 2, as it raises it to 3 to start a roll.
GeneralScoreData withShields()
{
    return {QStringLiteral("CTM Ribera"),
            QStringLiteral("AD Olivar"),
            3,
            2,
            shield(QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xD5, 0x4F)),
            shield(QColor(0x1B, 0x5E, 0x20), Qt::white, QSize(400, 300))};
}

GeneralScoreData longNames()
{
    return {QStringLiteral("Club Deportivo Tenis de Mesa Villanueva de la Cañada"),
            QStringLiteral("Asociación Deportiva Pingpong Santa María del Olivar"),
            1,
            4,
            {},
            {}};
}

// Paints one design into an image that starts fully transparent, so an opaque pixel afterwards was
// painted by the canvas. A null `motion` picks the overload for a board at rest; otherwise the
// counts are drawn at the moment that `motion` describes.
QImage render(GeneralLayoutMode layout, const GeneralScoreData &data, QSize size,
              const GeneralMotion *motion = nullptr)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const GeneralCanvas canvas(layout, data, size);
    if (motion)
        canvas.paint(painter, *motion);
    else
        canvas.paint(painter);
    return image;
}

// How many distinct colours a region holds, up to `enough`.
int colourCount(const QImage &image, const QRect &region, int enough = 64)
{
    // Looks at every third pixel in both directions and stops as soon as `enough` is reached. The
    // result is therefore a lower bound on the real number of colours, and it never exceeds
    // `enough`, however rich the picture is.
    QSet<QRgb> seen;
    const QRect area = region.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            seen.insert(image.pixel(x, y));
            if (seen.size() >= enough)
                return int(seen.size());
        }
    }
    return int(seen.size());
}

// A square around a point, `half` on each side.
QRect around(QPointF centre, double half)
{
    // toAlignedRect() grows outwards to whole pixels, so the square is never smaller than asked
    // for: a centre at 100.5 with a half of 10 spans 90.5 to 110.5 and becomes 90 to 111, 21
    // pixels wide.
    return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half).toAlignedRect();
}

// Where a design puts its two crests.
std::pair<QRect, QRect> crestRects(GeneralLayoutMode layout, const GeneralScoreData &data,
                                   QSize size)
{
    const GeneralCanvas::Colors c = GeneralCanvas::colors(layout);
    // Each design returns a layout type of its own, hence a generic lambda. It needs only
    // `crestSize` and a `crestCentre` on both sides; a design that renames one of them fails to
    // compile here.
    const auto rects = [](const auto &l) {
        const double half = l.crestSize / 2;
        return std::pair {around(l.left.crestCentre, half), around(l.right.crestCentre, half)};
    };
    switch (layout) {
    // Led leaves the switch for the return at the end, which also catches a value outside the
    // enum, so every path returns a pair. There is no default label, which lets the compiler warn
    // when a new design is added without a case.
    case GeneralLayoutMode::Led:
        break;
    case GeneralLayoutMode::Stadium:
        return rects(GeneralStadiumScoreboard(data, size, c.first).layout());
    case GeneralLayoutMode::Arena:
        return rects(GeneralArenaScoreboard(data, size, c.first, c.second).layout());
    case GeneralLayoutMode::Broadcast:
        return rects(GeneralBroadcastScoreboard(data, size, c.first, c.second).layout());
    case GeneralLayoutMode::Retro:
        return rects(GeneralRetroScoreboard(data, size, c.first, c.second).layout());
    }
    return rects(GeneralLEDScoreboard(data, size).layout());
}

// A model on a scratch settings file, written before the model reads it.
struct ModelScene
{
    explicit ModelScene(const QJsonObject &settings = {})
        : defaults(dir.filePath(QStringLiteral("settings.json")))
    {
        for (auto it = settings.begin(); it != settings.end(); ++it)
            defaults.setValue(it.key(), it.value());
        // Made in the body and not in the initialiser list, because the loop above has to store
        // the settings first. A model built earlier could read its starting values from a file
        // that does not hold them yet.
        model = std::make_unique<ScoreboardModel>(defaults, &clock);
    }

    // The order of these fields matters. `defaults` takes its path from `dir`, so `dir` has to be
    // built first; destruction runs in reverse, so the model goes before the settings and the
    // clock it was given, and the directory is removed last.
    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    std::unique_ptr<ScoreboardModel> model;
};

} // namespace

// The class has no fields, so nothing passes from one test to the next; what they have in common
// are the sample functions above. A test that needs a model or a clock makes its own.
class TestGeneralCanvas final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scoreDataFromTheModel_data()
    {
        // Column names and types have to match the QFETCH lines of the test exactly. They are
        // looked up by string, so a mismatch shows only when the test runs, not when it compiles.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("shownLeft");
        QTest::addColumn<QString>("shownRight");
        QTest::newRow("empty names") << ""
                                     << "" << false << "Local"
                                     << "Visitante";
        QTest::newRow("one empty") << "CD Sur"
                                   << "" << false << "CD Sur"
                                   << "Visitante";
        QTest::newRow("blanks kept") << "   "
                                     << "\t" << false << "   "
                                     << "\t";
        QTest::newRow("sides never swapped") << "CD Sur"
                                             << "AD Norte" << true << "CD Sur"
                                             << "AD Norte";
    }

    // The club names, counts and shields as the model holds them; only an empty name reads
    // as the side's label, and the match designs' mirroring plays no part.
    void scoreDataFromTheModel()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, swapped);
        QFETCH(QString, shownLeft);
        QFETCH(QString, shownRight);
        ModelScene scene;
        ScoreboardModel &model = *scene.model;
        model.setTeamNameLeft(left);
        model.setTeamNameRight(right);
        model.setMatchesWonLeft(3);
        model.setMatchesWonRight(1);
        model.setIsSwapped(swapped);
        // Only the left side gets a logo. The null check on the right then shows that the sides
        // are read separately and that a missing logo stays a null image.
        const QImage logo = shield(Qt::red, Qt::white, QSize(40, 40));
        model.setLeftLogo(logo);
        const GeneralScoreData data = GeneralScoreData::fromModel(model);
        QCOMPARE(data.leftTeam, shownLeft);
        QCOMPARE(data.rightTeam, shownRight);
        QCOMPARE(data.leftScore, int64_t(3));
        QCOMPARE(data.rightScore, int64_t(1));
        QCOMPARE(data.leftLogo, logo);
        QVERIFY(data.rightLogo.isNull());
    }

    void layoutModes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<GeneralLayoutMode>("read");
        QTest::newRow("led") << "led" << GeneralLayoutMode::Led;
        QTest::newRow("stadium") << "stadium" << GeneralLayoutMode::Stadium;
        QTest::newRow("arena") << "arena" << GeneralLayoutMode::Arena;
        QTest::newRow("broadcast") << "broadcast" << GeneralLayoutMode::Broadcast;
        QTest::newRow("retro") << "retro" << GeneralLayoutMode::Retro;
        QTest::newRow("upper case is no design") << "LED" << GeneralLayoutMode::Led;
        QTest::newRow("empty is no design") << "" << GeneralLayoutMode::Led;
    }

    // Only the five raw values name a design; the model falls back to led for anything else.
    void layoutModes()
    {
        QFETCH(QString, stored);
        QFETCH(GeneralLayoutMode, read);
        const auto parsed = generalLayoutModeFromRaw(stored);
        // Parsing has to succeed exactly when the stored text is the raw value of the expected
        // design. For "led" both sides are true; for "LED" the row expects Led, whose raw value is
        // "led", so both are false and the parser must return nothing.
        QCOMPARE(parsed.has_value(), rawValue(read) == stored);
        // The same text now takes the way through the settings file, where a string that did not
        // parse above has to end up as the fallback design.
        ModelScene scene({{QStringLiteral("generalLayoutMode"), stored}});
        QCOMPARE(scene.model->generalLayoutMode(), read);
    }

    void titles_data()
    {
        QTest::addColumn<GeneralLayoutMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("led") << GeneralLayoutMode::Led << "LED";
        QTest::newRow("stadium") << GeneralLayoutMode::Stadium << "Estadio";
        QTest::newRow("arena") << GeneralLayoutMode::Arena << "Pabellón";
        QTest::newRow("broadcast") << GeneralLayoutMode::Broadcast << "Videomarcador";
        QTest::newRow("retro") << GeneralLayoutMode::Retro << "Retro";
    }

    void titles()
    {
        QFETCH(GeneralLayoutMode, mode);
        QFETCH(QString, title);
        // The fetched local `title` hides the function of that name, so the call needs the leading
        // `::`.
        QCOMPARE(::title(mode), title);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // Two initials are the limit: Mesa and Sur would count as well, but the result stops after
        // Club and Tenis.
        QTest::newRow("short words skipped") << "Club Tenis de Mesa Sur"
                                             << "CT";
        QTest::newRow("capitals count") << "CD Sur"
                                        << "CS";
        QTest::newRow("only the long word") << "de la Vega"
                                            << "V";
        // Two small letters are too short to count when longer words are around, as "de" and "la"
        // show in the row above. Here nothing else is left, so the word is used after all and
        // gives A.
        QTest::newRow("no word counts: all do") << "ab"
                                                << "A";
        QTest::newRow("one word") << "ribera"
                                  << "R";
        QTest::newRow("digits count") << "3 Cantos"
                                      << "3C";
        // "ñ" as n and a combining tilde: the whole grapheme is the initial.
        QTest::newRow("decomposed letter")
            << QStringLiteral("n\u0303andu\u0301 FC") << QStringLiteral("N\u0303F");
        // Only spaces separate words. "Club\tNorte" is one word and gives C, then Sur gives S; a
        // split at the tab would give CN instead.
        QTest::newRow("tabs do not split") << "Club\tNorte Sur"
                                           << "CS";
        QTest::newRow("runs of spaces") << "  Club   Norte  "
                                        << "CN";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks") << "    "
                                << "";
        QTest::newRow("default left") << "Local"
                                      << "L";
        QTest::newRow("default right") << "Visitante"
                                       << "V";
    }

    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(crestInitials(name), initials);
    }

    void arenaMatchNumber_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("number");
        // The rows follow the matches won by both sides plus one, held at 7: 2–1 gives 4, 3–3
        // gives 7, and 4–3 would give 8 but stays at 7.
        QTest::newRow("0-0") << 0 << 0 << 1;
        QTest::newRow("2-1") << 2 << 1 << 4;
        QTest::newRow("3-3") << 3 << 3 << 7;
        QTest::newRow("4-3 after the decider") << 4 << 3 << 7;
        // The count as the program has it: a 4-0 encounter is over, its board still says 5.
        QTest::newRow("4-0") << 4 << 0 << 5;
        QTest::newRow("never above 7") << 9 << 9 << 7;
    }

    void arenaMatchNumber()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, number);
        QCOMPARE(GeneralArenaScoreboard::matchNumber(left, right), number);
    }

    void ledGrid_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QSize>("dots");
        // The pitch is 0.006 of the width, here 11.52. Dot centres start half a pitch in, at 5.76,
        // and have to lie before the far edge: the 167th is at 5.76 + 166 × 11.52 = 1918.08, and
        // one more would pass 1920. Down the height the 94th is at 1077.12, short of 1080. At 1280
        // × 720 everything shrinks in proportion, so the counts stay the same.
        QTest::newRow("1920x1080") << QSizeF(1920, 1080) << 11.52 << QSize(167, 94);
        QTest::newRow("1280x720") << QSizeF(1280, 720) << 7.68 << QSize(167, 94);
        // 0.006 W would be under 4: the pitch stays 4 and fewer dots fit.
        QTest::newRow("small preview") << QSizeF(320, 180) << 4.0 << QSize(80, 45);
        // With a pitch of 4 the first centre would be at 2, exactly on the edge of a strip 2 high,
        // and a centre on the edge does not count.
        QTest::newRow("an exact half pitch is too little") << QSizeF(320, 2) << 4.0 << QSize();
        QTest::newRow("under half a pitch high") << QSizeF(320, 1.9) << 4.0 << QSize();
        QTest::newRow("under half a pitch wide") << QSizeF(1.9, 180) << 4.0 << QSize();
    }

    // The stadium's grid: its pitch for the canvas and how many dots fit.
    void ledGrid()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, spacing);
        QFETCH(QSize, dots);
        QCOMPARE(GeneralStadiumScoreboard::gridSpacing(size), spacing);
        const QSize counts = LEDGrid::dotCounts(size, spacing);
        // A default QSize is −1 × −1 and invalid, which the rows use to say that no dots fit. The
        // grid itself has to answer 0 × 0, even when only one of the two directions is too small.
        QCOMPARE(counts, dots.isValid() ? dots : QSize(0, 0));
    }

    // The dots as drawn: 15,698 at 1920 × 1080, each centre on the grid, none past an edge;
    // nothing at all in a strip under half a pitch.
    void ledGridDrawn()
    {
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The inner block destroys the painter before the image is read, so painting has ended
            // by the time the pixels are checked.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            LEDGrid(11.52, Qt::white).paint(painter, QRectF(0, 0, 1920, 1080));
        }
        QCOMPARE(LEDGrid::dotCounts(QSizeF(1920, 1080), 11.52).width()
                     * LEDGrid::dotCounts(QSizeF(1920, 1080), 11.52).height(),
                 15698);
        // First and last dots lit at their centres, the gaps between them dark.
        QVERIFY(qRed(image.pixel(5, 5)) > 200);
        // The same centres as in the count rows: index 166 across is 1918.08 and index 93 down is
        // 1077.12, so pixel (1918, 1077) is tested. The dark pixel checked next, (11, 11), sits by
        // the corner at 11.52 where four grid cells meet, as far from their dots as a point can
        // be.
        QVERIFY(qRed(image.pixel(qRound(5.76 + 166 * 11.52), qRound(5.76 + 93 * 11.52))) > 200);
        QCOMPARE(qRed(image.pixel(11, 11)), 0);

        QImage strip(320, 1, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::black);
        {
            QPainter painter(&strip);
            LEDGrid(4, Qt::white).paint(painter, QRectF(0, 0, 320, 1.9));
        }
        // With a tolerance of 0, a share of exactly 1.0 means that not a single pixel changed from
        // black, not even by a faint antialiased edge.
        QCOMPARE(share(strip, strip.rect(), Qt::black, 0), 1.0);
    }

    void diagonalHalfOutline()
    {
        const QPainterPath path = diagonalHalf(QRectF(0, 0, 100, 50));
        const QPolygonF outline = path.toFillPolygon();
        // The fill polygon repeats its first point to close the outline, which is why four corners
        // give five points.
        const QPolygonF expected {QPointF(58, 0), QPointF(100, 0), QPointF(100, 50),
                                  QPointF(42, 50), QPointF(58, 0)};
        QCOMPARE(outline, expected);
        // The slant runs from 58 % at the top to 42 % at the bottom, through the centre.
        QVERIFY(path.contains(QPointF(60, 1)) && !path.contains(QPointF(56, 1)));
        // The slant moves 16 to the left over a height of 50. At y = 49 it stands at 58 − 16 × 49
        // / 50 = 42.32, between the two points tested; at y = 25 it stands at 50, the centre.
        QVERIFY(path.contains(QPointF(44, 49)) && !path.contains(QPointF(40, 49)));
        QVERIFY(path.contains(QPointF(51, 25)) && !path.contains(QPointF(49, 25)));
    }

    // The Parts' own numbers at 1920 × 1080.
    void measures()
    {
        const QSizeF size(fullHd);
        const GeneralScoreData data = withShields();
        const GeneralCanvas::Colors arena = GeneralCanvas::colors(GeneralLayoutMode::Arena);
        const GeneralCanvas::Colors retro = GeneralCanvas::colors(GeneralLayoutMode::Retro);
        const GeneralCanvas::Colors broadcast = GeneralCanvas::colors(GeneralLayoutMode::Broadcast);
        const GeneralCanvas::Colors stadium = GeneralCanvas::colors(GeneralLayoutMode::Stadium);
        QCOMPARE(GeneralStadiumScoreboard(data, size, stadium.first).layout().gridSpacing, 11.52);
        QCOMPARE(GeneralLEDScoreboard(data, size).layout().countFontSize, 576.0);
        // Both boards are centred on the canvas. This one leaves 76.8 at the left and right (76.8
        // + 1766.4 = 1843.2) and 108 at the top and bottom; the retro board has the same side
        // margins but 75.6 above and below. Qt compares these doubles with a small relative
        // tolerance, so rounding in the layout does no harm.
        QCOMPARE(GeneralArenaScoreboard(data, size, arena.first, arena.second).layout().board,
                 QRectF(76.8, 108, 1766.4, 864));
        QCOMPARE(GeneralRetroScoreboard(data, size, retro.first, retro.second).layout().board,
                 QRectF(76.8, 75.6, 1766.4, 928.8));
        QCOMPARE(GeneralBroadcastScoreboard(data, size, broadcast.first, broadcast.second)
                     .layout()
                     .countFontSize,
                 268.8);
    }

    // Long club names: one line in the LED, arena and retro designs (shrunk, then cut), up to
    // two in the stadium and broadcast designs; the broadcast box keeps its size.
    void longClubNames()
    {
        const QSizeF size(fullHd);
        const GeneralScoreData data = longNames();
        const GeneralScoreData brief = withShields();
        // A name fits when it keeps to its number of lines, is no wider than its column give or
        // take half a pixel of rounding, and was not shrunk below half size. The last condition
        // matters because any text would fit if it could shrink without limit.
        const auto fitsOn = [](const FittedText &name, double width, int lines) {
            return name.lines.size() <= lines && name.size.width() <= width + 0.5
                && name.scale >= 0.5;
        };
        const GeneralLEDLayout led = GeneralLEDScoreboard(data, size).layout();
        QVERIFY(fitsOn(led.left.name, led.columnWidth, 1));
        // Makes sure that the sample really is too long for the column. If it fitted untouched,
        // the check above would pass without the shrinking or cutting ever being used.
        QVERIFY(led.left.name.fit != FittedText::Fit::Full);

        const GeneralCanvas::Colors amber = GeneralCanvas::colors(GeneralLayoutMode::Stadium);
        const GeneralStadiumLayout stadium
            = GeneralStadiumScoreboard(data, size, amber.first).layout();
        QCOMPARE(stadium.left.name.lines.size(), 2);
        // The centre plus half the text width is the right end of the name. For the left team it
        // has to stay short of 960, the middle of the canvas, so that it cannot run into the other
        // half.
        QVERIFY(stadium.left.nameCentre.x() + stadium.left.name.size.width() / 2 < 960);
        QVERIFY(stadium.right.nameCentre.x() + stadium.right.name.size.width() / 2 <= 1920);
        // A name that fits on two lines at full size keeps its size.
        const GeneralStadiumLayout twoLines
            = GeneralStadiumScoreboard({QStringLiteral("Club Tenis Mesa Ribera"), {}, 0, 0, {}, {}},
                                       size, amber.first)
                  .layout();
        QCOMPARE(twoLines.left.name.lines.size(), 2);
        QCOMPARE(twoLines.left.name.scale, 1.0);

        const GeneralCanvas::Colors arenaColors = GeneralCanvas::colors(GeneralLayoutMode::Arena);
        const GeneralArenaLayout arena
            = GeneralArenaScoreboard(data, size, arenaColors.first, arenaColors.second).layout();
        QCOMPARE(arena.left.name.lines.size(), 1);
        // A strip one unit high and as wide as the text stands in for the name, so this tests that
        // it stays within the plate's left and right ends; the height of the text plays no part.
        QVERIFY(arena.leftPlate.contains(
            QRectF(arena.left.nameCentre - QPointF(arena.left.name.size.width() / 2, 0),
                   QSizeF(arena.left.name.size.width(), 1))));

        const GeneralCanvas::Colors retroColors = GeneralCanvas::colors(GeneralLayoutMode::Retro);
        const GeneralRetroLayout retro
            = GeneralRetroScoreboard(data, size, retroColors.first, retroColors.second).layout();
        QCOMPARE(retro.right.name.lines.size(), 1);
        QVERIFY(retro.right.nameCentre.x() + retro.right.name.size.width() / 2
                < retro.board.right());

        const GeneralCanvas::Colors tv = GeneralCanvas::colors(GeneralLayoutMode::Broadcast);
        const GeneralBroadcastLayout wide
            = GeneralBroadcastScoreboard(data, size, tv.first, tv.second).layout();
        const GeneralBroadcastLayout narrow
            = GeneralBroadcastScoreboard(brief, size, tv.first, tv.second).layout();
        QCOMPARE(wide.left.name.lines.size(), 2);
        // The same box for long and for short names shows that its size does not follow the text.
        // The name then has to end before the box begins.
        QCOMPARE(wide.box, narrow.box);
        QVERIFY(wide.left.nameCentre.x() + wide.left.name.size.width() / 2 <= wide.box.left());
    }

    void screenshots_data()
    {
        QTest::addColumn<GeneralLayoutMode>("layout");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QSize>("size");
        for (const GeneralLayoutMode layout : allGeneralLayoutModes) {
            for (const char *sample : {"empty-names", "shields", "long-names"}) {
                for (const QSize size : {fullHd, QSize(1280, 720)}) {
                    // addRow() builds the row name from a format, which lets the nested loops give
                    // each combination a name of its own. Every design gets six rows, from three
                    // samples at two sizes.
                    QTest::addRow("%s %s %dx%d", qPrintable(rawValue(layout)), sample, size.width(),
                                  size.height())
                        << layout << QString::fromLatin1(sample) << size;
                }
            }
        }
    }

    // Each design is kept as an artifact and is a real picture: opaque, many colours, the
    // crests on their sides (the red shield left, the green one right; the initials' white
    // plates without shields).
    void screenshots()
    {
        QFETCH(GeneralLayoutMode, layout);
        QFETCH(QString, sample);
        QFETCH(QSize, size);
        // Any sample name other than these two falls through to the empty names, so a new sample
        // in the rows needs a branch here too.
        const GeneralScoreData data = sample == QLatin1String("shields") ? withShields()
            : sample == QLatin1String("long-names")                      ? longNames()
                                                                         : emptyNames();
        const QImage image = render(layout, data, size);
        QVERIFY(!velmora::test::saveArtifact(image,
                                             QStringLiteral("general-%1-%2-%3x%4")
                                                 .arg(rawValue(layout), sample)
                                                 .arg(size.width())
                                                 .arg(size.height()))
                     .isEmpty());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1).alpha(), 255);
        // 64 is also where colourCount() stops by default. A higher demand here could never be met
        // unless the same number were passed to the function as its limit.
        QVERIFY(colourCount(image, image.rect()) >= 64);
    }

    void crestsOnTheirSides_data()
    {
        QTest::addColumn<GeneralLayoutMode>("layout");
        for (const GeneralLayoutMode layout : allGeneralLayoutModes)
            QTest::newRow(qPrintable(rawValue(layout))) << layout;
    }

    // The shields are drawn where their side is, and an initials plate shows without one.
    void crestsOnTheirSides()
    {
        QFETCH(GeneralLayoutMode, layout);
        const QSize size = fullHd;
        const QColor red(0xC6, 0x28, 0x28);
        const QColor green(0x1B, 0x5E, 0x20);
        const auto [left, right] = crestRects(layout, withShields(), size);
        const QImage shields = render(layout, withShields(), size);
        // The two kinds of check need each other. share() returns 0 for a rectangle outside the
        // picture, so the absence of the wrong colour proves something only because the right
        // colour has to fill more than a twentieth of the same rectangle.
        QVERIFY(share(shields, left, red, 10) > 0.05);
        QCOMPARE(share(shields, left, green, 10), 0.0);
        QVERIFY(share(shields, right, green, 10) > 0.05);
        QCOMPARE(share(shields, right, red, 10), 0.0);

        // Without shields the crests are plain plates with initials: no shield colour at all.
        const auto [plainLeft, plainRight] = crestRects(layout, emptyNames(), size);
        const QImage plain = render(layout, emptyNames(), size);
        // The shield colours are looked for in the same way as above, but with rectangles worked
        // out from the empty names, since the layout is made from the data it is given.
        for (const QRect &crest : {plainLeft, plainRight}) {
            QCOMPARE(share(plain, crest, red, 10), 0.0);
            QCOMPARE(share(plain, crest, green, 10), 0.0);
        }
    }

    // Facts of each design that hold on any machine: its fixed colours where it draws them.
    void designColours()
    {
        const QSize size = fullHd;
        const int w = size.width();
        const int h = size.height();
        const GeneralScoreData data = withShields();

        const GeneralLEDLayout led = GeneralLEDScoreboard(data, size).layout();
        const QImage ledImage = render(GeneralLayoutMode::Led, data, size);
        // The square reaches a tenth of the width to each side of the count, so it is 384 pixels
        // wide here. Digits leave much of it dark, hence a share of the area instead of a single
        // pixel, whose place would depend on the shape of the glyphs.
        QVERIFY(share(ledImage, around(led.leftCountCentre, 0.1 * w),
                      GeneralLEDScoreboard::ledRed(), 20)
                > 0.1);
        QVERIFY(near(ledImage.pixelColor(led.dash.center().toPoint()),
                     GeneralLEDScoreboard::ledRed(), 4));

        const QColor amber = GeneralCanvas::colors(GeneralLayoutMode::Stadium).first;
        const GeneralStadiumLayout stadium = GeneralStadiumScoreboard(data, size, amber).layout();
        const QImage stadiumImage = render(GeneralLayoutMode::Stadium, data, size);
        // The band's bottom line, lit digits in both boxes, the dark grid in the corner.
        QVERIFY(near(stadiumImage.pixelColor(w / 2, int(stadium.header.bottom()) - 1), amber, 4));
        QVERIFY(share(stadiumImage, stadium.leftBox.toRect(), amber, 30) > 0.05);
        QVERIFY(share(stadiumImage, stadium.rightBox.toRect(), amber, 30) > 0.05);
        // The tolerance of 14 around 5 accepts 0 to 19 in each channel: dark in any case, but with
        // room for the pattern.
        QVERIFY(near(stadiumImage.pixelColor(w - 10, h - 10), QColor(5, 5, 5), 14));

        const GeneralCanvas::Colors arenaColours = GeneralCanvas::colors(GeneralLayoutMode::Arena);
        const GeneralArenaLayout arena
            = GeneralArenaScoreboard(data, size, arenaColours.first, arenaColours.second).layout();
        const QImage arenaImage = render(GeneralLayoutMode::Arena, data, size);
        // Four pixels in from the left edge and halfway down. The offset is added to each plate's
        // own top left corner, so one value serves both.
        const QPoint plateEdge(4, int(arena.leftPlate.height() / 2));
        QVERIFY(near(arenaImage.pixelColor(arena.leftPlate.topLeft().toPoint() + plateEdge),
                     arenaColours.first, 3));
        QVERIFY(near(arenaImage.pixelColor(arena.rightPlate.topLeft().toPoint() + plateEdge),
                     arenaColours.second, 3));
        QVERIFY(share(arenaImage, arena.matchNumberBox.toRect(),
                      colorFromHex(QStringLiteral("#FFB000")), 30)
                > 0.02);

        const GeneralCanvas::Colors tv = GeneralCanvas::colors(GeneralLayoutMode::Broadcast);
        const GeneralBroadcastLayout broadcast
            = GeneralBroadcastScoreboard(data, size, tv.first, tv.second).layout();
        const QImage tvImage = render(GeneralLayoutMode::Broadcast, data, size);
        // Home behind the left edge, away behind the right edge; the slant's ends.
        QVERIFY(near(tvImage.pixelColor(1, 1), tv.first, 3));
        QVERIFY(near(tvImage.pixelColor(w - 2, 1), tv.second, 40));
        // Tells the sides apart by hue and not by an exact colour: red more than 40 above green
        // means away. This depends on the present pair of colours, so a change to them may call
        // for another rule.
        const auto isAway = [&](int x, int y) {
            const QColor pixel = tvImage.pixelColor(x, y);
            return pixel.red() > pixel.green() + 40;
        };
        // 0.58 × 1920 is cut to 1113, so pixels 1119 and 1107 are read near the top; at the bottom
        // 0.42 × 1920 gives 806, and 812 and 800 are read. These are the ends of the slant that
        // diagonalHalfOutline() checks, and six pixels to each side keep clear of the blended
        // edge.
        QVERIFY(isAway(int(0.58 * w) + 6, 2) && !isAway(int(0.58 * w) - 6, 2));
        QVERIFY(isAway(int(0.42 * w) + 6, h - 3) && !isAway(int(0.42 * w) - 6, h - 3));
        QVERIFY(near(tvImage.pixelColor(broadcast.box.topLeft().toPoint() + QPoint(40, 40)),
                     Qt::white, 2));

        const GeneralCanvas::Colors retroColours = GeneralCanvas::colors(GeneralLayoutMode::Retro);
        const GeneralRetroLayout retro
            = GeneralRetroScoreboard(data, size, retroColours.first, retroColours.second).layout();
        const QImage retroImage = render(GeneralLayoutMode::Retro, data, size);
        QVERIFY(near(retroImage.pixelColor(retro.board.topLeft().toPoint() + QPoint(12, 40)),
                     retroColours.first, 3));
        QVERIFY(near(retroImage.pixelColor(retro.leftCard.topLeft().toPoint() + QPoint(8, 8)),
                     Qt::white, 8));
    }

    // A count that changes rolls on its spring and comes to rest; only its own part of the
    // canvas moves.
    void countsRoll()
    {
        ManualClock clock;
        GeneralAnimator animator(clock);
        GeneralScoreData data = withShields();
        // The first data only sets the starting counts, so nothing may roll yet. The roll comes
        // from the second call, which finds a right score of 3 where it had 2.
        animator.setData(data);
        QVERIFY(!animator.isAnimating());
        data.rightScore = 3;
        animator.setData(data);
        QVERIFY(animator.isAnimating());
        clock.advanceBy(100ms);
        // The clock moves only when told to, so this one snapshot, 100 ms into the roll, serves
        // every design in the loop.
        const GeneralMotion moving = animator.motion();
        QVERIFY(!moving.left.isMoving());
        QVERIFY(moving.right.isMoving());
        QCOMPARE(moving.right.from, int64_t(2));
        QCOMPARE(moving.right.to, int64_t(3));

        for (const GeneralLayoutMode layout : allGeneralLayoutModes) {
            const GeneralCanvas canvas(layout, data, QSizeF(fullHd));
            const QRegion region = canvas.movingRegion(moving);
            QVERIFY2(!region.isEmpty(), qPrintable(rawValue(layout)));
            // Drawn mid-roll it differs from the picture at rest only inside that region.
            const QImage rolling = render(layout, data, fullHd, &moving);
            const QImage still = render(layout, data, fullHd);
            // Without this check the comparison further down could pass for a canvas that ignores
            // the motion, as two equal pictures also agree outside the region.
            QVERIFY(rolling != still);
            const QRect bounds = region.boundingRect();
            QImage outside = rolling;
            QImage outsideStill = still;
            // Both copies are blacked out over the same bounding rectangle, so what is left to
            // compare is everything beyond it. Writing to a copy detaches it from `rolling` and
            // `still`, and the temporary painter ends with its statement, before the images are
            // compared.
            QPainter(&outside).fillRect(bounds, Qt::black);
            QPainter(&outsideStill).fillRect(bounds, Qt::black);
            QVERIFY2(outside == outsideStill, qPrintable(rawValue(layout)));
        }

        // The settle time is turned from seconds into whole milliseconds. Rounding may go down, so
        // one more is added to land past the end; the 100 ms already gone come on top.
        clock.advanceBy(std::chrono::milliseconds(
            qRound(GeneralAnimator::scoreSpring.settleTime() * 1000) + 1));
        QVERIFY(!animator.isAnimating());
        QVERIFY(!animator.motion().right.isMoving());
    }
};

// Supplies the program's entry point for this class. The moc include after it is needed because a
// class with Q_OBJECT is defined in this source file, so its generated code has to be compiled
// along with it.
VELMORA_TEST_MAIN(TestGeneralCanvas)
#include "tst_generalcanvas.moc"
