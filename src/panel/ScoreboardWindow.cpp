#include "panel/ScoreboardWindow.h"

#include "panel/ScoreboardSwitcherView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

ScoreboardWindow::ScoreboardWindow(PanelFlow &flow, ScoreboardModel &model, ScoreEngine &engine,
                                   ModelClock *clock, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_switcher(new ScoreboardSwitcherView(flow, model, engine, clock, this))
{
    setObjectName(QStringLiteral("scoreboardWindow"));
    // The main window ends the program; this one never keeps it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_switcher);
    resize(1280, 720);
    retranslate();
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScoreboardWindow::screenRemoved);
}

QString ScoreboardWindow::fullScreenActionText(const QScreen *screen)
{
    return tr("Pantalla completa en %1").arg(screen ? screen->name() : QString());
}

QMenu *ScoreboardWindow::createScreenMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("scoreboardScreenMenu"));
    for (QScreen *screen : QGuiApplication::screens()) {
        QAction *action = menu->addAction(fullScreenActionText(screen));
        const QPointer<QScreen> target(screen);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                showFullScreenOn(target);
        });
    }
    return menu;
}

void ScoreboardWindow::showFullScreenOn(QScreen *screen)
{
    if (!screen)
        return;
    if (isFullScreen())
        showNormal();
    m_fullScreenOn = screen;
    setScreen(screen);
    move(screen->geometry().topLeft());
    showFullScreen();
    raise();
    activateWindow();
}

void ScoreboardWindow::toggleFullScreen()
{
    if (isFullScreen())
        leaveFullScreen();
    else
        showFullScreenOn(screen());
}

void ScoreboardWindow::leaveFullScreen()
{
    if (!isFullScreen())
        return;
    m_fullScreenOn = nullptr;
    showNormal();
}

void ScoreboardWindow::screenRemoved(QScreen *screen)
{
    // The projector was unplugged: the window comes back as a normal window on a screen that is
    // still there.
    if (!isFullScreen() || (m_fullScreenOn && m_fullScreenOn != screen))
        return;
    m_fullScreenOn = nullptr;
    showNormal();
    QScreen *remaining = QGuiApplication::primaryScreen();
    for (QScreen *candidate : QGuiApplication::screens()) {
        if (candidate != screen) {
            remaining = candidate;
            break;
        }
    }
    if (remaining && remaining != screen) {
        setScreen(remaining);
        const QRect available = remaining->availableGeometry();
        QRect frame = geometry();
        frame.setSize(frame.size().boundedTo(available.size()));
        frame.moveCenter(available.center());
        setGeometry(frame);
    }
}

void ScoreboardWindow::closeEvent(QCloseEvent *event)
{
    // Only hidden: the next opening shows this same window where it was.
    event->ignore();
    hide();
    Q_EMIT closedByUser();
}

void ScoreboardWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        leaveFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScoreboardWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createScreenMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScoreboardWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ScoreboardWindow::retranslate()
{
    setWindowTitle(tr("Marcador"));
}
