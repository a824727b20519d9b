// The Multimedia window's slideshow list scrolled while its thumbnails are read: 50 stored slides
// of the largest pictures the program reads (5792 px 1-bit, palette, palette with alpha and
// 8-bit grey PNGs, a 4200 px palette PNG and a 4096 px 16-bit RGB PNG), on the control panel of
// a quick match with its miniatures shown. Each round opens "Editar" (Multimedia) with nothing
// decoded yet, clicks the list's first row 0.2 s later and presses Ctrl+End at once, then waits
// until every thumbnail is read (N rounds, 5 unless told); two more rounds then scroll the same
// list with them read. The panel's own server (on the GUI thread, as in the hall) is asked for
// "/state" every 10 ms from another thread throughout. Per round: the longest stall of the GUI
// thread (and its own processor time in it) and the longest gap between two "/state" answers,
// while the window opens and from the scroll until the thumbnails are read. Inputs are made in a
// scratch folder.
// Target: no GUI stall and no "/state" gap of 100 ms or more.
//
//   bench_medialist [--rounds N]
//       (offscreen unless QT_QPA_PLATFORM says otherwise; pin it, e.g. taskset -c 6,7)

#include "BenchPieces.h"
#include "ShownScoreboard.h"

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"
#include "projector/ImageCache.h"
#include "server/LocalCommandServer.h"
#include "settings/MediaLibraryView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct PngKind
{
    const char *name;
    int side;
    // PNG colour type and bits per sample.
    int colourType;
    int bitDepth;
    bool alphaPalette;
};

// A real, decodable square PNG of `kind`, streamed row by row. The rows carry diagonal stripes
// and a slow gradient, so the reader has real data to inflate and the palette real colours.
void writePng(const QString &path, const PngKind &kind)
{
    const int side = kind.side;
    const auto palette = [&kind](QFile &file) {
        if (kind.colourType != 3)
            return;
        const int entries = 1 << std::min(kind.bitDepth, 8);
        QByteArray colours;
        QByteArray alpha;
        for (int i = 0; i < entries; ++i) {
            colours.append(char(i * 255 / (entries - 1)));
            colours.append(char(200 - i * 150 / entries));
            colours.append(char((i * 97) & 0xff));
            alpha.append(char(255 - (i % 4) * 60));
        }
        BenchPieces::appendPngChunk(file, "PLTE", colours);
        if (kind.alphaPalette)
            BenchPieces::appendPngChunk(file, "tRNS", alpha);
    };
    const int channels = kind.colourType == 2 ? 3 : 1;
    const auto fillRow = [&kind, side, channels](int y, uchar *bytes) {
        switch (kind.bitDepth) {
        case 1:
            for (int x = 0; x < side; ++x) {
                if (((x + y) / 3) % 2)
                    bytes[x / 8] |= uchar(0x80 >> (x % 8));
                else
                    bytes[x / 8] &= uchar(~(0x80 >> (x % 8)));
            }
            break;
        case 8:
            for (int x = 0; x < side * channels; ++x)
                bytes[x] = uchar(((x + y) / 3) % 2 ? (x / 23 + y / 31) & 0xff : (x * y) & 0x3f);
            break;
        case 16:
            for (int x = 0; x < side * channels; ++x)
                qToBigEndian(quint16(((x + y) / 3) % 2 ? x * 11 + y * 5 : (x * y) & 0x3fff),
                             bytes + 2 * x);
            break;
        }
    };
    BenchPieces::writeStreamedPng(path, {side, side, kind.bitDepth, kind.colourType}, palette,
                                  fillRow, 1);
}

// What one stretch of a round saw.
struct Stretch
{
    double stall = 0;
    double stallWork = 0;
    double stateGap = 0;
    double stateLongest = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int coldRounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds" && i + 1 < argc)
            coldRounds = std::max(1, std::atoi(argv[i + 1]));
    }
    constexpr int warmRounds = 2;
    QTemporaryDir scratch;
    bench::useScratchHome(scratch.path());
    QApplication app(argc, argv);

    const PngKind kinds[] = {
        {"5792 px 1-bit", 5792, 3, 1, false},          {"5792 px palette", 5792, 3, 8, false},
        {"5792 px palette + alpha", 5792, 3, 8, true}, {"5792 px 8-bit grey", 5792, 0, 8, false},
        {"4200 px palette", 4200, 3, 8, false},        {"4096 px 16-bit RGB", 4096, 2, 16, false},
    };
    std::fprintf(stderr, "making the inputs…\n");
    QStringList made;
    for (const PngKind &kind : kinds) {
        const QString path
            = QDir(scratch.path()).filePath(QString::number(made.size()) + QStringLiteral(".png"));
        writePng(path, kind);
        made.append(path);
    }
    // Stored as the slide import stores a PNG: its bytes, under a new name in the slides folder.
    const QString slides = ScoreboardModel::slidesFolderURL();
    QStringList names;
    for (int i = 0; i < 50; ++i) {
        const QString name
            = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
        QFile::copy(made.at(i % made.size()), slides + u'/' + name);
        names.append(name);
    }

    UserDefaults defaults(QDir(scratch.path()).filePath(QStringLiteral("panel.json")));
    ScoreboardModel model(defaults);
    model.setSlideFiles(names);
    model.setMediaMode(MediaMode::Pase);
    const quint16 port = BenchPieces::freePort();
    ContentView panel(model);
    panel.flow().setServerPort(port);
    panel.setGeometry(0, 0, 920, 900);
    panel.show();
    panel.flow().startMode(PanelFlow::AppMode::QuickMatch);
    panel.togglePreviewsAnimated();

    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return double(clock.nsecsElapsed()) / 1e6; };

    // "/state" from another thread every 10 ms: when each answer came and how long it took.
    struct Answer
    {
        double end;
        double took;
    };
    std::atomic<bool> running {true};
    std::mutex lock;
    std::vector<Answer> answers;
    std::thread client([&] {
        while (running) {
            QTcpSocket socket;
            const double start = now();
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(5000)) {
                socket.write("GET /state HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
                while (socket.waitForReadyRead(5000))
                    socket.readAll();
                const double end = now();
                const std::lock_guard guard(lock);
                answers.push_back({end, end - start});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    // The GUI thread's gaps between two runs of a 2 ms timer, with its own processor time in
    // each: work done on it, as opposed to waiting for a processor.
    struct Gap
    {
        double end;
        double length;
        double work;
    };
    std::vector<Gap> gaps;
    double lastTick = now();
    double cpuAtTick = BenchPieces::threadCpuMs();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &app, [&] {
        const double at = now();
        const double cpu = BenchPieces::threadCpuMs();
        gaps.push_back({at, at - lastTick, cpu - cpuAtTick});
        lastTick = at;
        cpuAtTick = cpu;
    });
    ticks.start(2);

    const auto measure = [&](double from, double to) {
        Stretch stretch;
        for (const Gap &gap : gaps) {
            if (gap.end > from && gap.end - gap.length < to && gap.length > stretch.stall) {
                stretch.stall = gap.length;
                stretch.stallWork = gap.work;
            }
        }
        const std::lock_guard guard(lock);
        double previous = -1;
        for (const Answer &answer : answers) {
            if (answer.end > from && answer.end - answer.took < to)
                stretch.stateLongest = std::max(stretch.stateLongest, answer.took);
            if (previous >= 0 && answer.end > from && previous < to)
                stretch.stateGap = std::max(stretch.stateGap, answer.end - previous);
            previous = answer.end;
        }
        return stretch;
    };

    struct Round
    {
        bool cold;
        Stretch opening;
        Stretch scrolling;
        double readMs;
    };
    std::vector<Round> rounds;
    const int roundCount = coldRounds + warmRounds;
    std::function<void(int)> runRound;
    runRound = [&](int index) {
        if (index == roundCount) {
            running = false;
            app.quit();
            return;
        }
        const bool cold = index < coldRounds;
        // Nothing decoded is kept: the thumbnails are read afresh, as at the first opening.
        if (cold)
            sharedImageCache().clear();
        const double opened = now();
        panel.flow().setShowMediaLibrary(true);
        QTimer::singleShot(200, &app, [&, index, cold, opened] {
            auto *view = qobject_cast<MediaLibraryView *>(panel.sheets().currentSheet());
            if (!view) {
                std::fprintf(stderr, "no Multimedia window\n");
                running = false;
                app.quit();
                return;
            }
            QListWidget *list = view->slideList();
            const double scrolled = now();
            const QPoint first = list->visualItemRect(list->item(0)).center();
            QMouseEvent press(QEvent::MouseButtonPress, first, list->viewport()->mapToGlobal(first),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, first,
                                list->viewport()->mapToGlobal(first), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &release);
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::sendEvent(list, &end);
            // Until every thumbnail is read, then a little longer for the last ones to show.
            auto *poll = new QTimer(&app);
            QObject::connect(
                poll, &QTimer::timeout, &app, [&, poll, index, cold, opened, scrolled] {
                    if (sharedImageCache().pendingCount() > 0)
                        return;
                    poll->stop();
                    poll->deleteLater();
                    const double read = now();
                    QTimer::singleShot(300, &app, [&, index, cold, opened, scrolled, read] {
                        rounds.push_back({cold, measure(opened, scrolled), measure(scrolled, now()),
                                          read - opened});
                        panel.flow().setShowMediaLibrary(false);
                        QTimer::singleShot(1000, &app, [&, index] { runRound(index + 1); });
                    });
                });
            poll->start(20);
        });
    };
    // A second of warm-up: the panel's first frames and the server's first answers.
    QTimer::singleShot(1500, &app, [&] {
        if (panel.flow().commandServer().listeningPort() != port)
            std::fprintf(stderr, "the panel's server is not on port %d\n", int(port));
        runRound(0);
    });
    app.exec();
    running = false;
    client.join();

    std::printf("%-6s %-11s %9s %9s %9s %9s  %-11s %9s %9s %9s\n", "round", "thumbnails", "read ms",
                "open stall", "its work", "/state gap", "scroll:", "GUI stall", "its work",
                "/state gap");
    bool met = true;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Round &round = rounds[i];
        met = met && round.opening.stall < 100 && round.scrolling.stall < 100
            && round.opening.stateGap < 100 && round.scrolling.stateGap < 100;
        std::printf("%-6zu %-11s %9.0f %9.1f %9.1f %9.1f  %-11s %9.1f %9.1f %9.1f\n", i + 1,
                    round.cold ? "being read" : "read", round.readMs, round.opening.stall,
                    round.opening.stallWork, round.opening.stateGap, "", round.scrolling.stall,
                    round.scrolling.stallWork, round.scrolling.stateGap);
    }
    std::printf("target no GUI stall and no /state gap of 100 ms or more: %s\n",
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
