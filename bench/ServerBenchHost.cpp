/*
 * Runs one of three modes chosen on the command line: print a free port, play the crowd as a
 * client, or serve canned documents while counting the work done. Both long modes hang timers on
 * the Qt event loop, run it until the time is up, and print their figures only after it ends. When
 * serving, the providers are set before the server starts, the caller's hook runs once it listens,
 * and SIGTERM merely sets a flag that a timer turns into a normal quit, so the closing figures
 * still come out.
 */
#include "ServerBenchHost.h"

#include "BenchCrowd.h"

#include "server/LocalCommandServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// Written by the signal handler and read by the timer in quitOnTerm(); this is the type C++ lets a
// handler write to without a data race.
volatile std::sig_atomic_t stopRequested = 0;

// Ends the event loop soon after SIGTERM, so that the counts are still printed.
void quitOnTerm(QCoreApplication &app)
{
    // The handler does nothing but set the flag, as QCoreApplication::quit() is not something a
    // signal handler may call.
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    // Owned by the application, so it goes on polling after this function returns.
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    // A stop request is noticed within about 50 ms while the event loop is turning.
    poll->start(50);
}

// The most memory the process has held, in kilobytes.
long long peakMemoryKb()
{
    // A Linux file; where it can't be opened, or has no such line, the caller prints -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read whole, because files under /proc report a size of 0 and a loop that stops at the end of
    // the file could stop at once.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmHWM:   12345 kB", mid(6) drops the label, trimmed() the padding, and the first
        // word left is 12345.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Plays the crowd against the server on `port` for `seconds`, then prints how many of its
// connections were open on average.
int playCrowd(QCoreApplication &app, quint16 port, int seconds, int idle, int slowReaders)
{
    // Declared before the timer that refers to it, so the timer is destroyed first and can't fire
    // into a dead crowd.
    BenchCrowd crowd(port, idle, slowReaders);
    QElapsedTimer clock;
    // Starts near 0, and new slots have an opening time of 0, so the whole crowd is due from the
    // first turn, held back only by the limit per turn.
    clock.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &app, [&] { crowd.tick(clock.elapsed()); });
    // At up to 40 openings per turn, a 10 ms turn lets at most about 4,000 connections a second
    // start.
    ticks.start(10);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    // Blocks until the timer above quits the loop; the crowd is still alive afterwards, so its
    // averages can be read.
    const int status = app.exec();
    std::printf("crowd open on average: %.0f readers, %.0f idle; connections opened %lld\n",
                crowd.averageOpen(true), crowd.averageOpen(false), crowd.connectionsOpened());
    return status;
}

// The overlay's state document: 64 members in a fixed order, as the control panel builds it
// during a team encounter.
QString overlayState(int build)
{
    QString json;
    json.reserve(4096);
    // An empty `json` marks the first member, which opens the object; later ones begin with a
    // comma. `value` is pasted in as raw JSON, so strings have to go through text() first.
    const auto member = [&json](const char *key, const QString &value) {
        json.append(json.isEmpty() ? QStringLiteral("{\n  \"") : QStringLiteral(",\n  \""));
        json.append(QLatin1String(key)).append(QStringLiteral("\": ")).append(value);
    };
    // Adds quotes but escapes nothing: a value holding a quote, a backslash or a control character
    // would break the document.
    const auto text = [](const char *value) -> QString {
        return QStringLiteral("\"") + QString::fromUtf8(value) + QStringLiteral("\"");
    };
    member("teamLeft", text("Club Tenis de Mesa Ribera"));
    member("teamRight", text("Asociación Deportiva Olivar"));
    member("codeLeft", text("RIB"));
    member("codeRight", text("OLI"));
    member("nameLeft", text("Martínez Soler"));
    member("nameRight", text("Fernández Vidal"));
    // The one member that depends on `build`: it runs 7, 8, 9, 7 and so on, so two successive
    // builds never give the same body.
    member("pointsLeft", QString::number(7 + build % 3));
    member("pointsRight", QStringLiteral("9"));
    // The score members agree with each other: 11-7, 8-11 and 9-11 give one set to the left and
    // two to the right, and index 3, counted from 0, is the fourth set. Change them together.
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
    // Three finished matches won by abc, xyz and abc, in line with the 2 and 1 matches won above;
    // index 3, counted from 0, is the one after them.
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
    // Closes the object that the first member() call opened, so no member can be added after this.
    json.append(QStringLiteral("\n}"));
    return json;
}

} // namespace

int runServerBenchHost(QCoreApplication &app, const std::function<void()> &whileServing)
{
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
    // Qt prints an error and ends the process here when it meets an unknown option, so the code
    // below sees only known ones.
    parser.process(app);

    // Checked before the other modes, so it wins if several are given; --crowd comes next, and
    // serving is what remains.
    if (parser.isSet(freePortOption)) {
        QTcpServer probe;
        // Port 0 lets the system choose; the probe gives the port up when it is destroyed on
        // return.
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 1;
        std::printf("%u\n", unsigned(probe.serverPort()));
        return 0;
    }
    if (parser.isSet(crowdOption)) {
        return playCrowd(app, quint16(parser.value(portOption).toUInt()),
                         parser.value(secondsOption).toInt(), parser.value(idleOption).toInt(),
                         parser.value(slowReadersOption).toInt());
    }

    // Both counters are captured by reference in the server's callbacks, so they are declared
    // before the server and outlive it.
    int builds = 0;
    long long commands = 0;
    LocalCommandServer server;
    // The build number is passed before it is raised: the first document is build 0, with 7 points
    // on the left, and `builds` ends as the number of calls.
    server.setStateProvider([&builds] { return overlayState(builds++); });
    server.setSlidesProvider([] { return QStringLiteral("{\"files\": []}"); });
    server.setRemoteStateProvider([] { return QStringLiteral("{}"); });
    server.setCommandHandler([&commands](const QString &) { ++commands; });
    if (parser.isSet(dataFolderOption))
        server.setDataFolder(parser.value(dataFolderOption));

    // Written and closed before "listening" is printed, so a caller waiting for that line finds
    // the file complete.
    if (parser.isSet(stateFileOption)) {
        QFile file(parser.value(stateFileOption));
        if (!file.open(QIODevice::WriteOnly) || file.write(server.cachedStateBody()) < 0)
            return 1;
    }

    server.start(quint16(parser.value(portOption).toUInt()));
    // Checked before anything goes to standard output, so "listening" appears only for a server
    // that does listen.
    if (!server.isListening()) {
        std::fprintf(stderr, "cannot listen: %s\n",
                     qPrintable(server.failure() ? server.failure()->message : QString()));
        return 1;
    }
    // The process to stop, which a wrapper (xvfb-run) may hide from the caller.
    std::printf("pid %lld\n", static_cast<long long>(::getpid()));
    // Read back from the server, since the port asked for may have been 0.
    std::printf("listening %u\n", unsigned(server.listeningPort()));
    // Output to a pipe is held in a buffer, and a script waiting for these lines would otherwise
    // not see them until the program ends.
    std::fflush(stdout);
    // Calling an empty std::function throws, hence the test.
    if (whileServing)
        whileServing();

    // The run time counts from here, after the hook has returned, so timers the hook starts are
    // running already. A missing number reads as 0 and quits as soon as the loop begins.
    QTimer::singleShot(parser.value(secondsOption).toInt() * 1000, &app, &QCoreApplication::quit);
    quitOnTerm(app);
    const int status = app.exec();
    server.stop();
    std::printf("commands %lld\n", commands);
    std::printf("state builds %d\n", builds);
    // Covers the whole process, including whatever the caller holds beside the server.
    std::printf("peak memory %lld kB\n", peakMemoryKb());
    return status;
}
