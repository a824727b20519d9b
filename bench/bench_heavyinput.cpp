// "/state" latency from 127.0.0.1 while the operator picks heavy files: a 20000 × 20000 PNG as
// a design's background and as a slide (shown on the media screen), a 50 MB player CSV and a CSV
// line of 1,000,000 columns. The server runs on the GUI thread of a program that shows the
// scoreboard window, as in the hall; a client thread asks for "/state" every 10 ms throughout
// and prints the percentiles of each phase. Inputs are made in a scratch folder at run time.
// Target: p99 under 50 ms in every phase.
//
//   bench_heavyinput [--seconds-per-input N]   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include "Percentile.h"
#include "ServerBenchHost.h"

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindow.h"
#include "players/PlayerImportReader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void appendChunk(QFile &file, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    file.write(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    file.write(crc, 4);
}

// A real, fully decodable black RGB PNG of width × height, streamed row by row.
void writeHugePng(const QString &path, int width, int height)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromHex("89504e470d0a1a0a"));
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8;
    header[9] = 2;
    appendChunk(file, "IHDR", header);
    z_stream stream {};
    deflateInit(&stream, 9);
    const QByteArray row(1 + 3 * width, '\0');
    QByteArray out(1 << 20, '\0');
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            const int produced = int(out.size() - stream.avail_out);
            if (produced > 0)
                appendChunk(file, "IDAT", out.left(produced));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(file, "IEND", {});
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

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int perInput = 4;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--seconds-per-input")
            perInput = std::atoi(argv[i + 1]);
    }
    QTemporaryDir scratch;
    for (const char *name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        setenv(name, qPrintable(scratch.path()), 1);

    const QString png = QDir(scratch.path()).filePath(QStringLiteral("huge.png"));
    const QString csv = QDir(scratch.path()).filePath(QStringLiteral("players.csv"));
    const QString wide = QDir(scratch.path()).filePath(QStringLiteral("wide.csv"));
    std::fprintf(stderr, "making the inputs…\n");
    writeHugePng(png, 20000, 20000);
    writeBigCsv(csv, 50 * 1024 * 1024);
    {
        QFile file(wide);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("NOMBRE") + QByteArray(1'000'000, ';') + "\r\n");
    }

    const quint16 port = freePort();
    const QByteArray portText = QByteArray::number(port);
    const QByteArray secondsText = QByteArray::number(perInput * 5 + 2);
    std::vector<char *> hostArgs {argv[0], const_cast<char *>("--port"),
                                  const_cast<char *>(portText.constData()),
                                  const_cast<char *>("--seconds"),
                                  const_cast<char *>(secondsText.constData())};
    int hostArgc = int(hostArgs.size());
    QApplication app(hostArgc, hostArgs.data());

    UserDefaults defaults(QDir(scratch.path()).filePath(QStringLiteral("settings.json")));
    ScoreboardModel model(defaults);
    PanelFlow flow(model);
    flow.setAppMode(PanelFlow::AppMode::QuickMatch);
    ScoreEngine &engine = flow.engine();
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));
    ScoreboardWindow window(flow, model, engine);
    window.setGeometry(0, 0, 1920, 1080);
    window.show();

    // The phase each sample belongs to: 0 quiet, then one per input.
    const char *const phases[] = {"quiet", "20000x20000 PNG as background", "20000x20000 PNG as slide",
                                  "50 MB CSV", "1,000,000-column CSV line"};
    std::atomic<int> phase {0};
    std::atomic<bool> running {true};
    std::mutex lock;
    std::vector<std::vector<double>> samples(std::size(phases));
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
                const std::lock_guard guard(lock);
                samples[size_t(at)].push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    PlayerImportReader reader;
    const auto at = [&](int seconds, auto step) { QTimer::singleShot(seconds * 1000, &app, step); };
    const int status = runServerBenchHost(app, [&] {
        at(perInput, [&] {
            phase = 1;
            flow.setSelectedScoreboard(PanelFlow::ScoreboardType::Full);
            model.importBackgroundImageInBackground(png, model.tvLayoutMode(), &app, [](ImageDecodeError e) {
                std::fprintf(stderr, "background: %s\n", e == ImageDecodeError::TooLarge ? "refused as too large" : e == ImageDecodeError::None ? "taken" : "refused");
            });
        });
        at(perInput * 2, [&] {
            phase = 2;
            model.importSlidesInBackground({png}, &app, [](const ScoreboardModel::SlideImport &r) {
                std::fprintf(stderr, "slide: %d added, %lld too large\n", r.added, qlonglong(r.tooLarge.size()));
            });
            // The picture also goes on screen as the still image, as a drop on the panel does.
            model.setSelectedImagePath(png);
            model.setMediaMode(MediaMode::Imagen);
            flow.setSelectedScoreboard(PanelFlow::ScoreboardType::Image);
        });
        at(perInput * 3, [&] {
            phase = 3;
            reader.read(csv, {}, [](const PlayerImportReader::Outcome &o) {
                std::fprintf(stderr, "50 MB CSV: %s\n", std::holds_alternative<QString>(o) ? qPrintable(std::get<QString>(o)) : "read");
            });
        });
        at(perInput * 4, [&] {
            phase = 4;
            reader.read(wide, {}, [](const PlayerImportReader::Outcome &o) {
                std::fprintf(stderr, "wide CSV: %s\n", std::holds_alternative<QString>(o) ? qPrintable(std::get<QString>(o)) : "read");
            });
        });
    });
    running = false;
    client.join();
    std::printf("%-32s %8s %8s %8s %8s\n", "phase", "requests", "p50 ms", "p99 ms", "max ms");
    bool met = true;
    for (size_t i = 0; i < std::size(phases); ++i) {
        std::vector<double> &values = samples[i];
        if (values.empty())
            continue;
        const double p99 = percentile(values, 99);
        met = met && p99 < 50;
        std::printf("%-32s %8zu %8.2f %8.2f %8.2f\n", phases[i], values.size(), percentile(values, 50),
                    p99, *std::max_element(values.begin(), values.end()));
    }
    std::printf("target p99 < 50 ms in every phase: %s\n", met ? "met" : "MISSED");
    return status;
}
