#include "panel/ScoreboardWindowController.h"

#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindow.h"

#include <QGuiApplication>
#include <QWidget>

ScoreboardWindowController::ScoreboardWindowController(PanelFlow &flow, ScoreboardModel &model,
                                                       QWidget *panel, ModelClock *clock)
    : QObject(panel)
    , m_flow(flow)
    , m_model(model)
    , m_clock(clock)
{
    connect(&m_flow, &PanelFlow::isScoreboardScreenVisibleChanged, this,
            &ScoreboardWindowController::visibilityFlagChanged);
    // The main window is the last one that keeps the program running: when it closes, so does
    // the scoreboard.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this,
            &ScoreboardWindowController::closeScoreboardWindow);
    // The window's screens read the flow's engine: they go before it.
    connect(&m_flow, &QObject::destroyed, this, [this] { delete m_window; });
    if (m_flow.isScoreboardScreenVisible())
        openScoreboardWindow();
}

ScoreboardWindowController::~ScoreboardWindowController()
{
    delete m_window;
}

ScoreboardWindow *ScoreboardWindowController::scoreboardWindow() const
{
    return m_window;
}

void ScoreboardWindowController::openScoreboardWindow()
{
    if (!m_window) {
        m_window = new ScoreboardWindow(m_flow, m_model, m_flow.engine(), m_clock);
        connect(m_window, &ScoreboardWindow::closedByUser, this,
                [this] { m_flow.setIsScoreboardScreenVisible(false); });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_flow.setIsScoreboardScreenVisible(true);
}

void ScoreboardWindowController::closeScoreboardWindow()
{
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
        m_window = nullptr;
    }
    m_flow.setIsScoreboardScreenVisible(false);
}

void ScoreboardWindowController::visibilityFlagChanged()
{
    if (m_flow.isScoreboardScreenVisible()) {
        openScoreboardWindow();
        return;
    }
    // A window its close button hid stays held; one still on screen is closed and let go.
    if (m_window && m_window->isVisible())
        closeScoreboardWindow();
}
