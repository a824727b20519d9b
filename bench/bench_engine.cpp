// Scores 10,000 points through ScoreEngine::apply, in memory and with the session written after
// every command, and compares the written run with bare atomic writes of the same bytes.

#include "engine/AtomicFile.h"
#include "engine/ScoreEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int pointsToScore = 10000;

struct Run
{
    qint64 nanoseconds = 0;
    int commands = 0;
    double perCommandMicros() const { return nanoseconds / 1000.0 / commands; }
};

// The next command of the run: points go to the left side twice for every point of the right
// one, so sets end 11-5 and the run goes through set confirmations and new matches too.
ScoreAction nextCommand(const ScoreEngine &engine, int point)
{
    const ScoreSingleMatchState &match = engine.state().currentMatch;
    if (match.state == ScoreMatchState::NotStarted || match.winner)
        return ScoreAction::startMatch(ScoreSide::Left);
    if (match.pendingSetResult)
        return ScoreAction::confirmSet();
    return ScoreAction::addPoint(point % 3 == 2 ? ScoreSide::Right : ScoreSide::Left);
}

Run scoreInMemory(ScoreEngine &engine)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (int point = 0; point < pointsToScore;) {
        const ScoreAction action = nextCommand(engine, point);
        if (action.kind() == ScoreAction::Kind::AddPoint)
            ++point;
        engine.apply(action);
        ++run.commands;
    }
    run.nanoseconds = timer.nsecsElapsed();
    return run;
}

// The written run, each command followed by a bare atomic write of the same bytes to another
// file through the same helper, so both are measured under the same disk conditions.
std::pair<Run, Run> scoreWithWrites(ScoreEngine &engine, const QString &barePath)
{
    Run written;
    Run bare;
    QElapsedTimer timer;
    for (int point = 0; point < pointsToScore;) {
        const ScoreAction action = nextCommand(engine, point);
        if (action.kind() == ScoreAction::Kind::AddPoint)
            ++point;
        timer.start();
        engine.apply(action);
        written.nanoseconds += timer.nsecsElapsed();
        ++written.commands;

        const QByteArray bytes = engine.state().toJsonBytes();
        timer.start();
        if (const auto failure = AtomicFile::write(barePath, bytes))
            std::fprintf(stderr, "write failed: %s\n", qPrintable(failure->reason));
        bare.nanoseconds += timer.nsecsElapsed();
        ++bare.commands;
    }
    return {written, bare};
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", QByteArray(root + "/share").constData(), 1);
    QCoreApplication app(argc, argv);

    ScoreEngine warmUp({}, false);
    scoreInMemory(warmUp);
    ScoreEngine memory({}, false);
    const Run inMemory = scoreInMemory(memory);

    ScoreEngine persisted({}, true);
    const auto [withWrites, bare]
        = scoreWithWrites(persisted, home.path() + QStringLiteral("/bare.json"));

    std::printf("accepted commands per run: %d\n", inMemory.commands);
    std::printf("in memory:         %8.3f us per command (target < 5 us)\n",
                inMemory.perCommandMicros());
    std::printf("with session file: %8.3f us per command\n", withWrites.perCommandMicros());
    std::printf("bare atomic write: %8.3f us per write of the same bytes\n",
                bare.perCommandMicros());
    std::printf("written run / bare write: %.2f (target < 1.5)\n",
                withWrites.perCommandMicros() / bare.perCommandMicros());
    return 0;
}
