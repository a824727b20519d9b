// Hosts LocalCommandServer for the load benchmark (bench/server_load.sh): a "/state" document of
// the overlay's real size and shape, and a command handler that counts what it runs.
//
//   velmora_server_bench_host --port N --seconds S [--state-file PATH] [--data-folder PATH]
//       serves for S seconds on port N (0 picks one), prints "listening <port>" once it listens,
//       writes the "/state" body to PATH (so another server can serve the very same bytes), and
//       prints "commands <count>" and its peak memory when it stops (after S seconds or on
//       SIGTERM). Slides are read from the "slides" folder of the data folder.
//   velmora_server_bench_host --crowd --port N --seconds S --idle I --slow-readers R
//       plays the other devices of a crowded network against the server on port N for S
//       seconds: R connections that ask for "/slide?n=big.png" and never read, then I that
//       send half a request, from addresses 127.0.0.10 onwards, at most 30 from each address. A
//       connection the server closes is opened again a second later. Prints how many were open
//       on average.
//   velmora_server_bench_host --free-port
//       prints a loopback port that nothing listens on.

#include "server/LocalCommandServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// The other devices of a crowded network, on bare non-blocking sockets.
class Crowd final
{
public:
    Crowd(quint16 port, int idle, int slowReaders)
        : m_port(port)
    {
        constexpr int perAddress = 30;
        int index = 0;
        const auto add = [&](int count, const QByteArray &request, bool slowReader) {
            for (int i = 0; i < count; ++i, ++index)
                m_slots.push_back(
                    {quint32((127u << 24) | (10u + index / perAddress)), request, slowReader});
        };
        // The readers come first, so that the server holds them rather than only idle ones.
        add(slowReaders, "GET /slide?n=big.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true);
        // A new address for the idle ones.
        index = (index + perAddress - 1) / perAddress * perAddress;
        add(idle, "GET /state HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: crowd\r\n", false);
    }

    ~Crowd()
    {
        for (Slot &slot : m_slots)
            closeSlot(slot, 0);
    }

    // One turn: notices what the server closed and opens again what is due, a few at a time so
    // that the crowd arrives as a stream rather than a burst.
    void tick(qint64 nowMs)
    {
        std::vector<pollfd> polled;
        std::vector<Slot *> owners;
        for (Slot &slot : m_slots) {
            if (slot.fd < 0)
                continue;
            polled.push_back({slot.fd, short(slot.sent ? POLLRDHUP : POLLOUT), 0});
            owners.push_back(&slot);
        }
        ::poll(polled.data(), polled.size(), 0);
        for (size_t i = 0; i < polled.size(); ++i) {
            Slot &slot = *owners[i];
            const short events = polled[i].revents;
            if (events & (POLLERR | POLLHUP | POLLRDHUP)) {
                closeSlot(slot, nowMs + 1000);
            } else if (!slot.sent && (events & POLLOUT)) {
                const ssize_t sent = ::send(slot.fd, slot.request.constData(),
                                            size_t(slot.request.size()), MSG_NOSIGNAL);
                if (sent != slot.request.size())
                    closeSlot(slot, nowMs + 1000);
                else
                    slot.sent = true;
            }
        }
        int opened = 0;
        for (Slot &slot : m_slots) {
            if (slot.fd < 0 && nowMs >= slot.openAtMs && opened < 40) {
                openSlot(slot);
                ++opened;
            }
        }
        for (const Slot &slot : m_slots)
            m_openSum[slot.slowReader] += slot.sent ? 1 : 0;
        ++m_ticks;
    }

    double averageOpen(bool slowReaders) const
    {
        return m_ticks ? double(m_openSum[slowReaders]) / m_ticks : 0;
    }
    long long connectionsOpened() const { return m_connectionsOpened; }

private:
    struct Slot
    {
        quint32 from;
        QByteArray request;
        bool slowReader;
        int fd = -1;
        bool sent = false;
        qint64 openAtMs = 0;
    };

    void openSlot(Slot &slot)
    {
        slot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (slot.fd < 0)
            return;
        ++m_connectionsOpened;
        if (slot.slowReader) {
            const int small = 4096;
            ::setsockopt(slot.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in local {};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(slot.from);
        sockaddr_in server {};
        server.sin_family = AF_INET;
        server.sin_port = htons(m_port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(slot.fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || (::connect(slot.fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0
                && errno != EINPROGRESS))
            closeSlot(slot, 0);
    }

    static void closeSlot(Slot &slot, qint64 openAtMs)
    {
        if (slot.fd >= 0)
            ::close(slot.fd);
        slot.fd = -1;
        slot.sent = false;
        slot.openAtMs = openAtMs;
    }

    quint16 m_port;
    std::vector<Slot> m_slots;
    // Open connections summed over the turns, idle ones and readers.
    long long m_openSum[2] = {0, 0};
    long long m_ticks = 0;
    long long m_connectionsOpened = 0;
};

volatile std::sig_atomic_t stopRequested = 0;

// Ends the event loop soon after SIGTERM, so that the counts are still printed.
void quitOnTerm(QCoreApplication &app)
{
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    poll->start(50);
}

// The most memory the process has held, in kilobytes.
long long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The overlay's state document: 64 members in a fixed order, as the control panel builds it
// during a team encounter.
QString overlayState(int build)
{
    QString json;
    json.reserve(4096);
    const auto member = [&json](const char *key, const QString &value) {
        json.append(json.isEmpty() ? QStringLiteral("{\n  \"") : QStringLiteral(",\n  \""));
        json.append(QLatin1String(key)).append(QStringLiteral("\": ")).append(value);
    };
    const auto text = [](const char *value) -> QString {
        return QStringLiteral("\"") + QString::fromUtf8(value) + QStringLiteral("\"");
    };
    member("teamLeft", text("Club Tenis de Mesa Ribera"));
    member("teamRight", text("Asociación Deportiva Olivar"));
    member("codeLeft", text("RIB"));
    member("codeRight", text("OLI"));
    member("nameLeft", text("Martínez Soler"));
    member("nameRight", text("Fernández Vidal"));
    member("pointsLeft", QString::number(7 + build % 3));
    member("pointsRight", QStringLiteral("9"));
    member("setsLeft", QStringLiteral("1"));
    member("setsRight", QStringLiteral("2"));
    member("setScoresLeft", QStringLiteral("[\"11\", \"8\", \"9\", \"\", \"\", \"\", \"\"]"));
    member("setScoresRight", QStringLiteral("[\"7\", \"11\", \"11\", \"\", \"\", \"\", \"\"]"));
    member("history", QStringLiteral("[[11,7], [8,11], [9,11]]"));
    member("currentSetIndex", QStringLiteral("3"));
    member("matchFormat", QStringLiteral("5"));
    member("pointsToWin", QStringLiteral("11"));
    member("service", text("left"));
    member("winner", text(""));
    member("state", text("inProgress"));
    member("pendingSet", QStringLiteral("null"));
    member("matchesWonLeft", QStringLiteral("2"));
    member("matchesWonRight", QStringLiteral("1"));
    member("isTeamEncounter", QStringLiteral("true"));
    member("isDoubles", QStringLiteral("false"));
    member("swapped", QStringLiteral("false"));
    member("intermedio", text("hidden"));
    member("setBreakSeconds", QStringLiteral("0"));
    member("showMatchScore", QStringLiteral("true"));
    member("overlayEnabled", QStringLiteral("true"));
    member("adVisible", QStringLiteral("false"));
    member("adCorner", text("bottomRight"));
    member("adBackground", QStringLiteral("80"));
    member("adCornerScale", QStringLiteral("100"));
    member("startScreenStyle", text("classic"));
    member("startScreenTitle", text("Liga Nacional — Jornada 7"));
    member("startScreenSubtitle", text("Pabellón Municipal de Deportes"));
    member("startScreenTime", text("18:30"));
    member("startScreenPhase", text("Fase regular"));
    member("startScreenAccent", text("#1E88E5"));
    member("startScreenShowLogo", QStringLiteral("true"));
    member("timeoutLeft", QStringLiteral("false"));
    member("timeoutRight", QStringLiteral("false"));
    member("timeoutSide", text(""));
    member("timeoutSecondsRemaining", QStringLiteral("60"));
    member("yellowCardsLeft", QStringLiteral("1"));
    member("yellowCardsRight", QStringLiteral("0"));
    member("redCardLeft", QStringLiteral("false"));
    member("redCardRight", QStringLiteral("false"));
    member("overlayColorMode", text("custom"));
    member("overlayBackground", text("#101820"));
    member("overlayInk", text("#F2F2F2"));
    member("overlayStyle", text("compact"));
    member("overlayBadgeMode", text("flag"));
    member("flagLeft", text("ES"));
    member("flagRight", text("PT"));
    member("shirtLeft", text("#C62828"));
    member("shirtRight", text("#2E7D32"));
    member("alertSide", text("right"));
    member("alertKind", text("set"));
    member("leftLetters", text("abc"));
    member("matchFinishPopupDismissed", QStringLiteral("false"));
    member("lastMatch",
           QStringLiteral("{\"left\": \"Gómez Ruiz\", \"right\": \"Santos Lopes\", \"setsLeft\": "
                          "3, \"setsRight\": 1, \"history\": [[11,8],[9,11],[11,6],[12,10]], "
                          "\"winner\": \"left\"}"));
    member("encounter",
           QStringLiteral(
               "{\"currentMatchIndex\": 3, \"matches\": [{\"abc\": \"A\", \"xyz\": \"Y\", "
               "\"abcName\": \"Gómez Ruiz\", \"xyzName\": \"Santos Lopes\", \"abcSets\": "
               "[11,9,11,12], \"xyzSets\": [8,11,6,10], \"winner\": \"abc\"}, {\"abc\": \"B\", "
               "\"xyz\": \"X\", \"abcName\": \"Pérez Ibáñez\", \"xyzName\": \"Costa Ferreira\", "
               "\"abcSets\": [7,11,8,9], \"xyzSets\": [11,9,11,11], \"winner\": \"xyz\"}, "
               "{\"abc\": \"C\", \"xyz\": \"Z\", \"abcName\": \"Navarro Gil\", \"xyzName\": "
               "\"Almeida Rocha\", \"abcSets\": [11,11,11], \"xyzSets\": [5,9,7], \"winner\": "
               "\"abc\"}]}"));
    json.append(QStringLiteral("\n}"));
    return json;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Run time."),
                                           QStringLiteral("seconds"), QStringLiteral("15"));
    const QCommandLineOption stateFileOption(QStringLiteral("state-file"),
                                             QStringLiteral("Where to write the state body."),
                                             QStringLiteral("path"));
    const QCommandLineOption freePortOption(QStringLiteral("free-port"),
                                            QStringLiteral("Print a free port and exit."));
    const QCommandLineOption dataFolderOption(QStringLiteral("data-folder"),
                                              QStringLiteral("Folder holding \"slides\"."),
                                              QStringLiteral("path"));
    const QCommandLineOption crowdOption(QStringLiteral("crowd"),
                                         QStringLiteral("Play the other devices."));
    const QCommandLineOption idleOption(QStringLiteral("idle"),
                                        QStringLiteral("Connections with half a request."),
                                        QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption slowReadersOption(QStringLiteral("slow-readers"),
                                               QStringLiteral("Readers that never read."),
                                               QStringLiteral("count"), QStringLiteral("0"));
    parser.addOptions({portOption, secondsOption, stateFileOption, freePortOption, dataFolderOption,
                       crowdOption, idleOption, slowReadersOption});
    parser.process(app);

    if (parser.isSet(freePortOption)) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 1;
        std::printf("%u\n", unsigned(probe.serverPort()));
        return 0;
    }

    if (parser.isSet(crowdOption)) {
        Crowd crowd(quint16(parser.value(portOption).toUInt()), parser.value(idleOption).toInt(),
                    parser.value(slowReadersOption).toInt());
        QElapsedTimer clock;
        clock.start();
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &app, [&] { crowd.tick(clock.elapsed()); });
        ticks.start(10);
        QTimer::singleShot(parser.value(secondsOption).toInt() * 1000, &app,
                           &QCoreApplication::quit);
        const int status = app.exec();
        std::printf("crowd open on average: %.0f readers, %.0f idle; connections opened %lld\n",
                    crowd.averageOpen(true), crowd.averageOpen(false), crowd.connectionsOpened());
        return status;
    }

    int builds = 0;
    long long commands = 0;
    LocalCommandServer server;
    server.setStateProvider([&builds] { return overlayState(builds++); });
    server.setSlidesProvider([] { return QStringLiteral("{\"files\": []}"); });
    server.setRemoteStateProvider([] { return QStringLiteral("{}"); });
    server.setCommandHandler([&commands](const QString &) { ++commands; });
    if (parser.isSet(dataFolderOption))
        server.setDataFolder(parser.value(dataFolderOption));

    if (parser.isSet(stateFileOption)) {
        QFile file(parser.value(stateFileOption));
        if (!file.open(QIODevice::WriteOnly) || file.write(server.cachedStateBody()) < 0)
            return 1;
    }

    server.start(quint16(parser.value(portOption).toUInt()));
    if (!server.isListening()) {
        std::fprintf(stderr, "cannot listen: %s\n",
                     qPrintable(server.failure() ? server.failure()->message : QString()));
        return 1;
    }
    std::printf("listening %u\n", unsigned(server.listeningPort()));
    std::fflush(stdout);

    QTimer::singleShot(parser.value(secondsOption).toInt() * 1000, &app, &QCoreApplication::quit);
    quitOnTerm(app);
    const int status = app.exec();
    server.stop();
    std::printf("commands %lld\n", commands);
    std::printf("state builds %d\n", builds);
    std::printf("peak memory %lld kB\n", peakMemoryKb());
    return status;
}
