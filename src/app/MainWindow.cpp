#include "app/MainWindow.h"

#include "app/ScreenMetrics.h"

#include <QEvent>
#include <QLabel>

MainWindow::MainWindow(ScoreboardModel &model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_placeholder(new QLabel(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Velmora"));
    m_placeholder->setObjectName(QStringLiteral("panelPlaceholder"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setMargin(48);
    setCentralWidget(m_placeholder);
    resize(920, static_cast<int>(ScreenMetrics::current().dashboardWindowHeight));
    retranslate();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    m_placeholder->setText(tr("El panel de control aún no está disponible."));
}
