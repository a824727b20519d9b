#pragma once

#include "app/ScreenMetrics.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class DesignSection;
class FileChooser;
class GlobalShortcutManager;
class ModelClock;
class PanelFlow;
class PlayerFileChooser;
class PanelRows;
class PanelToolbar;
class QScrollArea;
class KeptAsideBanner;
class SaveErrorBanner;
class QStackedWidget;
class ScoreboardModel;
class ScoreboardWindowController;
class SettleCover;
class SheetHost;
class ToastModifier;
class VideoProbe;
class WindowSettle;

// The main window's content: the toolbar over either the home screen or the control panel, the
// start hint toast, every question of the flow and every sheet of the window. It owns the match
// flow (engine, player store and local server) for the life of the window, so the server, the
// phones, the overlay and the global keys work from the first show. It reads the flow and the
// model and calls back; the rules are the flow's.
//
// Tab and Shift+Tab go through its controls in the order they read, whatever order they were made
// in: the toolbar, the rows top to bottom, each row's columns left to right as they stand (after
// a change of ends too), each column top to bottom.
//
// The program sizes the window itself: to the home screen's preset height, or to the measured
// height of the panel rows (plus the toolbar), at most 920 wide and 96 % of the screen's visible
// area, with its top edge kept in place. A switch between the two screens is covered until the
// window has been fitted.
class ContentView final : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // The clock of the flow and the panel's waits; a system clock of its own when none.
        ModelClock *clock = nullptr;
        // The visible area the window is fitted in; the window's screen when empty.
        std::function<QRect()> visibleFrame;
        // Fades and movements (the settle cover, the preview row, the player panels at a change
        // of ends, the second name fields of doubles); off in tests that look at every step.
        bool animate = true;
        // The program's global keys, which the connections window shows and can take again;
        // without them it reads them as unavailable.
        GlobalShortcutManager *shortcuts = nullptr;
        // The file choosers of the player database and of the media, shields and presentation
        // windows, and the check of a chosen video: the desktop's when empty.
        std::function<std::unique_ptr<PlayerFileChooser>()> playerFileChooser;
        std::shared_ptr<FileChooser> mediaFileChooser;
        std::function<std::unique_ptr<VideoProbe>()> videoProbe;
        // Restarts the program after a change of language in the settings window.
        std::function<void()> relaunch;
    };

    explicit ContentView(ScoreboardModel &model, QWidget *parent = nullptr);
    ContentView(ScoreboardModel &model, Options options, QWidget *parent = nullptr);
    ~ContentView() override;

    PanelFlow &flow() const { return *m_flow; }
    ScoreboardWindowController &scoreboardWindows() const { return *m_scoreboardWindows; }
    SheetHost &sheets() const { return *m_sheets; }
    WindowSettle &windowSettle() const { return *m_settle; }
    PanelRows &panelRows() const { return *m_rows; }
    DesignSection &designSection() const;
    PanelToolbar &toolbar() const { return *m_toolbar; }
    SaveErrorBanner &saveErrorBanner() const { return *m_saveError; }
    KeptAsideBanner &keptAsideBanner() const { return *m_keptAside; }
    ToastModifier &toast() const { return *m_toast; }
    QWidget *homeScreen() const { return m_home; }
    QScrollArea *panelContainer() const { return m_panelContainer; }
    SettleCover &settleCover() const { return *m_cover; }
    const ScreenMetrics &metrics() const { return m_metrics; }

    // Sizes the window for what it shows now (see the class comment); forced, it also fits a
    // panel that has not been measured yet, from the mode's preset.
    void fitWindowToContent(bool force);
    // "Mostrar miniaturas" / "Ocultar miniaturas": the preview row comes or goes (with its fade)
    // and the window is fitted to it on the next turn.
    void togglePreviewsAnimated();

Q_SIGNALS:
    void windowTitleChanged(const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeHome();
    void registerSheets();
    void registerQuestions();
    void showScreen();
    void updateWindowTitle();
    QRect visibleFrame() const;
    void watchScreens();

    std::unique_ptr<ModelClock> m_ownedClock;
    ModelClock &m_clock;
    Options m_options;
    std::unique_ptr<PanelFlow> m_flow;
    ScreenMetrics m_metrics;

    PanelToolbar *m_toolbar;
    SaveErrorBanner *m_saveError;
    KeptAsideBanner *m_keptAside;
    QStackedWidget *m_stack;
    QWidget *m_home;
    QScrollArea *m_panelContainer;
    PanelRows *m_rows;
    ToastModifier *m_toast;
    SettleCover *m_cover;
    WindowSettle *m_settle;
    SheetHost *m_sheets;
    ScoreboardWindowController *m_scoreboardWindows;
    bool m_appeared = false;
};
