#pragma once

#include "app/ModelClock.h"

#include <QObject>
#include <QPointer>

class PanelFlow;
class QWidget;
class ScoreboardModel;
class ScoreboardWindow;

// The control panel's hold on the scoreboard window. The panel's flag of whether the window is
// on screen follows the window on every path: the toggle command opens or closes it, opening it
// from anywhere marks it shown, its close button marks it hidden. Closing the main window closes
// it too.
class ScoreboardWindowController final : public QObject
{
    Q_OBJECT

public:
    // `panel` is the main window's content. Without a clock the window runs its own.
    ScoreboardWindowController(PanelFlow &flow, ScoreboardModel &model, QWidget *panel,
                               ModelClock *clock = nullptr);
    ~ScoreboardWindowController() override;

    // The window held, or none.
    ScoreboardWindow *scoreboardWindow() const;

    // Brings the held window to the front, or builds a new one (1280 × 720) and shows it.
    void openScoreboardWindow();
    // Hides the window and lets it go: the next opening builds a new one.
    void closeScoreboardWindow();

private:
    void visibilityFlagChanged();

    PanelFlow &m_flow;
    ScoreboardModel &m_model;
    ModelClock *m_clock;
    QPointer<ScoreboardWindow> m_window;
};
