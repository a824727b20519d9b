#pragma once

// What the benchmarks that load the server beside the hall's picture share: a quick match under
// way on the full-size (1920 × 1080) scoreboard window, shown, on the GUI thread the server uses.
// Settings and data go to the scratch folder given.

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindow.h"

#include <QDir>
#include <QString>

#include <cstdlib>

namespace bench {

// Points HOME and the XDG folders at `folder`; before the QApplication is made.
inline void useScratchHome(const QString &folder)
{
    for (const char *name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        setenv(name, qPrintable(folder), 1);
}

// The flow's engine with a quick match started, left serving.
inline ScoreEngine &startedQuickMatch(PanelFlow &flow)
{
    flow.setAppMode(PanelFlow::AppMode::QuickMatch);
    ScoreEngine &engine = flow.engine();
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));
    return engine;
}

struct ShownScoreboard
{
    explicit ShownScoreboard(const QString &folder)
        : defaults(QDir(folder).filePath(QStringLiteral("settings.json")))
        , model(defaults)
        , flow(model)
        , engine(startedQuickMatch(flow))
        , window(flow, model, engine)
    {
        window.setGeometry(0, 0, 1920, 1080);
    }

    UserDefaults defaults;
    ScoreboardModel model;
    PanelFlow flow;
    ScoreEngine &engine;
    ScoreboardWindow window;
};

} // namespace bench
