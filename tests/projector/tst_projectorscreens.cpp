#include "ProjectorSamples.h"

#include "app/AppAppearance.h"
#include "app/HexColor.h"
#include "app/ManualClock.h"
#include "projector/ClassicScoreboard.h"
#include "projector/DigitalBackdrop.h"
#include "projector/ProjectorAnimator.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorMotion.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTimeoutOverlay.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace projectortest;

namespace {

struct Screen
{
    QString name;
    std::function<ProjectorData()> data;
    std::function<ProjectorTheme()> theme;
};

ProjectorData withAlert(ProjectorData data, ScorePointAlertKind kind, bool onLeft)
{
    data.pointAlert = ProjectorPointAlert {kind, onLeft};
    return data;
}

ProjectorData encounter()
{
    ProjectorData data = midSet();
    data.left.teamName = QStringLiteral("CTM Ribera");
    data.right.teamName = QStringLiteral("AD Olivar");
    data.left.matchesWon = 3;
    data.right.matchesWon = 2;
    data.left.logo = shield(QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xD5, 0x4F));
    data.right.logo = shield(QColor(0x1B, 0x5E, 0x20), Qt::white, QSize(400, 300));
    data.showMatchScore = true;
    return data;
}

ProjectorTheme builtInTheme(TVLayoutMode layout)
{
    return ProjectorTheme(layout, ScoreboardModel::builtInCustomization(layout));
}

// The states every design is shown in.
const std::vector<std::pair<const char *, std::function<ProjectorData()>>> &states()
{
    static const std::vector<std::pair<const char *, std::function<ProjectorData()>>> list {
        {"mid-set", midSet},
        {"pending-set",
         [] {
             ProjectorData data = midSet();
             data.left.points = 11;
             data.right.points = 8;
             return data;
         }},
        {"set-break",
         [] {
             ProjectorData data = midSet();
             data.left.points = 11;
             data.right.points = 8;
             data.left.setsWon = 2;
             data.left.isServing = false;
             data.left.partials.append(QStringLiteral("11"));
             data.left.rivalPartials.append(QStringLiteral("8"));
             data.right.partials.append(QStringLiteral("8"));
             data.right.rivalPartials.append(QStringLiteral("11"));
             return data;
         }},
        {"timeout",
         [] {
             ProjectorData data = midSet();
             data.timeoutOnLeft = true;
             data.timeoutSeconds = 42;
             data.left.timeoutUsed = true;
             return data;
         }},
        {"set-point", [] { return withAlert(midSet(), ScorePointAlertKind::Set, true); }},
        {"match-point",
         [] {
             ProjectorData data = midSet();
             data.left.points = 9;
             data.right.points = 10;
             data.right.setsWon = 2;
             return withAlert(data, ScorePointAlertKind::Match, false);
         }},
        {"encounter-point",
         [] { return withAlert(encounter(), ScorePointAlertKind::Encounter, true); }},
        {"long-names",
         [] {
             ProjectorData data = midSet();
             data.left.name = QStringLiteral("María de los Ángeles Fernández-Villaverde");
             data.right.name = QStringLiteral("Christopher Alexander Montgomery-Wellington");
             data.left.points = 10;
             data.right.points = 12;
             data.right.isServing = true;
             data.left.isServing = false;
             data.left.timeoutUsed = true;
             data.left.yellowCards = 3;
             data.left.redCard = true;
             return withAlert(data, ScorePointAlertKind::Set, false);
         }},
        {"encounter", encounter},
        {"mirrored", [] { return mirrored(midSet()); }},
    };
    return list;
}

const std::vector<Screen> &screens()
{
    static const std::vector<Screen> list = [] {
        std::vector<Screen> all;
        const std::pair<TVLayoutMode, const char *> designs[] = {
            {TVLayoutMode::Preset1, "classic"},
            {TVLayoutMode::Preset2, "digital"},
            {TVLayoutMode::Preset3, "broadcast"},
            {TVLayoutMode::Preset4, "worldcup"},
        };
        for (const auto &[layout, design] : designs) {
            for (const auto &[state, data] : states()) {
                all.push_back({QString::fromLatin1(design) + u'-' + QString::fromLatin1(state),
                               data, [layout = layout] { return builtInTheme(layout); }});
            }
        }
        all.push_back({QStringLiteral("classic-color-background"), midSet, [] {
                           TVThemeCustomization custom
                               = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1);
                           custom.backgroundMode = ProjectorBackgroundMode::Color;
                           custom.backgroundHex = QStringLiteral("#1D2A3A");
                           return ProjectorTheme(TVLayoutMode::Preset1, custom);
                       }});
        all.push_back({QStringLiteral("classic-image-background"), midSet, [] {
                           TVThemeCustomization custom
                               = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1);
                           custom.backgroundMode = ProjectorBackgroundMode::Image;
                           return ProjectorTheme(TVLayoutMode::Preset1, custom, hallPicture());
                       }});
        // A hundred is wider than the unlit "88" behind it.
        all.push_back({QStringLiteral("digital-hundred"),
                       [] {
                           ProjectorData data = midSet();
                           data.left.points = 100;
                           data.right.points = 99;
                           return data;
                       },
                       [] { return builtInTheme(TVLayoutMode::Preset2); }});
        return all;
    }();
    return list;
}

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                                std::abs(qGreen(left[x]) - qGreen(right[x])),
                                std::abs(qBlue(left[x]) - qBlue(right[x])),
                                std::abs(qAlpha(left[x]) - qAlpha(right[x]))});
        }
    }
    return largest;
}

// The average colour of a region.
QColor meanColor(const QImage &image, const QRect &region)
{
    const QRect area = region.intersected(image.rect());
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const qint64 count = std::max<qint64>(qint64(area.width()) * area.height(), 1);
    return QColor(int(red / count), int(green / count), int(blue / count));
}

QImage render(const ProjectorData &data, const ProjectorTheme &theme, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ProjectorCanvas(theme.layout, theme, data, size).paint(painter);
    return image;
}

// A scoreboard window as the hall sees it: its picture is kept between frames, and each frame
// after the first draws again only the region the canvas says has changed, at sixty frames a
// second, as the scoreboard view does.
struct KeptWindow
{
    KeptWindow(TVLayoutMode layout, QSize windowSize)
        : theme(builtInTheme(layout))
        , size(windowSize)
        , picture(windowSize, QImage::Format_RGB32)
        , animator(clock)
    {
        animator.setNumberSpring(ProjectorAnimator::numberSpringFor(layout));
    }

    // Shows `data` for `frames` frames; the first frame ever is drawn whole. After each frame
    // `check` (when given) looks at the picture.
    void show(const ProjectorData &data, int frames = 1,
              const std::function<void()> &check = nullptr)
    {
        for (int i = 0; i < frames; ++i) {
            if (last)
                clock.advanceBy(std::chrono::milliseconds(16));
            animator.setData(data);
            const ProjectorCanvas canvas(theme.layout, theme, data, size);
            motion = canvas.steppedMotion(animator.motion());
            const QRegion region = last ? canvas.changedRegion(motion, *last, lastMotion)
                                        : QRegion(QRect(QPoint(0, 0), size));
            if (!region.isEmpty()) {
                QPainter painter(&picture);
                painter.setClipRegion(region);
                canvas.paint(painter, motion);
                ++framesDrawn;
            }
            last.emplace(canvas);
            lastMotion = motion;
            lastData = data;
            if (check)
                check();
        }
    }

    // The same instant drawn whole.
    QImage whole() const
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        ProjectorCanvas(theme.layout, theme, lastData, size).paint(painter, motion);
        return image;
    }

    ProjectorTheme theme;
    QSize size;
    QImage picture;
    ManualClock clock;
    ProjectorAnimator animator;
    ProjectorMotion motion;
    ProjectorMotion lastMotion;
    ProjectorData lastData;
    std::optional<ProjectorCanvas> last;
    int framesDrawn = 0;
};

// The picture with colours no design uses elsewhere for its points, set counts, names and match
// counts, so the pixels of each can be told apart.
ProjectorTheme markedTheme(TVLayoutMode layout)
{
    TVThemeCustomization custom = ScoreboardModel::builtInCustomization(layout);
    custom.pointsHex = QStringLiteral("#FF00FF");
    custom.setsHex = QStringLiteral("#FF8000");
    custom.nameHex = QStringLiteral("#00FF00");
    custom.matchHex = QStringLiteral("#8000FF");
    return ProjectorTheme(layout, custom);
}

// The pixels of `image` inside `area` that belong to a number, a name or a card of a picture
// drawn with markedTheme().
int markedPixels(const QImage &image, const QRect &area)
{
    const QColor marks[] = {QColor(0xFF, 0x00, 0xFF), QColor(0xFF, 0x80, 0x00),
                            QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x00, 0xFF),
                            colorFromHex(QStringLiteral("#FACC15")),
                            colorFromHex(QStringLiteral("#EF4444")),
                            colorFromHex(QStringLiteral("#FBBF24"))};
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            for (const QColor &mark : marks) {
                if (near(pixel, mark, 6)) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// The states a point alert is shown in: a match point at 10–9, an encounter point with shields
// and match counts on show, a set point between two long names with cards.
ProjectorData alertState(const QString &state)
{
    if (state == QLatin1String("match-point")) {
        ProjectorData data = midSet();
        data.left.points = 10;
        data.right.points = 9;
        data.left.setsWon = 2;
        data.left.timeoutUsed = true;
        return withAlert(data, ScorePointAlertKind::Match, true);
    }
    if (state == QLatin1String("encounter-point")) {
        ProjectorData data = encounter();
        data.left.points = 8;
        data.right.points = 10;
        data.right.setsWon = 2;
        return withAlert(data, ScorePointAlertKind::Encounter, false);
    }
    ProjectorData data = midSet();
    data.left.name = QStringLiteral("María de los Ángeles Fernández-Villaverde");
    data.right.name = QStringLiteral("Christopher Alexander Montgomery-Wellington");
    data.left.points = 10;
    data.right.points = 11;
    data.left.yellowCards = 1;
    data.left.redCard = true;
    return withAlert(data, ScorePointAlertKind::Set, false);
}

} // namespace

class TestProjectorScreens final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenshots_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        for (int i = 0; i < int(screens().size()); ++i) {
            for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
                QTest::addRow("%s %dx%d", qPrintable(screens()[size_t(i)].name), size.width(),
                              size.height())
                    << i << size;
            }
        }
    }

    // Every screen is drawn, kept as an artifact, and is a real picture: no clear pixel. The
    // program's dark appearance gives the same picture as its light one, drawn again from
    // nothing kept: the projector's colours are its own. (Glyph edges drawn afresh may differ by
    // a few levels, as the font rasteriser's state differs; a colour taken from the appearance
    // would differ by far more.)
    void screenshots()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        const Screen &screen = screens()[size_t(index)];
        applyAppearance(AppAppearance::Light);
        const QImage image = render(screen.data(), screen.theme(), size);
        applyAppearance(AppAppearance::Dark);
        ProjectorPainting::clearCaches();
        const QImage dark = render(screen.data(), screen.theme(), size);
        applyAppearance(AppAppearance::System);
        QVERIFY(!velmora::test::saveArtifact(image,
                                             QStringLiteral("projector-%1-%2x%3")
                                                 .arg(screen.name)
                                                 .arg(size.width())
                                                 .arg(size.height()))
                     .isEmpty());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1).alpha(), 255);
        QVERIFY2(largestDifference(image, dark) <= 24,
                 qPrintable(QString::number(largestDifference(image, dark))));
    }

    void pictureFacts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("4:3") << QSize(1024, 768);
    }

    // Facts of the pictures that hold on any machine: fixed colours where the design fixes
    // them, which side a part is drawn on, what an overlay does to the picture under it.
    void pictureFacts()
    {
        QFETCH(QSize, size);
        const int w = size.width();
        const int h = size.height();
        const QImage plain = render(midSet(), classicTheme(), size);
        // Classic's built-in gradient runs from #18C4F5 at the top-left corner to #011C6B at
        // the bottom-right one, whatever the shape of the window.
        QVERIFY(near(plain.pixelColor(1, 1), colorFromHex(QStringLiteral("#18C4F5")), 8));
        QVERIFY(near(plain.pixelColor(w - 2, h - 2), colorFromHex(QStringLiteral("#011C6B")), 8));
        // Bands: the base colour at the flush end, the accent toward the slanted end.
        QVERIFY(near(plain.pixelColor(int(0.004 * w), int(0.19 * h)),
                     colorFromHex(QStringLiteral("#07110A")), 14));
        QVERIFY(near(plain.pixelColor(int(0.995 * w), int(0.81 * h)),
                     colorFromHex(QStringLiteral("#07110A")), 14));
        const QColor slanted = plain.pixelColor(int(0.93 * w), int(0.05 * h));
        QVERIFY(slanted.green() > 150 && slanted.red() < 90);
        // White points in the middle of each half.
        QVERIFY(share(plain, QRect(int(0.15 * w), int(0.35 * h), int(0.2 * w), int(0.3 * h)),
                      Qt::white, 10)
                > 0.15);

        // The yellow card is the right side's: below the right band's inner side, and on the
        // other diagonal when mirrored.
        const QRect topLeft(int(0.03 * w), int(0.22 * h), int(0.46 * w), int(0.08 * h));
        const QRect bottomRight(int(0.51 * w), int(0.70 * h), int(0.46 * w), int(0.08 * h));
        const QColor yellow = colorFromHex(QStringLiteral("#FACC15"));
        QVERIFY(share(plain, bottomRight, yellow, 16) > 0.005);
        QCOMPARE(share(plain, topLeft, yellow, 16), 0.0);
        const QImage swapped = render(mirrored(midSet()), classicTheme(), size);
        QVERIFY(share(swapped, topLeft, yellow, 16) > 0.005);
        QCOMPARE(share(swapped, bottomRight, yellow, 16), 0.0);

        // A timeout dims the whole picture and puts its amber bar in the middle.
        ProjectorData timeout = midSet();
        timeout.timeoutOnLeft = true;
        timeout.timeoutSeconds = 42;
        const QImage dimmed = render(timeout, classicTheme(), size);
        const QColor corner = plain.pixelColor(1, 1);
        const QColor dimCorner = dimmed.pixelColor(1, 1);
        QVERIFY(std::abs(dimCorner.blue() - corner.blue() * 0.45) < 4);
        QVERIFY(share(dimmed, QRect(int(0.3 * w), int(0.3 * h), int(0.4 * w), int(0.5 * h)),
                      colorFromHex(QStringLiteral("#FBBF24")), 12)
                > 0.002);

        // A badge: cyan where the design places it, off the middle where the numbers stand.
        const ProjectorData alert = withAlert(midSet(), ScorePointAlertKind::Set, true);
        const QImage badge = render(alert, classicTheme(), size);
        const QRect placed = ProjectorCanvas(TVLayoutMode::Preset1, classicTheme(), alert, size)
                                 .pointAlertBadge(*alert.pointAlert)
                                 .layout()
                                 .badge.toAlignedRect();
        QVERIFY(!placed.contains(QPoint(w / 2, h / 2)));
        QVERIFY(share(badge, placed, colorFromHex(QStringLiteral("#5EF2E4")), 12) > 0.01);
        QCOMPARE(share(plain, placed, colorFromHex(QStringLiteral("#5EF2E4")), 12), 0.0);
    }

    void badgeLeavesTheScoreClear_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QSize>("size");
        const char *designs[] = {"classic", "digital", "broadcast", "worldcup"};
        for (int layout = 0; layout < 4; ++layout) {
            for (const char *state : {"match-point", "encounter-point", "long-names"}) {
                for (const bool swapped : {false, true}) {
                    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1000, 563)}) {
                        QTest::addRow("%s %s%s %dx%d", designs[layout], state,
                                      swapped ? " mirrored" : "", size.width(), size.height())
                            << layout << QString::fromLatin1(state) << swapped << size;
                    }
                }
            }
        }
    }

    // The point-alert badge never stands over a digit of the points or set counts, a name or a
    // card, in any design or window, mirrored or not: under its rectangle the picture without
    // it has no pixel of them. Each picture is kept as an artifact.
    void badgeLeavesTheScoreClear()
    {
        QFETCH(int, layout);
        QFETCH(QString, state);
        QFETCH(bool, swapped);
        QFETCH(QSize, size);
        const TVLayoutMode mode = TVLayoutMode(layout);
        const ProjectorData data = swapped ? mirrored(alertState(state)) : alertState(state);
        ProjectorData without = data;
        without.pointAlert.reset();

        const ProjectorTheme marked = markedTheme(mode);
        const PointAlertBadgeLayout badge
            = ProjectorCanvas(mode, marked, data, size).pointAlertBadge(*data.pointAlert).layout();
        const QRect area = badge.badge.adjusted(-badge.borderWidth, -badge.borderWidth,
                                                badge.borderWidth, badge.borderWidth)
                               .toAlignedRect();
        const QImage shown = render(data, builtInTheme(mode), size);
        QVERIFY(!velmora::test::saveArtifact(shown,
                                             QStringLiteral("projector-badge-%1-%2%3-%4x%5")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                                          .section(u' ', 0, 0))
                                                 .arg(state)
                                                 .arg(swapped ? QStringLiteral("-mirrored")
                                                              : QString())
                                                 .arg(size.width())
                                                 .arg(size.height()))
                     .isEmpty());
        QVERIFY(QRect(QPoint(0, 0), size).contains(area));
        // Shrunk where a design leaves little room (Digital's columns most), it stays a badge the
        // hall can read.
        QVERIFY2(ProjectorFonts::logicalSize(badge.titleStyle.font) >= 0.011 * size.width(),
                 qPrintable(QString::number(ProjectorFonts::logicalSize(badge.titleStyle.font))));
        const QImage plain = render(without, marked, size);
        QVERIFY(markedPixels(plain, QRect(QPoint(0, 0), size)) > 1000);
        QCOMPARE(markedPixels(plain, area), 0);

        // The badge is on show where the canvas says: its cyan title is there.
        QVERIFY(share(shown, area, colorFromHex(QStringLiteral("#5EF2E4")), 24) > 0.02);
    }

    void alertOfAnotherWidth_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("swapped");
        const char *designs[] = {"classic", "digital", "broadcast", "worldcup"};
        for (int layout = 0; layout < 4; ++layout) {
            for (const bool swapped : {false, true}) {
                QTest::addRow("%s%s", designs[layout], swapped ? " mirrored" : "")
                    << layout << swapped;
            }
        }
    }

    // An encounter point that turns into a match point (a narrower badge) leaves nothing of the
    // wider badge behind: once the change has played, the kept picture is the picture drawn
    // whole.
    void alertOfAnotherWidth()
    {
        QFETCH(int, layout);
        QFETCH(bool, swapped);
        ProjectorData encounterPoint = withAlert(encounter(), ScorePointAlertKind::Encounter, true);
        encounterPoint.left.points = 10;
        encounterPoint.right.points = 4;
        ProjectorData matchPoint = encounterPoint;
        matchPoint.pointAlert->kind = ScorePointAlertKind::Match;
        if (swapped) {
            encounterPoint = mirrored(encounterPoint);
            matchPoint = mirrored(matchPoint);
        }
        KeptWindow window(TVLayoutMode(layout), QSize(1280, 720));
        window.show(encounterPoint, 40);
        window.show(matchPoint, 40);
        const QImage whole = window.whole();
        QVERIFY(!velmora::test::saveArtifact(window.picture,
                                             QStringLiteral("projector-alert-change-%1%2")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                                          .section(u' ', 0, 0))
                                                 .arg(swapped ? QStringLiteral("-mirrored")
                                                              : QString()))
                     .isEmpty());
        QCOMPARE(largestDifference(window.picture, whole), 0);
    }

    void keptPictureIsTheWholePicture_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("play");
        QTest::addColumn<bool>("swapped");
        const char *designs[] = {"classic", "digital", "broadcast", "worldcup"};
        for (int layout = 0; layout < 4; ++layout) {
            for (const char *play : {"rally", "timeout", "badge"}) {
                for (const bool swapped : {false, true}) {
                    QTest::addRow("%s %s%s", designs[layout], play, swapped ? " mirrored" : "")
                        << layout << QString::fromLatin1(play) << swapped;
                }
            }
        }
    }

    // A frame draws again only what changed, yet every picture is the one drawn whole at the same
    // instant, to the pixel: points rolling and the service ball moving, a timeout fading in, its
    // clock and bar running down and fading out, a badge fading in, pulsing, giving way to
    // another and fading out. When nothing moves, no frame draws anything.
    void keptPictureIsTheWholePicture()
    {
        QFETCH(int, layout);
        QFETCH(QString, play);
        QFETCH(bool, swapped);
        const auto side = [swapped](const ProjectorData &data) {
            return swapped ? mirrored(data) : data;
        };
        KeptWindow window(TVLayoutMode(layout), QSize(1280, 720));
        int frame = 0;
        int largest = 0;
        // Every fifth frame is compared with the picture drawn whole.
        const auto compare = [&] {
            if (++frame % 5 == 0)
                largest = std::max(largest, largestDifference(window.picture, window.whole()));
        };
        ProjectorData data = midSet();
        window.show(side(data), 1, compare);
        if (play == QLatin1String("rally")) {
            for (int point = 0; point < 4; ++point) {
                (point % 2 ? data.right : data.left).points += 1;
                data.left.isServing = point % 2 == 0;
                data.right.isServing = !data.left.isServing;
                window.show(side(data), 45, compare);
            }
        } else if (play == QLatin1String("timeout")) {
            data.timeoutOnLeft = true;
            data.left.timeoutUsed = true;
            for (int seconds = 60; seconds >= 57; --seconds) {
                data.timeoutSeconds = seconds;
                window.show(side(data), 62, compare);
            }
            data.timeoutOnLeft.reset();
            window.show(side(data), 30, compare);
        } else {
            data.left.points = 10;
            window.show(side(withAlert(data, ScorePointAlertKind::Set, true)), 90, compare);
            data.left.setsWon = 2;
            window.show(side(withAlert(data, ScorePointAlertKind::Match, true)), 45, compare);
            window.show(side(data), 30, compare);
        }
        QCOMPARE(largest, 0);
        QCOMPARE(largestDifference(window.picture, window.whole()), 0);

        // At rest, a frame draws nothing.
        const int drawn = window.framesDrawn;
        window.show(window.lastData, 30);
        QCOMPARE(window.framesDrawn, drawn);
    }

    void designFacts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("size");
        for (const int layout : {1, 2, 3}) {
            const char *name = layout == 1 ? "digital" : layout == 2 ? "broadcast" : "worldcup";
            QTest::addRow("%s 1920x1080", name) << layout << QSize(1920, 1080);
            QTest::addRow("%s 1280x720", name) << layout << QSize(1280, 720);
            QTest::addRow("%s 4:3", name) << layout << QSize(1024, 768);
        }
    }

    // Facts of each design's picture that hold on any machine: its own background, its fixed
    // colours, and the side a card is drawn on, swapped in the mirrored view.
    void designFacts()
    {
        QFETCH(int, layout);
        QFETCH(QSize, size);
        const double w = size.width();
        const double h = size.height();
        const ProjectorTheme theme = builtInTheme(TVLayoutMode(layout));
        const QImage plain = render(midSet(), theme, size);
        const QImage swapped = render(mirrored(midSet()), theme, size);
        const QColor yellow = colorFromHex(QStringLiteral("#FACC15"));
        const QColor blue = colorFromHex(QStringLiteral("#3A7BFF"));
        // Where the right side's card is, and where it goes when the sides change ends.
        QRect cardsHere;
        QRect cardsMirrored;
        switch (TVLayoutMode(layout)) {
        case TVLayoutMode::Preset2: {
            // The columns keep their frame colours; the card changes column.
            cardsHere = QRect(int(0.515 * w), int(0.8 * h), int(0.455 * w), int(0.15 * h));
            cardsMirrored = QRect(int(0.03 * w), int(0.8 * h), int(0.455 * w), int(0.15 * h));
            const QRect leftRim(int(0.02 * w), int(0.05 * h), int(0.03 * w), int(0.15 * h));
            QVERIFY(share(plain, leftRim, blue, 40) > 0.01);
            QCOMPARE(share(plain, leftRim, colorFromHex(QStringLiteral("#FF3B4E")), 40), 0.0);
            QVERIFY(share(swapped, leftRim, blue, 40) > 0.01);
            // The built-in picture fills the canvas over black, keeping its shape: a 4:3
            // canvas shows its middle, cut at the sides. The gap between the columns shows it.
            const QImage picture = digitalBackdrop();
            const double scale = std::max(w / picture.width(), h / picture.height());
            const QPointF offset((w - picture.width() * scale) / 2,
                                 (h - picture.height() * scale) / 2);
            const QRect gap(int(0.49 * w), int(0.35 * h), int(0.02 * w), int(0.3 * h));
            const QRect source
                = QRectF((QPointF(gap.topLeft()) - offset) / scale, QSizeF(gap.size()) / scale)
                      .toRect();
            QVERIFY(near(meanColor(plain, gap), meanColor(picture, source), 4));
            break;
        }
        case TVLayoutMode::Preset3: {
            // The upper bar is the left side's; both bars run from blue to red.
            cardsHere = QRect(int(0.03 * w), int(0.55 * h), int(0.3 * w), int(0.3 * h));
            cardsMirrored = QRect(int(0.03 * w), int(0.15 * h), int(0.3 * w), int(0.3 * h));
            for (const QImage *image : {&plain, &swapped}) {
                const QColor leftEnd = image->pixelColor(int(0.031 * w), int(0.3 * h));
                const QColor rightEnd = image->pixelColor(int(0.969 * w), int(0.3 * h));
                QVERIFY(leftEnd.blue() > leftEnd.red());
                QVERIFY(rightEnd.red() > rightEnd.blue());
            }
            // The fixed dark fill, glowing blue on the left and red on the right, each glow
            // 900 pixels out whatever the size: beyond both, the fill shows as it is.
            if (std::hypot(0.5 * w, 0.5 * h) > 900) {
                QVERIFY(near(plain.pixelColor(int(0.5 * w), 1),
                             colorFromHex(QStringLiteral("#05060C")), 2));
            }
            const QColor left = plain.pixelColor(1, int(0.5 * h));
            const QColor right = plain.pixelColor(int(w) - 2, int(0.5 * h));
            QVERIFY(left.blue() > left.red() + 20);
            QVERIFY(right.red() > right.blue() + 20);
            break;
        }
        default: {
            cardsHere = QRect(int(0.515 * w), int(0.77 * h), int(0.44 * w), int(0.2 * h));
            cardsMirrored = QRect(int(0.045 * w), int(0.77 * h), int(0.44 * w), int(0.2 * h));
            // Its background runs from the second accent at the top and bottom to the
            // background colour in the middle.
            QVERIFY(near(plain.pixelColor(int(0.5 * w), 1), colorFromHex(QStringLiteral("#041257")),
                         8));
            QVERIFY(near(plain.pixelColor(2, int(0.5 * h)), colorFromHex(QStringLiteral("#0A2FD6")),
                         8));
            // The white points, and the rule's light line.
            QVERIFY(share(plain, QRect(int(0.15 * w), int(0.3 * h), int(0.2 * w), int(0.3 * h)),
                          Qt::white, 10)
                    > 0.1);
            const QColor rule = plain.pixelColor(int(0.5 * w), int(0.72 * h));
            QVERIFY(rule.red() > 150 && rule.green() > 150);
            break;
        }
        }
        QVERIFY(share(plain, cardsHere, yellow, 16) > 0.001);
        QCOMPARE(share(plain, cardsMirrored, yellow, 16), 0.0);
        QVERIFY(share(swapped, cardsMirrored, yellow, 16) > 0.001);
        QCOMPARE(share(swapped, cardsHere, yellow, 16), 0.0);
    }

    void backgrounds()
    {
        const QSize size(1280, 720);
        const Screen *color = nullptr;
        const Screen *image = nullptr;
        for (const Screen &screen : screens()) {
            if (screen.name == QLatin1String("classic-color-background"))
                color = &screen;
            if (screen.name == QLatin1String("classic-image-background"))
                image = &screen;
        }
        QVERIFY(color && image);
        const QImage flat = render(color->data(), color->theme(), size);
        QCOMPARE(flat.pixelColor(1, 1), colorFromHex(QStringLiteral("#1D2A3A")));
        QCOMPARE(flat.pixelColor(1278, 718), colorFromHex(QStringLiteral("#1D2A3A")));
        // The picture fills the canvas (cut at top and bottom), not the built-in gradient.
        const QImage picture = render(image->data(), image->theme(), size);
        QVERIFY(near(picture.pixelColor(1, 1), QColor(0x2B, 0x1F, 0x4A), 14));
        QVERIFY(near(picture.pixelColor(1278, 718), QColor(0x3A, 0x2A, 0x1E), 6));
    }
};

VELMORA_TEST_MAIN(TestProjectorScreens)
#include "tst_projectorscreens.moc"
