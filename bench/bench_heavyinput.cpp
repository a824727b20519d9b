// "/state" latency from 127.0.0.1 while the operator picks heavy files: a 20000 × 20000 PNG (over
// the pixel limit) and a 5000 × 5000 one (under it) as a design's background and as a slide shown
// on the media screen, a 7745 × 7745 JPEG (just under the pixel limit, decoded at 3840 × 3840) as
// a background, a 50 MB player CSV, a CSV line of 1,000,000 columns, and a CSV at the
// reader's limits (20,000 players) read, previewed and imported through the player window. The
// server runs on the GUI thread of a program that shows the scoreboard window, as in the hall; a
// client thread asks for "/state" every 10 ms throughout and prints the percentiles of each
// phase, with the longest stall of the GUI thread seen in it. Then, on the control panel of a
// second model (nothing configured): opening the scoreboard window, "Mostrar miniaturas", a 5600
// × 5600 PNG shield read back on opening "Ajustes", the Multimedia sheet switched to "Vídeo" with
// a real clip and with a picture as the video, and the import preview of a CSV with one 1 MB
// quoted cell. With a stored database of 20,000 players (the most one CSV import takes): the
// start of a panel (its server answering) and "Jugadores" opened. The scoreboard window opened
// again with three 5600 × 5600 PNG logos and a 5600 × 5600 PNG background stored, and a 10000 ×
// 10000 PNG as the video with "Editar" opened. Last, one player of the 20,000 imported edited and
// saved in the player window, three times. Then, still with 20,000 stored players: the lineup
// picker opened three times and the pair selector three times on the panel, "Jugadores" opened
// a second and a third time in the run, "Jugadores" pressed 0.1, 0.4, 0.7 and 1.0 s after a
// start (its server answering) while the stored list may still be read, and "Exportar a CSV…"
// of the 20,000. Inputs are made in a scratch folder at run time.
// Target: p99 under 50 ms in every phase, and no GUI stall of 100 ms or more.
//
//   bench_heavyinput [--seconds-per-input N] [--players-only]
//       (offscreen unless QT_QPA_PLATFORM says otherwise; --players-only runs only the phases
//       of the player database: the others' time passes unmeasured)

#include "BenchPieces.h"
#include "Percentile.h"
#include "SamplePlayers.h"
#include "ServerBenchHost.h"
#include "ShownScoreboard.h"

#include "engine/DataFolder.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/ScoreboardWindowController.h"
#include "panel/SheetHost.h"
#include "players/PlayerCSV.h"
#include "players/PlayerFileChooser.h"
#include "players/PlayerImportReader.h"
#include "players/PlayerImportView.h"
#include "players/PlayerManagerView.h"
#include "players/PlayerStore.h"
#include "projector/ImageCache.h"
#include "server/LocalCommandServer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <zlib.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A real, fully decodable black RGB PNG of width × height.
void writeHugePng(const QString &path, int width, int height)
{
    BenchPieces::writeStreamedPng(path, {width, height, 8, 2}, {}, {}, 9);
}

// A small player list whose first player's name is one quoted cell of `cellBytes` characters.
void writeBigCellCsv(const QString &path, qint64 cellBytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("LIC.;NOMBRE;CLUB\r\n");
    file.write("1;\"" + QByteArray(cellBytes, 'a') + "\";Club Norte\r\n");
    for (int i = 2; i < 20; ++i)
        file.write(QByteArray::number(i) + ";Jugadora Numero " + QByteArray::number(i) + ";\r\n");
}

void writeBigCsv(const QString &path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("LIC.;NOMBRE;MARCADOR;CATEGORIA;SEXO;ESTATUS;CLUB\r\n");
    for (qint64 i = 0; file.size() < bytes; ++i) {
        file.write(QByteArray::number(100000 + i) + ";Jugadora Numero " + QByteArray::number(i)
                   + ";;Senior;F;DHF;Club Norte de la Costa\r\n");
    }
}

// Answers the player window's "open" with one file, as the operator would.
class PickedFile final : public PlayerFileChooser
{
public:
    explicit PickedFile(QString path, QString savedAs = {})
        : m_path(std::move(path))
        , m_savedAs(std::move(savedAs))
    { }
    void chooseFileToOpen(QWidget *, const QString &, const QString &, Chosen chosen) override
    {
        chosen(m_path);
    }
    void chooseFileToSave(QWidget *, const QString &, const QString &, Chosen chosen) override
    {
        if (!m_savedAs.isEmpty())
            chosen(m_savedAs);
    }

private:
    QString m_path;
    QString m_savedAs;
};

// The visible button of `root` whose accessible name starts with `prefix`.
QAbstractButton *buttonNamed(QWidget *root, const QString &prefix)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible()
            && (button->accessibleName().startsWith(prefix) || button->text().startsWith(prefix)))
            return button;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int perInput = 4;
    bool playersOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--seconds-per-input" && i + 1 < argc)
            perInput = std::atoi(argv[i + 1]);
        if (QByteArray(argv[i]) == "--players-only")
            playersOnly = true;
    }
    QTemporaryDir scratch;
    bench::useScratchHome(scratch.path());

    const QString png = QDir(scratch.path()).filePath(QStringLiteral("huge.png"));
    const QString csv = QDir(scratch.path()).filePath(QStringLiteral("players.csv"));
    const QString wide = QDir(scratch.path()).filePath(QStringLiteral("wide.csv"));
    const QString photo = QDir(scratch.path()).filePath(QStringLiteral("photo.png"));
    const QString club = QDir(scratch.path()).filePath(QStringLiteral("federation.csv"));
    const QString camera = QDir(scratch.path()).filePath(QStringLiteral("camera.jpg"));
    const QString shield = QDir(scratch.path()).filePath(QStringLiteral("shield.png"));
    const QString bigCell = QDir(scratch.path()).filePath(QStringLiteral("bigcell.csv"));
    const QString backdrop = QDir(scratch.path()).filePath(QStringLiteral("backdrop.png"));
    const QString poster = QDir(scratch.path()).filePath(QStringLiteral("poster.mp4"));
    const QString clip = QStringLiteral(VELMORA_BENCH_CLIP);
    std::fprintf(stderr, "making the inputs…\n");
    writeHugePng(png, 20000, 20000);
    writeHugePng(photo, 5000, 5000);
    writeHugePng(shield, 5600, 5600);
    writeHugePng(backdrop, 5600, 5600);
    // A picture under a video's name, as a wrong pick leaves it.
    writeHugePng(poster, 10000, 10000);
    {
        // The stored player database, at the most one CSV import takes, read at every start.
        const QString matches = DataFolder::appDataFolder() + QStringLiteral("/matches");
        QDir().mkpath(matches);
        QFile file(matches + QStringLiteral("/players.json"));
        file.open(QIODevice::WriteOnly);
        file.write(PlayerProfile::listToJsonBytes(bench::samplePlayers(PlayerCSV::mostRows)));
    }
    writeBigCellCsv(bigCell, 1024 * 1024);
    {
        // 59.99 megapixels: a JPEG decodes at display size, so it is taken.
        QImage picture(7745, 7745, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 7745, 7745);
        sky.setColorAt(0, QColor(20, 60, 140));
        sky.setColorAt(1, QColor(230, 200, 120));
        painter.fillRect(picture.rect(), sky);
        painter.end();
        QImageWriter writer(camera, "jpeg");
        writer.setQuality(85);
        writer.write(picture);
    }
    {
        QFile file(club);
        file.open(QIODevice::WriteOnly);
        file.write(PlayerCSV::csvText(bench::samplePlayers(PlayerCSV::mostRows)));
    }
    writeBigCsv(csv, 50 * 1024 * 1024);
    {
        QFile file(wide);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("NOMBRE") + QByteArray(1'000'000, ';') + "\r\n");
    }
    // On disk before anything is measured: the program's own settings writes wait for their
    // data to reach the disk, and would otherwise wait for these 80 MB of inputs too.
    ::sync();

    const quint16 port = BenchPieces::freePort();
    const QByteArray portText = QByteArray::number(port);
    // Twenty phases after a second of warm-up (the first frames, the server's first answers);
    // the second before a phase that changes screens is not counted either.
    const QByteArray secondsText = QByteArray::number(perInput * 31 + 2);
    std::vector<char *> hostArgs {
        argv[0], const_cast<char *>("--port"), const_cast<char *>(portText.constData()),
        const_cast<char *>("--seconds"), const_cast<char *>(secondsText.constData())};
    int hostArgc = int(hostArgs.size());
    QApplication app(hostArgc, hostArgs.data());

    bench::ShownScoreboard shown(scratch.path());
    ScoreboardModel &model = shown.model;
    PanelFlow &flow = shown.flow;
    shown.window.show();

    // The phase each sample belongs to: -1 warming up (not counted), 0 quiet, then one per input.
    const char *const phases[] = {"quiet",
                                  "20000x20000 PNG as background",
                                  "20000x20000 PNG as slide + still",
                                  "5000x5000 PNG as background",
                                  "5000x5000 PNG as slide + still",
                                  "7745x7745 JPEG as background",
                                  "50 MB CSV",
                                  "1,000,000-column CSV line",
                                  "20,000-player CSV imported",
                                  "panel: scoreboard window opened",
                                  "panel: Mostrar miniaturas",
                                  "panel: 5600 px shield, Ajustes",
                                  "panel: Video, clip.mp4",
                                  "panel: Video, a picture",
                                  "panel: Jugadores, 20,000 players",
                                  "panel: 1 MB-cell CSV preview",
                                  "start, 20,000 players",
                                  "panel: window, 3 logos + backdrop",
                                  "panel: 10000 px PNG video, Editar",
                                  "a player saved, 20,000 players",
                                  "panel: lineup picker, 1st",
                                  "panel: lineup picker, 2nd",
                                  "panel: lineup picker, 3rd",
                                  "panel: pair selector, 3 opens",
                                  "panel: Jugadores, 2nd",
                                  "panel: Jugadores, 3rd",
                                  "Jugadores 0.1 s after a start",
                                  "Jugadores 0.4 s after a start",
                                  "Jugadores 0.7 s after a start",
                                  "Jugadores 1.0 s after a start",
                                  "Exportar a CSV, 20,000 players"};
    constexpr int phaseCount = int(std::size(phases));
    std::atomic<int> phase {-1};
    std::atomic<bool> running {true};
    std::mutex lock;
    std::vector<std::vector<double>> samples(phaseCount);
    std::thread client([&] {
        while (running) {
            QTcpSocket socket;
            QElapsedTimer timer;
            timer.start();
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(5000)) {
                socket.write("GET /state HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
                while (socket.waitForReadyRead(5000))
                    socket.readAll();
                const int at = phase;
                if (at >= 0) {
                    const std::lock_guard guard(lock);
                    samples[size_t(at)].push_back(double(timer.nsecsElapsed()) / 1e6);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    // The longest time the GUI thread went without running a 2 ms timer, per phase: where a
    // latency comes from. Beside it, the processor time the GUI thread itself spent in that
    // longest gap: work done on it, as opposed to waiting for a processor that other threads
    // and programs hold.
    std::vector<double> stalls(phaseCount, 0);
    std::vector<double> stallWork(phaseCount, 0);
    QElapsedTimer sinceTick;
    sinceTick.start();
    double cpuAtTick = BenchPieces::threadCpuMs();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &app, [&] {
        const double gap = double(sinceTick.nsecsElapsed()) / 1e6;
        sinceTick.restart();
        const double cpu = BenchPieces::threadCpuMs();
        const double work = cpu - cpuAtTick;
        cpuAtTick = cpu;
        if (const int at = phase; at >= 0 && gap > stalls[size_t(at)]) {
            stalls[size_t(at)] = gap;
            stallWork[size_t(at)] = work;
        }
    });
    ticks.start(2);

    PlayerImportReader reader;
    if (playersOnly) {
        // The 20,000 players the skipped import would have brought.
        QDir().mkpath(QDir(scratch.path()).filePath(QStringLiteral("matches")));
        QFile file(QDir(scratch.path()).filePath(QStringLiteral("matches/players.json")));
        file.open(QIODevice::WriteOnly);
        file.write(PlayerProfile::listToJsonBytes(bench::samplePlayers(PlayerCSV::mostRows)));
    }
    PlayerStore players(QStringLiteral("players.json"), scratch.path());
    const QString exported = QDir(scratch.path()).filePath(QStringLiteral("exported.csv"));
    PlayerManagerView playerWindow(
        players, [] {}, std::make_unique<PickedFile>(club, exported));
    // The control panel of a program with nothing configured, its own settings and server.
    UserDefaults panelDefaults(QDir(scratch.path()).filePath(QStringLiteral("panel.json")));
    ScoreboardModel panelModel(panelDefaults);
    ContentView::Options panelOptions;
    panelOptions.playerFileChooser = [&bigCell] { return std::make_unique<PickedFile>(bigCell); };
    ContentView panel(panelModel, panelOptions);
    panel.flow().setServerPort(0);
    panel.setGeometry(0, 0, 920, 900);
    panel.show();
    panel.flow().startMode(PanelFlow::AppMode::QuickMatch);

    // The preview's import button, pressed as soon as the preview shows.
    QTimer pressImport;
    QObject::connect(&pressImport, &QTimer::timeout, &app, [&] {
        auto *preview = playerWindow.findChild<PlayerImportView *>();
        QAbstractButton *import
            = preview ? buttonNamed(preview, QStringLiteral("Importar ")) : nullptr;
        if (!import)
            return;
        pressImport.stop();
        QElapsedTimer merging;
        merging.start();
        import->click();
        std::fprintf(stderr, "20,000-player CSV: import pressed, %.1f ms on the GUI thread\n",
                     double(merging.nsecsElapsed()) / 1e6);
        QObject::connect(&players, &PlayerStore::playersChanged, &app, [&players] {
            std::fprintf(stderr, "20,000-player CSV: %lld players stored\n",
                         qlonglong(players.players().size()));
        });
    });

    // With --players-only, the phases of pictures, videos and CSV files are left out (their
    // time passes unmeasured): what the player database's windows cost, in a shorter read.
    const auto skipped = [&](int seconds) {
        const int slot = seconds / perInput;
        return playersOnly && slot >= 1 && slot <= 19 && slot != 14 && slot != 16 && slot != 19;
    };
    const auto at = [&](int seconds, auto step) {
        if (skipped(seconds))
            QTimer::singleShot(seconds * 1000, &app, [&] { phase = -1; });
        else
            QTimer::singleShot(seconds * 1000, &app, step);
    };
    const auto showPicked = [&](const QString &path) {
        model.importSlidesInBackground({path}, &app, [](const ScoreboardModel::SlideImport &r) {
            std::fprintf(stderr, "slide: %d added, %lld too large\n", r.added,
                         qlonglong(r.tooLarge.size()));
        });
        // The picture also goes on screen as the still image, as a drop on the panel does.
        model.setSelectedImagePath(path);
        model.setMediaMode(MediaMode::Imagen);
    };
    const auto asBackground = [&](const QString &path) {
        model.importBackgroundImageInBackground(
            path, model.tvLayoutMode(), &app, [](ImageDecodeError e) {
                std::fprintf(stderr, "background: %s\n",
                             e == ImageDecodeError::TooLarge   ? "refused as too large"
                                 : e == ImageDecodeError::None ? "taken"
                                                               : "refused");
            });
    };
    const auto readCsv = [&](const QString &path, const char *name) {
        reader.read(path, {}, [name](const PlayerImportReader::Outcome &o) {
            std::fprintf(stderr, "%s: %s\n", name,
                         std::holds_alternative<QString>(o) ? qPrintable(std::get<QString>(o))
                                                            : "read");
        });
    };
    PanelFlow &panelFlow = panel.flow();
    // A second start on the same data folder, made during its phase.
    std::unique_ptr<UserDefaults> secondDefaults;
    std::unique_ptr<ScoreboardModel> secondModel;
    std::unique_ptr<PanelFlow> secondFlow;
    // The player window opened on a start's store.
    std::unique_ptr<PlayerManagerView> earlyWindow;
    const auto pressSegment = [&](const QString &title) {
        if (QDialog *sheet = panel.sheets().currentSheet()) {
            if (QAbstractButton *button = buttonNamed(sheet, title))
                button->click();
        }
    };
    const int status = runServerBenchHost(app, [&] {
        at(1, [&] { phase = 0; });
        at(1 + perInput, [&] {
            phase = 1;
            asBackground(png);
        });
        // The screen the picture shows on is chosen a second before its phase, outside the
        // figures: the cross-fade between two screens costs the GUI thread what it costs
        // whatever the input, and is not what is measured here.
        const auto switchTo = [&](int seconds, PanelFlow::ScoreboardType screen) {
            at(seconds, [&, screen] {
                phase = -1;
                flow.setSelectedScoreboard(screen);
            });
        };
        switchTo(perInput * 2, PanelFlow::ScoreboardType::Image);
        at(1 + perInput * 2, [&] {
            phase = 2;
            showPicked(png);
        });
        switchTo(perInput * 3, PanelFlow::ScoreboardType::Full);
        at(1 + perInput * 3, [&] {
            phase = 3;
            asBackground(photo);
        });
        switchTo(perInput * 4, PanelFlow::ScoreboardType::Image);
        at(1 + perInput * 4, [&] {
            phase = 4;
            showPicked(photo);
        });
        switchTo(perInput * 5, PanelFlow::ScoreboardType::Full);
        at(1 + perInput * 5, [&] {
            phase = 5;
            asBackground(camera);
        });
        at(1 + perInput * 6, [&] {
            phase = 6;
            readCsv(csv, "50 MB CSV");
        });
        at(1 + perInput * 7, [&] {
            phase = 7;
            readCsv(wide, "wide CSV");
        });
        at(1 + perInput * 8, [&] {
            phase = 8;
            playerWindow.show();
            for (QAction *action : playerWindow.excelMenu()->actions()) {
                if (action->text().startsWith(QStringLiteral("Importar desde CSV")))
                    action->trigger();
            }
            pressImport.start(10);
        });
        // The player window refuses to close by itself (its presenter closes it), which would
        // hold the application's quit back.
        at(perInput * 9, [&] {
            phase = -1;
            playerWindow.hide();
        });
        at(1 + perInput * 9, [&] {
            phase = 9;
            panel.scoreboardWindows().openScoreboardWindow();
        });
        at(perInput * 10, [&] { phase = -1; });
        at(1 + perInput * 10, [&] {
            phase = 10;
            panel.togglePreviewsAnimated();
            QTimer::singleShot(perInput * 1000 / 3, &app, [&] { panel.togglePreviewsAnimated(); });
            QTimer::singleShot(perInput * 2000 / 3, &app, [&] { panel.togglePreviewsAnimated(); });
        });
        at(perInput * 11, [&] {
            phase = -1;
            QDir().mkpath(DataFolder::appDataFolder() + QStringLiteral("/logos"));
            QFile::copy(shield,
                        DataFolder::appDataFolder() + QStringLiteral("/logos/leftTeamLogo.png"));
        });
        at(1 + perInput * 11, [&] {
            phase = 11;
            panelFlow.setShowOverlaySettings(true);
        });
        at(perInput * 12, [&] {
            phase = -1;
            panelFlow.setShowOverlaySettings(false);
            panelFlow.setSelectedScoreboard(PanelFlow::ScoreboardType::Image);
            panelModel.setVideoPath(clip);
            panelFlow.setShowMediaLibrary(true);
        });
        at(1 + perInput * 12, [&] {
            phase = 12;
            pressSegment(QStringLiteral("Vídeo"));
        });
        at(perInput * 13, [&] {
            phase = -1;
            pressSegment(QStringLiteral("Imagen fija"));
            panelModel.setVideoPath(photo);
        });
        at(1 + perInput * 13, [&] {
            phase = 13;
            pressSegment(QStringLiteral("Vídeo"));
        });
        at(perInput * 14, [&] {
            phase = -1;
            panelFlow.setShowMediaLibrary(false);
        });
        at(1 + perInput * 14, [&] {
            phase = 14;
            panelFlow.setShowPlayerManager(true);
        });
        at(perInput * 15, [&] { phase = -1; });
        at(1 + perInput * 15, [&] {
            phase = 15;
            if (auto *manager = qobject_cast<PlayerManagerView *>(panel.sheets().currentSheet())) {
                for (QAction *action : manager->excelMenu()->actions()) {
                    if (action->text().startsWith(QStringLiteral("Importar desde CSV")))
                        action->trigger();
                }
            }
        });
        // A second program's start on the same data: its server answers once the flow is made
        // and shown, the stored players read.
        at(perInput * 16, [&] {
            phase = -1;
            panelFlow.setShowPlayerManager(false);
        });
        at(1 + perInput * 16, [&] {
            phase = 16;
            QElapsedTimer starting;
            starting.start();
            secondDefaults = std::make_unique<UserDefaults>(
                QDir(scratch.path()).filePath(QStringLiteral("second.json")));
            secondModel = std::make_unique<ScoreboardModel>(*secondDefaults);
            secondFlow = std::make_unique<PanelFlow>(*secondModel);
            secondFlow->setServerPort(0);
            secondFlow->handleMainAppear();
            std::fprintf(stderr, "start with 20,000 players: serving after %.1f ms (port %d)\n",
                         double(starting.nsecsElapsed()) / 1e6,
                         int(secondFlow->commandServer().listeningPort()));
        });
        // Stored logos and background, read as the scoreboard window opens.
        at(perInput * 17, [&] {
            phase = -1;
            panel.scoreboardWindows().closeScoreboardWindow();
            const QString logos = DataFolder::appDataFolder() + QStringLiteral("/logos/");
            for (const char *name : {"leftTeamLogo.png", "rightTeamLogo.png", "eventLogo.png"}) {
                QFile::remove(logos + QLatin1String(name));
                QFile::copy(shield, logos + QLatin1String(name));
            }
            panelModel.importBackgroundImageInBackground(
                backdrop, panelModel.tvLayoutMode(), &app, [](ImageDecodeError e) {
                    std::fprintf(stderr, "panel background: %s\n",
                                 e == ImageDecodeError::None ? "taken" : "refused");
                });
        });
        // Read afresh as at a start: nothing decoded is kept, the window decodes the background
        // and the logos are read again as it opens. Two seconds after the import, which decodes
        // the background once itself.
        at(2 + perInput * 17, [&] {
            phase = 17;
            sharedImageCache().clear();
            panelModel.setTvBackgroundImages({});
            panelFlow.setSelectedScoreboard(PanelFlow::ScoreboardType::Full);
            panelModel.reloadLogos();
            panel.scoreboardWindows().openScoreboardWindow();
        });
        // A 10000 px picture as the video while the media screen shows it, then "Editar".
        at(perInput * 18, [&] {
            phase = -1;
            panelModel.setVideoPath(poster);
            panelModel.setMediaMode(MediaMode::Video);
            panelFlow.setSelectedScoreboard(PanelFlow::ScoreboardType::Image);
        });
        at(1 + perInput * 18, [&] {
            phase = 18;
            panelFlow.setShowMediaLibrary(true);
        });
        // One stored player edited in the player window, as the operator does it: a double
        // click on a row, a letter added to the full name, "Guardar cambios". Three times; the
        // form is opened outside the phase.
        at(perInput * 19, [&] {
            phase = -1;
            panelFlow.setShowMediaLibrary(false);
            playerWindow.show();
        });
        for (int save = 0; save < 3; ++save) {
            const int start = 1 + perInput * 19 + save * (perInput - 1) / 3;
            QTimer::singleShot(start * 1000 - 300, &app, [&, save] {
                phase = -1;
                QTableView *table = playerWindow.table();
                emit table->doubleClicked(table->model()->index(save, 0));
            });
            QTimer::singleShot(start * 1000, &app, [&] {
                phase = 19;
                QWidget *form = nullptr;
                for (QWidget *widget : QApplication::allWidgets()) {
                    if (widget->objectName() == u"playerForm" && widget->isVisible())
                        form = widget;
                }
                if (!form) {
                    std::fprintf(stderr, "player saved: no form\n");
                    return;
                }
                QLineEdit *fullName = form->findChildren<QLineEdit *>().value(0);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(fullName, &press);
                if (QAbstractButton *button = buttonNamed(form, QStringLiteral("Guardar cambios")))
                    button->click();
                else
                    std::fprintf(stderr, "player saved: no button\n");
            });
        }
        // With the 20,000 stored players: the lineup picker opened three times, then the pair
        // selector three times, on the team panel.
        const int after = perInput * 20;
        for (int open = 0; open < 3; ++open) {
            at(after + open * perInput, [&] {
                phase = -1;
                panelFlow.setSelectingSide(std::nullopt);
            });
            at(after + open * perInput + 1, [&, open] {
                phase = 20 + open;
                panelFlow.setSelectingSide(PanelFlow::Side::Left);
            });
        }
        at(after + 3 * perInput, [&] {
            phase = -1;
            panelFlow.setSelectingSide(std::nullopt);
        });
        for (int open = 0; open < 3; ++open) {
            const int start = (after + 3 * perInput + 1) * 1000 + open * (perInput - 1) * 1000 / 3;
            QTimer::singleShot(start - 200, &app, [&] { panelModel.setShowDoublesPairSelector(false); });
            QTimer::singleShot(start, &app, [&] {
                phase = 23;
                panelModel.setShowDoublesPairSelector(true);
            });
        }
        // "Jugadores" opened a second and a third time in this run (the first was above).
        for (int open = 0; open < 2; ++open) {
            at(after + (4 + open) * perInput, [&] {
                phase = -1;
                panelModel.setShowDoublesPairSelector(false);
                panelFlow.setShowPlayerManager(false);
            });
            at(after + (4 + open) * perInput + 1, [&, open] {
                phase = 24 + open;
                panelFlow.setShowPlayerManager(true);
            });
        }
        // "Jugadores" pressed soon after a start, while the stored players are still read: a
        // start (its server answering), then the player window on its store.
        const int delays[] = {100, 400, 700, 1000};
        for (int i = 0; i < 4; ++i) {
            const int start = (after + (6 + i) * perInput) * 1000;
            QTimer::singleShot(start, &app, [&] {
                phase = -1;
                panelFlow.setShowPlayerManager(false);
                earlyWindow.reset();
                secondFlow.reset();
                secondModel.reset();
                secondDefaults.reset();
                secondDefaults = std::make_unique<UserDefaults>(
                    QDir(scratch.path()).filePath(QStringLiteral("second.json")));
                secondModel = std::make_unique<ScoreboardModel>(*secondDefaults);
                secondFlow = std::make_unique<PanelFlow>(*secondModel);
                secondFlow->setServerPort(0);
                secondFlow->handleMainAppear();
            });
            QTimer::singleShot(start + delays[i], &app, [&, i] {
                phase = 26 + i;
                earlyWindow = std::make_unique<PlayerManagerView>(secondFlow->playerStore(),
                                                                  [] {});
                earlyWindow->show();
            });
            QTimer::singleShot(start + perInput * 1000 - 300, &app, [&] {
                phase = -1;
                earlyWindow.reset();
            });
        }
        // The 20,000 players exported from the player window.
        at(after + 10 * perInput + 1, [&] {
            phase = 30;
            for (QAction *action : playerWindow.excelMenu()->actions()) {
                if (action->text().startsWith(QStringLiteral("Exportar a CSV")))
                    action->trigger();
            }
        });
        // What could hold the application's quit back goes: the panel's sheets and windows.
        at(after + 11 * perInput, [&] {
            std::fprintf(stderr, "exported: %lld bytes\n", qlonglong(QFileInfo(exported).size()));
            phase = -1;
            for (QDialog *sheet : panel.findChildren<QDialog *>())
                sheet->hide();
            panel.scoreboardWindows().closeScoreboardWindow();
            panel.hide();
            for (QDialog *sheet : playerWindow.findChildren<QDialog *>())
                sheet->hide();
            playerWindow.hide();
        });
    });
    running = false;
    client.join();
    std::printf("%-34s %8s %8s %8s %8s %10s %9s\n", "phase", "requests", "p50 ms", "p99 ms",
                "max ms", "GUI stall", "its work");
    bool met = true;
    for (size_t i = 0; i < std::size(phases); ++i) {
        std::vector<double> &values = samples[i];
        if (values.empty())
            continue;
        const double p99 = percentile(values, 0.99);
        met = met && p99 < 50 && stalls[i] < 100;
        std::printf("%-34s %8zu %8.2f %8.2f %8.2f %10.1f %9.1f\n", phases[i], values.size(),
                    percentile(values, 0.5), p99, *std::max_element(values.begin(), values.end()),
                    stalls[i], stallWork[i]);
    }
    std::printf("target p99 < 50 ms and GUI stall < 100 ms in every phase: %s\n",
                met ? "met" : "MISSED");
    return status;
}
