#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindow.h"
#include "panel/ScoreboardWindowController.h"

#include "../app/Openbox.h"
#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::vector<std::unique_ptr<velmora::test::Openbox>> windowManagers;

// How long a window manager may take to show, move or resize a window on a busy machine.
constexpr int settling = 20000;

// What the X server, not Qt, says of a window: shown (mapped and viewable), on which X screen,
// and where on that screen.
struct OnServer
{
    bool viewable = false;
    int screen = -1;
    QRect geometry;
};

OnServer onServer(const QWidget *window)
{
    OnServer seen;
    QWindow *handle = window->windowHandle();
    if (!handle)
        return seen;
    const auto id = xcb_window_t(handle->winId());
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    Reply<xcb_get_window_attributes_reply_t> attributes {
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr),
        &std::free};
    Reply<xcb_get_geometry_reply_t> geometry {
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free};
    if (attributes && geometry) {
        seen.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        int number = 0;
        for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem;
             xcb_screen_next(&roots), ++number) {
            if (roots.data->root == geometry->root)
                seen.screen = number;
        }
        Reply<xcb_translate_coordinates_reply_t> origin {
            xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0),
                nullptr),
            &std::free};
        if (origin)
            seen.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }
    xcb_disconnect(connection);
    return seen;
}

QString describe(const OnServer &seen)
{
    return QStringLiteral("viewable %1, X screen %2, at %3,%4 %5x%6")
        .arg(seen.viewable)
        .arg(seen.screen)
        .arg(seen.geometry.x())
        .arg(seen.geometry.y())
        .arg(seen.geometry.width())
        .arg(seen.geometry.height());
}

// The flow and model of a panel on a hand-moved clock, and the panel's hold on the window.
struct Panel
{
    Panel()
        : defaults(dir.filePath(QStringLiteral("settings.json")))
        , model(defaults, &clock)
        , flow(model, &clock)
        , controller(flow, model, &host, &clock)
    {
        flow.setServerPort(0);
        flow.setAppMode(PanelFlow::AppMode::QuickMatch);
    }

    ~Panel() { delete controller.scoreboardWindow(); }

    ScoreboardWindow *window() const { return controller.scoreboardWindow(); }

    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    ScoreboardModel model;
    PanelFlow flow;
    QWidget host;
    ScoreboardWindowController controller;
};

QStringList entries(ScoreboardWindow *window)
{
    std::unique_ptr<QMenu> menu(window->createScreenMenu(nullptr));
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

// Chooses the menu's entry for `screen`, by its place in the menu as the operator sees it (the
// names are checked on their own).
bool chooseFullScreenOn(ScoreboardWindow *window, int screen)
{
    std::unique_ptr<QMenu> menu(window->createScreenMenu(nullptr));
    const QList<QAction *> actions = menu->actions();
    if (screen >= actions.size())
        return false;
    actions.at(screen)->trigger();
    return true;
}

// The right-click menu, as the operator opens it in the middle of the window.
QMenu *openScreenMenu(ScoreboardWindow *window)
{
    const QPoint local = window->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, window->mapToGlobal(local));
    QCoreApplication::sendEvent(window, &event);
    return window->findChild<QMenu *>(QStringLiteral("scoreboardScreenMenu"));
}

// Shown (mapped and viewable) on X screen `screen`, as the server has it.
bool isShownOn(const QWidget *window, int screen)
{
    const OnServer seen = onServer(window);
    return seen.viewable && seen.screen == screen;
}

// Shown over the whole of X screen `screen`, as the server has it.
bool coversScreen(const QWidget *window, int screen)
{
    return isShownOn(window, screen)
        && onServer(window).geometry == QGuiApplication::screens().at(screen)->geometry();
}

#define VERIFY_FULL_SCREEN_ON(window, number)                                                      \
    do {                                                                                           \
        QTRY_VERIFY2_WITH_TIMEOUT(coversScreen(window, number),                                    \
                                  qPrintable(describe(onServer(window))), settling);               \
        QVERIFY((window)->isVisible());                                                            \
        QVERIFY((window)->isFullScreen());                                                         \
        QCOMPARE((window)->screen(), QGuiApplication::screens().at(number));                       \
        QTRY_COMPARE_WITH_TIMEOUT((window)->geometry(),                                            \
                                  QGuiApplication::screens().at(number)->geometry(), settling);    \
    } while (false)

#define VERIFY_SHOWN_ON(window, number)                                                            \
    do {                                                                                           \
        QTRY_VERIFY2_WITH_TIMEOUT(isShownOn(window, number),                                       \
                                  qPrintable(describe(onServer(window))), settling);               \
        QVERIFY((window)->isVisible());                                                            \
    } while (false)

// The part of the screen's picture that shows what the window draws, pixel for pixel.
double drawnShare(ScoreboardWindow *window, QScreen *screen, const QString &name)
{
    const QImage onScreen = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray managed = qgetenv("VELMORA_OPENBOX_SCREENS").replace(' ', '-');
    velmora::test::saveArtifact(onScreen,
                                managed.isEmpty() ? name
                                                  : name + QStringLiteral("-openbox-")
                                        + QString::fromLatin1(managed));
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = onServer(window).geometry.topLeft();
    int same = 0;
    int total = 0;
    for (int y = 0; y < drawn.height(); y += 7) {
        for (int x = 0; x < drawn.width(); x += 7) {
            const QPoint point = origin + QPoint(x, y);
            if (!onScreen.rect().contains(point))
                continue;
            ++total;
            same += onScreen.pixel(point) == drawn.pixel(x, y);
        }
    }
    return total ? double(same) / total : 0.0;
}

} // namespace

// The scoreboard window on a display of two X screens (:N.0 at 1600 × 900, :N.1 at 1920 × 1080),
// each a screen of its own to Qt, with no virtual desktop across them: a projector set up as an
// X screen of its own. Also on the usual desktop of one X screen (1600 × 900).
class TestScoreboardWindowScreens final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QList<QScreen *> screens = QGuiApplication::screens();
        QVERIFY(screens.size() == 1 || screens.size() == 2);
        QCOMPARE(screens.at(0)->size(), QSize(1600, 900));
        if (screens.size() == 2) {
            QCOMPARE(screens.at(1)->size(), QSize(1920, 1080));
            QVERIFY(!screens.at(0)->virtualSiblings().contains(screens.at(1)));
        }
        for (const auto &windowManager : windowManagers)
            QVERIFY(windowManager->isRunning());
    }

    // Full screen where the window is, from its menu's first entry and from F11; Esc gives it
    // its own size back.
    void fullScreenWhereItIs()
    {
        Panel panel;
        panel.flow.onToggleScreenCommand();
        ScoreboardWindow *window = panel.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, settling));
        QVERIFY(chooseFullScreenOn(window, 0));
        VERIFY_FULL_SCREEN_ON(window, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(
            drawnShare(window, QGuiApplication::screens().at(0), QStringLiteral("own-screen"))
                > 0.95,
            "the screen does not show the scoreboard", settling);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), settling);
        VERIFY_SHOWN_ON(window, 0);
        QTRY_COMPARE_WITH_TIMEOUT(onServer(window).geometry.size(), QSize(1280, 720), settling);
        QTest::keyClick(window, Qt::Key_F11);
        VERIFY_FULL_SCREEN_ON(window, 0);
    }

    // The right-click menu tells the two screens apart: Xvfb names both X screens "screen".
    void theEntriesTellTheScreensApart()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen");
        Panel panel;
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window(), settling));
        const QStringList texts = entries(panel.window());
        QCOMPARE(texts,
                 QStringList({QStringLiteral("Pantalla completa en Pantalla 1 (1600 × 900)"),
                              QStringLiteral("Pantalla completa en Pantalla 2 (1920 × 1080)")}));
        std::unique_ptr<QMenu> menu(panel.window()->createScreenMenu(nullptr));
        VELMORA_VERIFY_CONTROLS_NAMED(menu.get());
    }

    // "Pantalla completa en …" on the other X screen: the window is shown full screen there and
    // draws the scoreboard; Esc, F11, its close button and the panel's "Cerrar pantalla" and
    // "Mostrar en pantalla" show it again every time; the first entry brings it back.
    void fullScreenOnTheOtherScreen()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen");
        Panel panel;
        panel.flow.onToggleScreenCommand();
        ScoreboardWindow *window = panel.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, settling));
        VERIFY_SHOWN_ON(window, 0);

        QVERIFY(chooseFullScreenOn(window, 1));
        VERIFY_FULL_SCREEN_ON(window, 1);
        QVERIFY(panel.flow.isScoreboardScreenVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(
            drawnShare(window, QGuiApplication::screens().at(1), QStringLiteral("second-screen"))
                > 0.95,
            "the second screen does not show the scoreboard", settling);

        // Its right-click menu opens there, under the pointer, not on the panel's screen at the
        // same coordinates.
        QMenu *menu = openScreenMenu(window);
        QVERIFY(menu);
        QTRY_VERIFY2_WITH_TIMEOUT(isShownOn(menu, 1), qPrintable(describe(onServer(menu))),
                                  settling);
        menu->close();

        // Esc leaves full screen there, at the window's own size; F11 comes back to it.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), settling);
        VERIFY_SHOWN_ON(window, 1);
        QTRY_COMPARE_WITH_TIMEOUT(onServer(window).geometry.size(), QSize(1280, 720), settling);
        QTest::keyClick(window, Qt::Key_F11);
        VERIFY_FULL_SCREEN_ON(window, 1);

        // Its close button hides it; "Mostrar en pantalla" shows the same window again there.
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!onServer(window).viewable, settling);
        QVERIFY(!panel.flow.isScoreboardScreenVisible());
        panel.flow.onToggleScreenCommand();
        QCOMPARE(panel.window(), window);
        VERIFY_SHOWN_ON(window, 1);

        // "Cerrar pantalla" lets it go, and "Mostrar en pantalla" shows a new one.
        QVERIFY(chooseFullScreenOn(window, 1));
        VERIFY_FULL_SCREEN_ON(window, 1);
        const QPointer<ScoreboardWindow> old(window);
        panel.flow.onToggleScreenCommand();
        QVERIFY(!panel.flow.isScoreboardScreenVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!old, settling);
        panel.flow.onToggleScreenCommand();
        window = panel.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, settling));
        VERIFY_SHOWN_ON(window, 0);

        // Over to the second screen and back to the first.
        QVERIFY(chooseFullScreenOn(window, 1));
        VERIFY_FULL_SCREEN_ON(window, 1);
        QVERIFY(chooseFullScreenOn(window, 0));
        VERIFY_FULL_SCREEN_ON(window, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(
            drawnShare(window, QGuiApplication::screens().at(0), QStringLiteral("first-screen"))
                > 0.95,
            "the first screen does not show the scoreboard", settling);
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    // VELMORA_OPENBOX_SCREENS: the X screens a window manager looks after, none by default.
    for (const QByteArray &screen : qgetenv("VELMORA_OPENBOX_SCREENS").split(' ')) {
        if (!screen.isEmpty())
            windowManagers.push_back(std::make_unique<velmora::test::Openbox>(screen.toInt()));
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        TestScoreboardWindowScreens test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    windowManagers.clear();
    return result;
}

#include "tst_scoreboardwindowscreens.moc"
