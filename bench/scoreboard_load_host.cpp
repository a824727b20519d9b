// The load benchmark's server (runServerBenchHost()) in a program that also shows the scoreboard
// window, full size (1920 × 1080) and animating, on the same GUI thread as the server: the score
// changes four times a second, so the numbers always roll, and set points bring the pulsing
// badge. bench/server_load.sh --scoreboard runs it. Settings and data go to a scratch folder.

#include "ServerBenchHost.h"
#include "ShownScoreboard.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    bench::useScratchHome(scratch.path());
    QApplication app(argc, argv);

    bench::ShownScoreboard shown(scratch.path());
    shown.flow.writeEnginePlayerNames(QStringLiteral("Lucía Fernández"),
                                      QStringLiteral("Marta Gómez"));
    ScoreEngine &engine = shown.engine;
    QTimer rally;
    int step = 0;
    QObject::connect(&rally, &QTimer::timeout, &app, [&engine, &step] {
        // Never a won set: the points climb to 10 each and start again.
        ScoreSessionState state = engine.state();
        state.currentMatch.pointsLeft = (step + 1) / 2 % 11;
        state.currentMatch.pointsRight = step / 2 % 11;
        engine.setState(state);
        ++step;
    });
    // Shown and animating for a while before the server listens: the load meets the window as
    // the hall sees it during a match, not its first frames.
    shown.window.show();
    rally.start(250);
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    return runServerBenchHost(app);
}
