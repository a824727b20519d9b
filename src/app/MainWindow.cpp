/*
 * Builds the control panel over the shared model, makes it the window's whole content, and turns
 * an accepted close of this window into the end of the program.
 */
#include "app/MainWindow.h"

#include "app/AppQuit.h"
#include "app/ScreenMetrics.h"
#include "panel/ContentView.h"

#include <QCloseEvent>
#include <QEvent>

namespace {

ContentView::Options contentOptions(GlobalShortcutManager *shortcuts)
{
    ContentView::Options options;
    options.shortcuts = shortcuts;
    return options;
}

} // namespace

MainWindow::MainWindow(ScoreboardModel &model, GlobalShortcutManager *shortcuts, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_contentView(new ContentView(model, contentOptions(shortcuts), this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Velmora"));
    setCentralWidget(m_contentView);
    resize(920, static_cast<int>(ScreenMetrics::current().dashboardWindowHeight));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, even with the scoreboard window still shown.
    QMainWindow::closeEvent(event);
    // The base class has to handle the event first, because its verdict is read here: an ignored
    // close must not quit.
    if (event->isAccepted())
        quitApp();
}
