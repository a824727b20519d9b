#include "panel/ScoreboardWindow.h"

#include "panel/ScoreboardSwitcherView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

template<typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// Whether a window manager looks after the X screen `window` is on: it names itself there on the
// root window (_NET_SUPPORTING_WM_CHECK), and the window it names exists. Other platforms always
// put a window full screen themselves.
bool hasWindowManager(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window)
        return true;
    xcb_connection_t *connection = x11->connection();
    const XcbReply<xcb_get_geometry_reply_t> geometry {
        xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, xcb_window_t(window->winId())), nullptr),
        &std::free};
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const XcbReply<xcb_intern_atom_reply_t> atom {
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        &std::free};
    if (!geometry || !atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const XcbReply<xcb_get_property_reply_t> property {
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, geometry->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free};
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return false;
    const auto manager = *static_cast<const xcb_window_t *>(xcb_get_property_value(property.get()));
    const XcbReply<xcb_get_window_attributes_reply_t> managerWindow {
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, manager),
                                        nullptr),
        &std::free};
    return managerWindow != nullptr;
}

} // namespace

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
    return tr("Pantalla completa en %1").arg(screenLabel(screen));
}

QString ScoreboardWindow::screenLabel(const QScreen *screen)
{
    if (!screen)
        return {};
    // The desktop names its screens by their outputs ("HDMI-1"), but X screens of their own may
    // all bear one name (Xvfb's are all "screen"), and a name may be missing.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const bool namesTellApart = std::all_of(screens.cbegin(), screens.cend(), [&](QScreen *other) {
        return !other->name().isEmpty() && (other == screen || other->name() != screen->name());
    });
    if (namesTellApart && !screen->name().isEmpty())
        return screen->name();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return tr("Pantalla %1 (%2 × %3)")
        .arg(screens.indexOf(const_cast<QScreen *>(screen)) + 1)
        .arg(pixels.width())
        .arg(pixels.height());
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
        showNormalAgain();
    m_fullScreenOn = screen;
    // An X screen of its own, outside the desktop that spans the others: Qt builds the window
    // anew there. A window shown while that happens is left neither shown nor hidden, so no later
    // show() maps it, not even a new "Mostrar en pantalla"; hidden first, it is built there whole
    // and shown by showFullScreen().
    if (isVisible() && this->screen() && !this->screen()->virtualSiblings().contains(screen))
        hide();
    setScreen(screen);
    move(screen->geometry().topLeft());
    showFullScreen();
    coverScreenWithoutWindowManager(screen);
    raise();
    activateWindow();
}

void ScoreboardWindow::coverScreenWithoutWindowManager(QScreen *screen)
{
    // With no window manager there (often the lot of a projector on an X screen of its own),
    // nothing answers the full-screen request: the window takes the whole screen itself, and
    // its own place back when it leaves full screen.
    if (hasWindowManager(windowHandle()))
        return;
    m_uncoveredGeometry = normalGeometry();
    // A new geometry takes a window out of full screen: it is put back.
    setGeometry(screen->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void ScoreboardWindow::showNormalAgain()
{
    showNormal();
    if (m_uncoveredGeometry)
        setGeometry(*std::exchange(m_uncoveredGeometry, std::nullopt));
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
    showNormalAgain();
}

void ScoreboardWindow::screenRemoved(QScreen *screen)
{
    // The projector was unplugged: the window comes back as a normal window on a screen that is
    // still there.
    if (!isFullScreen() || (m_fullScreenOn && m_fullScreenOn != screen))
        return;
    m_fullScreenOn = nullptr;
    showNormalAgain();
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
    // On an X screen of its own the click's coordinates are that screen's: left to Qt, the menu
    // would open at the same coordinates on the first screen that holds them.
    menu->setScreen(screen());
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
