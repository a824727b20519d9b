// Scores 10,000 points through ScoreEngine::apply, in memory and with the session written after
// every command, and compares the written run with bare atomic writes of the same bytes.

#include "engine/ScoreEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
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

// Points go to the left side twice for every point of the right one, so sets end 11-5 and the
// run goes through set confirmations and new matches too.
Run scorePoints(ScoreEngine &engine)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));
    ++run.commands;
    for (int point = 0; point < pointsToScore; ++point) {
        engine.apply(ScoreAction::addPoint(point % 3 == 2 ? ScoreSide::Right : ScoreSide::Left));
        ++run.commands;
        const ScoreSingleMatchState &match = engine.state().currentMatch;
        if (match.pendingSetResult) {
            engine.apply(ScoreAction::confirmSet());
            ++run.commands;
        }
        if (engine.state().currentMatch.winner) {
            engine.apply(ScoreAction::startMatch(ScoreSide::Left));
            ++run.commands;
        }
    }
    run.nanoseconds = timer.nsecsElapsed();
    return run;
}

Run bareWrites(const QByteArray &bytes, const QString &path, int count)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            std::fprintf(stderr, "write failed: %s\n", qPrintable(file.errorString()));
        ++run.commands;
    }
    run.nanoseconds = timer.nsecsElapsed();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", QByteArray(root + "/share").constData(), 1);
    QCoreApplication app(argc, argv);

    ScoreEngine memory({}, false);
    scorePoints(memory); // warm-up
    ScoreEngine memoryRun({}, false);
    const Run inMemory = scorePoints(memoryRun);

    ScoreEngine persisted({}, true);
    const Run withWrites = scorePoints(persisted);

    const QByteArray bytes = persisted.state().toJsonBytes();
    const Run bare
        = bareWrites(bytes, home.path() + QStringLiteral("/bare.json"), withWrites.commands);

    std::printf("accepted commands per run: %d\n", inMemory.commands);
    std::printf("in memory:         %8.3f us per command (target < 5 us)\n",
                inMemory.perCommandMicros());
    std::printf("with session file: %8.3f us per command\n", withWrites.perCommandMicros());
    std::printf("bare atomic write: %8.3f us per write of %lld bytes\n", bare.perCommandMicros(),
                static_cast<long long>(bytes.size()));
    std::printf("written run / bare write: %.2f (target < 1.5)\n",
                withWrites.perCommandMicros() / bare.perCommandMicros());
    return 0;
}
