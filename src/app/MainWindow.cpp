#include "app/MainWindow.h"

#include "app/ScreenMetrics.h"
#include "panel/ContentView.h"

#include <QEvent>

MainWindow::MainWindow(ScoreboardModel &model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_contentView(new ContentView(model, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Velmora"));
    setCentralWidget(m_contentView);
    resize(920, static_cast<int>(ScreenMetrics::current().dashboardWindowHeight));
}
