// Frame times of the projector's match designs (Classic, Digital, Broadcast, World Cup) at
// 1920 × 1080, drawn into an image of the window's pixel format, on one core: plain frames,
// frames under the timeout overlay, frames with the point-alert badge, and frames at match point
// (10–9, the badge pulsing, nothing else moving). In the first three the data changes every
// frame (points roll on their springs, the timeout clock and bar run down, the badge pulses).
// Then each animation alone: a point a second ("roll") and the timeout running down ("countdn").
// Each run is timed twice: every frame drawn whole ("whole"), and as the scoreboard window draws
// it ("kept"): the picture is kept between frames and a frame draws again only the region that
// changed, nothing when nothing did; for those the share of the canvas a frame drew is printed
// too (median and largest).
//
//   bench_projector [--all-cores] [--whole | --kept] [frames per run, default 600]
// Pinned to one core (the first of the CPU mask it is started with) unless --all-cores: Qt's raster
// engine splits large blends over a thread pool of its own, which on one core only adds thread
// switches. --whole or --kept times only that way of drawing (for instruction counts under
// callgrind). Prints, for each run, the first frame with nothing kept (cold), then the median, p99
// and worst of the frames that follow. The target is a p99 under 8 ms; a miss makes the exit code
// non-zero only with VELMORA_BENCH_STRICT=1.
// Then the same for the team-encounter count in its five designs (a count rolling half of the
// time) and for the media screen's still image.

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "projector/GeneralCanvas.h"
#include "projector/ImageCache.h"
#include "projector/MediaPainting.h"
#include "projector/ProjectorAnimator.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorTheme.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

enum class Run { Plain, Timeout, Badge, MatchPoint, Roll, Countdown };

ProjectorData frameData(Run run, int frame)
{
    // One animation alone: a point a second, or the timeout running down by itself.
    if (run == Run::Roll)
        frame = frame / 60 * 6;
    const int clockFrame = frame;
    if (run == Run::MatchPoint || run == Run::Countdown)
        frame = 0;
    ProjectorData data;
    data.left.name = QStringLiteral("Lucía Fernández");
    data.right.name = QStringLiteral("Marta Gómez-Villaverde");
    // A point every six frames, alternating sides: some digit is always rolling.
    const int points = frame / 6;
    data.left.points = (points + 1) / 2 % 12;
    data.right.points = points / 2 % 12;
    data.left.setsWon = 1;
    data.right.setsWon = 2;
    data.left.isServing = (points / 2) % 2 == 0;
    data.right.isServing = !data.left.isServing;
    data.left.partials = {QStringLiteral("11"), QStringLiteral("8"), QStringLiteral("9")};
    data.left.rivalPartials = {QStringLiteral("7"), QStringLiteral("11"), QStringLiteral("11")};
    data.right.partials = data.left.rivalPartials;
    data.right.rivalPartials = data.left.partials;
    data.right.yellowCards = 1;
    data.left.timeoutUsed = run == Run::Timeout || run == Run::Countdown;
    data.showPartials = true;
    data.showMatchScore = true;
    data.left.matchesWon = 3;
    data.right.matchesWon = 2;
    if (run == Run::Timeout || run == Run::Countdown) {
        data.timeoutOnLeft = true;
        data.timeoutSeconds = 60 - (clockFrame / 60) % 61;
    }
    if (run == Run::Badge)
        data.pointAlert = ProjectorPointAlert {ScorePointAlertKind::Match, frame % 240 < 120};
    if (run == Run::MatchPoint) {
        data.left.points = 10;
        data.right.points = 9;
        data.left.setsWon = 2;
        data.pointAlert = ProjectorPointAlert {ScorePointAlertKind::Match, true};
    }
    return data;
}

struct Figures
{
    double cold = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
    // Kept frames: the share of the canvas drawn, median and largest, in percent.
    double areaMedian = -1;
    double areaWorst = -1;
};

// The share of the canvas `region` covers, in percent.
double areaShare(const QRegion &region, QSize size)
{
    double area = 0;
    for (const QRect &rect : region)
        area += double(rect.width()) * rect.height();
    return 100 * area / (double(size.width()) * size.height());
}

// The figures of `frames` frames after a cold first one; `frame` draws frame i and returns its
// milliseconds. The event loop turns once between two frames, untimed, as the scoreboard
// window's does: what a first frame leaves to the turns after it (the digits it did not show)
// is made there.
Figures timeFrames(const std::function<double(int)> &frame, int frames)
{
    Figures figures;
    figures.cold = frame(0);
    std::vector<double> times;
    times.reserve(size_t(frames));
    for (int i = 1; i <= frames; ++i) {
        QCoreApplication::processEvents();
        times.push_back(frame(i));
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.p99 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.99))];
    figures.worst = times.back();
    return figures;
}

// `kept`: as the scoreboard window draws, each frame drawing only what changed over the picture
// kept from the frame before.
Figures measure(TVLayoutMode layout, Run run, int frames, bool kept)
{
    const QSize size(1920, 1080);
    const ProjectorTheme theme(layout, ScoreboardModel::builtInCustomization(layout));
    // The window's backing store on an ordinary 24-bit screen.
    QImage image(size, QImage::Format_RGB32);
    ManualClock clock;
    ProjectorAnimator animator(clock);
    animator.setNumberSpring(ProjectorAnimator::numberSpringFor(layout));
    ProjectorPainting::clearCaches();
    std::optional<ProjectorCanvas> shown;
    ProjectorMotion shownMotion;
    std::vector<double> areas;

    const auto frame = [&](int index) {
        QElapsedTimer timer;
        timer.start();
        const ProjectorData data = frameData(run, index);
        animator.setData(data);
        const ProjectorCanvas canvas(theme.layout, theme, data, size);
        if (!kept) {
            QPainter painter(&image);
            canvas.paint(painter, animator.motion());
            painter.end();
            return double(timer.nsecsElapsed()) / 1e6;
        }
        const ProjectorMotion motion = canvas.steppedMotion(animator.motion());
        const QRegion region = shown ? canvas.changedRegion(motion, *shown, shownMotion)
                                     : QRegion(QRect(QPoint(0, 0), size));
        if (!region.isEmpty()) {
            QPainter painter(&image);
            painter.setClipRegion(region);
            canvas.paint(painter, motion);
        }
        shown.emplace(canvas);
        shownMotion = motion;
        if (index > 0)
            areas.push_back(areaShare(region, size));
        return double(timer.nsecsElapsed()) / 1e6;
    };
    Figures figures = timeFrames(
        [&](int index) {
            if (index > 0)
                clock.advanceBy(16ms);
            return frame(index);
        },
        frames);
    if (!areas.empty()) {
        std::sort(areas.begin(), areas.end());
        figures.areaMedian = areas[areas.size() / 2];
        figures.areaWorst = areas.back();
    }
    return figures;
}

// The team-encounter count in one design: a match is won every 30 frames, on alternate sides,
// so a count is rolling half of the time.
Figures measureGeneral(GeneralLayoutMode layout, int frames)
{
    const QSize size(1920, 1080);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    ManualClock clock;
    GeneralAnimator animator(clock);
    ProjectorPainting::clearCaches();
    const QImage logo = [] {
        QImage shield(400, 460, QImage::Format_ARGB32_Premultiplied);
        shield.fill(Qt::transparent);
        QPainter painter(&shield);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xC6, 0x28, 0x28));
        painter.drawRoundedRect(QRectF(20, 20, 360, 420), 60, 60);
        return shield;
    }();
    return timeFrames(
        [&](int index) {
            clock.advanceBy(16ms);
            QElapsedTimer timer;
            timer.start();
            const int won = index / 30;
            const GeneralScoreData data {QStringLiteral("CTM Ribera"),
                                         QStringLiteral("Club Deportivo Olivar"),
                                         (won + 1) / 2 % 5,
                                         won / 2 % 5,
                                         logo,
                                         {}};
            animator.setData(data);
            QPainter painter(&image);
            GeneralCanvas(layout, data, size).paint(painter, animator.motion());
            painter.end();
            return double(timer.nsecsElapsed()) / 1e6;
        },
        frames);
}

// The media screen's still image: a 12-megapixel photo, decoded once at the screen's size
// (the cold frame), then drawn from the shared cache.
Figures measureStillImage(int frames)
{
    const QSize size(1920, 1080);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 0, 3000);
        sky.setColorAt(0, QColor(0x2B, 0x1F, 0x4A));
        sky.setColorAt(1, QColor(0xC2, 0x5B, 0x2E));
        painter.fillRect(photo.rect(), sky);
        painter.end();
        photo.save(path, "JPG", 85);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    ProjectorPainting::clearCaches();
    sharedImageCache().clear();
    return timeFrames(
        [&](int) {
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&image);
            MediaPainting::paintStillImage(painter, QRectF(QPointF(0, 0), size), path, {},
                                           sharedImageCache());
            painter.end();
            return double(timer.nsecsElapsed()) / 1e6;
        },
        frames);
}

} // namespace

int main(int argc, char *argv[])
{
    bool allCores = false;
    bool whole = true;
    bool kept = true;
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all-cores") == 0)
            allCores = true;
        else if (std::strcmp(argv[i], "--whole") == 0)
            kept = false;
        else if (std::strcmp(argv[i], "--kept") == 0)
            whole = false;
        else
            frames = std::max(100, std::atoi(argv[i]));
    }
    int core = -1;
    if (!allCores) {
        // One core, as the scoreboard window has: the GUI thread. The first core of the mask
        // the benchmark was started with (taskset), so a core chosen away from the busy ones
        // is the one measured.
        cpu_set_t given;
        CPU_ZERO(&given);
        core = 0;
        if (sched_getaffinity(0, sizeof(given), &given) == 0) {
            while (core < CPU_SETSIZE && !CPU_ISSET(core, &given))
                ++core;
            if (core == CPU_SETSIZE)
                core = 0;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProjectorFonts::registerFonts();

    const QByteArray where = allCores
        ? QByteArray("all cores")
        : QByteArray("one core (CPU ") + QByteArray::number(core) + ')';
    std::printf("Match designs at 1920x1080 into an RGB32 image, %s, %d frames per run\n",
                where.constData(), frames);
    bool met = true;
    const struct
    {
        TVLayoutMode layout;
        const char *name;
    } designs[] = {{TVLayoutMode::Preset1, "classic"},
                   {TVLayoutMode::Preset2, "digital"},
                   {TVLayoutMode::Preset3, "broadcast"},
                   {TVLayoutMode::Preset4, "worldcup"}};
    const struct
    {
        Run run;
        const char *name;
    } runs[]
        = {{Run::Plain, "plain"},        {Run::Timeout, "timeout"}, {Run::Badge, "badge"},
           {Run::MatchPoint, "matchpt"}, {Run::Roll, "roll"},       {Run::Countdown, "countdn"}};
    for (const auto &[layout, design] : designs) {
        for (const auto &[run, name] : runs) {
            for (const bool keptFrames : {false, true}) {
                if ((keptFrames && !kept) || (!keptFrames && !whole))
                    continue;
                const Figures f = measure(layout, run, frames, keptFrames);
                std::printf("%-9s %-8s %-5s cold %7.2f ms  median %6.2f ms  p99 %6.2f ms  worst "
                            "%6.2f ms",
                            design, name, keptFrames ? "kept" : "whole", f.cold, f.median, f.p99,
                            f.worst);
                if (f.areaMedian >= 0)
                    std::printf("  drawn %5.1f %% (largest %5.1f %%)", f.areaMedian, f.areaWorst);
                std::printf("\n");
                met = met && f.p99 < 8.0;
            }
        }
    }
    // The team-encounter count in its five designs, and the media screen's still image, drawn
    // whole.
    if (whole) {
        for (const GeneralLayoutMode layout : allGeneralLayoutModes) {
            const Figures f = measureGeneral(layout, frames);
            std::printf("count %-9s cold %7.2f ms  median %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n",
                        qPrintable(rawValue(layout)), f.cold, f.median, f.p99, f.worst);
            met = met && f.p99 < 8.0;
        }
        {
            const Figures f = measureStillImage(frames);
            std::printf(
                "still image     cold %7.2f ms  median %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n",
                f.cold, f.median, f.p99, f.worst);
            met = met && f.p99 < 8.0;
        }
    }
    std::printf("Target: p99 under 8 ms per frame: %s\n", met ? "met" : "MISSED");
    return !met && qEnvironmentVariable("VELMORA_BENCH_STRICT") == QLatin1String("1") ? 1 : 0;
}
