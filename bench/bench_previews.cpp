// Repainting the control panel's three scoreboard miniatures after a point: each screen drawn at
// the window's 1280 × 720 and scaled down to the miniature (175 × 98, the regular screen's size).
// A point is scored, then the three are drawn (here all in one go, where the panel draws one a
// turn when its 100 ms wait ends).
//
// Runs offscreen in a scratch home folder; prints the median and the 99th percentile, at the
// screen's own pixel ratio and at 2; with VELMORA_BENCH_STRICT=1 it fails when either figure is
// 16 ms or more (one frame). VELMORA_BENCH_POINTS sets the number of points (300).

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ScoreboardPreviews.h"

#include "Percentile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double targetMillis = 16.0;

struct Figures
{
    double median = 0;
    double p99 = 0;
};

Figures measure(PanelFlow &flow, ModelClock &clock, qreal pixelRatio, int points)
{
    ScoreboardPreviews previews(flow, clock, QSize(175, 98), pixelRatio);
    // Shown, as on the panel: the three are drawn on the turns of the event loop that follow,
    // untimed. The loop turns once between two points too, as the panel's does, and makes there
    // the digits the screens' first frames did not show.
    while (previews.refreshPending())
        QCoreApplication::processEvents();
    ScoreEngine &engine = flow.engine();
    std::vector<double> millis;
    QElapsedTimer timer;
    for (int i = 0; i < points; ++i) {
        QCoreApplication::processEvents();
        // A point for one side or the other, taken back before the set could end.
        const ScoreSide side = i % 2 == 0 ? ScoreSide::Left : ScoreSide::Right;
        const auto &match = engine.state().currentMatch;
        const int64_t scored = side == ScoreSide::Left ? match.pointsLeft : match.pointsRight;
        engine.apply(scored >= 8 ? ScoreAction::subtractPoint(side) : ScoreAction::addPoint(side));
        timer.start();
        previews.render();
        millis.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures figures {percentile(millis, 0.5), percentile(millis, 0.99)};
    std::printf("  pixel ratio %.0f, %d points: median %.2f ms   p99 %.2f ms   max %.2f ms   "
                "(target < %.0f ms)\n",
                pixelRatio, points, figures.median, figures.p99,
                *std::max_element(millis.begin(), millis.end()), targetMillis);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QGuiApplication app(argc, argv);

    ManualClock clock;
    UserDefaults defaults(home.path() + QStringLiteral("/settings.json"));
    ScoreboardModel model(defaults, &clock);
    PanelFlow flow(model, &clock);
    flow.setServerPort(0);
    flow.handleMainAppear();
    flow.startMode(PanelFlow::AppMode::QuickMatch);
    model.setNameLeft(QStringLiteral("Ana García"));
    model.setNameRight(QStringLiteral("Beatriz Ruiz-Villalobos"));
    flow.startQuickMatchFromPanel();

    const int points = qEnvironmentVariableIsSet("VELMORA_BENCH_POINTS")
        ? qEnvironmentVariableIntValue("VELMORA_BENCH_POINTS")
        : 300;
    std::printf("bench_previews: the three miniatures drawn again after a point\n");
    const Figures plain = measure(flow, clock, 1, points);
    const Figures doubled = measure(flow, clock, 2, points);
    flow.handleDisappear();

    const bool strict = qEnvironmentVariableIntValue("VELMORA_BENCH_STRICT") == 1;
    for (const Figures &figures : {plain, doubled}) {
        if (strict && (figures.median >= targetMillis || figures.p99 >= targetMillis)) {
            std::fprintf(stderr, "bench_previews: over the target\n");
            return 1;
        }
    }
    return 0;
}
