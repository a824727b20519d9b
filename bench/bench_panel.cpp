// From a click on the control panel's "+1" until the point is everywhere the operator and the
// audience look: the engine has it (and has written it), the model is synced, the panel has
// repainted it, and a freshly built overlay state document carries it. The server's 0.1 s reuse
// of a built document is left out: the document is built anew for each click.
//
// Runs offscreen in scratch home folders, once with the data folder on the disk of the temporary
// folder and once in memory (/dev/shm), and prints the median and the 99th percentile of each;
// with VELMORA_BENCH_STRICT=1 it fails when either figure of the panel's own path (the run in
// memory) is 2 ms or more. VELMORA_BENCH_CLICKS sets the number of clicks (2000).

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/PanelBadge.h"
#include "panel/PanelButton.h"
#include "panel/PanelRows.h"
#include "panel/PlayerPanel.h"

#include "Percentile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double targetMillis = 2.0;

PanelButton *buttonNamed(QWidget *panel, const QString &name)
{
    for (PanelButton *button : panel->findChildren<PanelButton *>()) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

struct Figures
{
    double median = 0;
    double p99 = 0;
    bool ok = false;
};

// One round of clicks with the program's data folder (where the engine writes its session after
// every point) under `dataRoot`.
Figures measure(const QString &dataRoot, const QString &label)
{
    QTemporaryDir home(dataRoot + QStringLiteral("/velmora-bench-XXXXXX"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());

    ManualClock clock;
    UserDefaults defaults(home.path() + QStringLiteral("/settings.json"));
    ScoreboardModel model(defaults, &clock);
    ContentView::Options options;
    options.clock = &clock;
    options.animate = false;
    options.visibleFrame = [] { return QRect(0, 0, 1920, 1055); };
    ContentView view(model, options);
    PanelFlow &flow = view.flow();
    flow.setServerPort(0);
    view.show();
    QApplication::processEvents();

    flow.startQuickMatchFromHome(QuickMatchConfiguration {});
    clock.advanceBy(std::chrono::milliseconds(700));
    QApplication::processEvents();
    model.setNameLeft(QStringLiteral("Ana García"));
    model.setNameRight(QStringLiteral("Beatriz Ruiz"));
    flow.startQuickMatchFromPanel();
    QApplication::processEvents();

    PlayerPanel *local = view.panelRows().localPanel();
    PanelButton *plusOne = buttonNamed(local, QStringLiteral("+1 (Jugador local)"));
    PanelButton *minusOne = buttonNamed(local, QStringLiteral("-1 (Jugador local)"));
    if (!plusOne || !minusOne) {
        std::fprintf(stderr, "the local panel has no +1 or -1\n");
        return {};
    }

    const int clicks = qEnvironmentVariableIsSet("VELMORA_BENCH_CLICKS")
        ? qEnvironmentVariableIntValue("VELMORA_BENCH_CLICKS")
        : 2000;
    std::vector<double> millis;
    std::vector<double> clickMillis;
    std::vector<double> paintMillis;
    std::vector<double> documentMillis;
    QElapsedTimer timer;
    for (int i = 0; i < clicks; ++i) {
        const int64_t before = flow.engine().state().currentMatch.pointsLeft;
        const QString expected = QString::number(before + 1);

        timer.start();
        plusOne->click();
        const qint64 clicked = timer.nsecsElapsed();
        // The panel repaints on the next turn of the event loop.
        QApplication::processEvents();
        const qint64 painted = timer.nsecsElapsed();
        const QJsonObject state = QJsonDocument::fromJson(flow.overlayStateJSON()).object();
        const bool synced = flow.engine().state().currentMatch.pointsLeft == before + 1
            && local->pointsLabel()->text() == expected
            && state.value(QStringLiteral("scoreLeft")).toInteger() == before + 1
            && state.value(QStringLiteral("playerLeft")).toString() == model.nameLeft();
        const qint64 done = timer.nsecsElapsed();
        millis.push_back(done / 1e6);
        clickMillis.push_back(clicked / 1e6);
        paintMillis.push_back((painted - clicked) / 1e6);
        documentMillis.push_back((done - painted) / 1e6);
        if (!synced) {
            std::fprintf(stderr, "click %d: the point did not reach every display\n", i);
            return {};
        }
        // Back to where it was, unmeasured, so the set never ends.
        minusOne->click();
        QApplication::processEvents();
    }

    Figures figures {percentile(millis, 0.5), percentile(millis, 0.99), true};
    std::printf("%s (%s)\n", qPrintable(label), qPrintable(dataRoot));
    std::printf("  %d clicks: median %.3f ms   p99 %.3f ms   max %.3f ms   (target < %.1f ms)\n",
                clicks, figures.median, figures.p99,
                *std::max_element(millis.begin(), millis.end()), targetMillis);
    std::printf("  click (engine and its file, model, widgets): median %.3f p99 %.3f\n"
                "  repaint: median %.3f p99 %.3f;   fresh overlay state: median %.3f p99 %.3f\n",
                percentile(clickMillis, 0.5), percentile(clickMillis, 0.99),
                percentile(paintMillis, 0.5), percentile(paintMillis, 0.99),
                percentile(documentMillis, 0.5), percentile(documentMillis, 0.99));
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("bench_panel: from a click on +1 to the engine, the model, the panel and a fresh "
                "overlay state\n");

    // The session file is written (and synced) after every point: on the machine's disk that
    // write is most of the time; in memory what is left is the panel's own path.
    const Figures disk = measure(QDir::tempPath(), QStringLiteral("data folder on disk"));
    Figures memory;
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        memory = measure(QStringLiteral("/dev/shm"), QStringLiteral("data folder in memory"));
    if (!disk.ok)
        return 1;

    const Figures &panel = memory.ok ? memory : disk;
    const bool strict = qEnvironmentVariableIntValue("VELMORA_BENCH_STRICT") == 1;
    if (strict && (panel.median >= targetMillis || panel.p99 >= targetMillis)) {
        std::fprintf(stderr, "bench_panel: over the target\n");
        return 1;
    }
    return 0;
}
