#include "app/MainWindow.h"
#include "app/ScreenMetrics.h"
#include "app/VelmoraApp.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"

#include "FramingWindowManager.h"
#include "IsolatedHome.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int titleBarHeight = 21;

// Started before the application connects to the display; the program runs under it.
std::unique_ptr<velmora::test::FramingWindowManager> windowManager;

} // namespace

// The main window under a window manager that frames it with a title bar once it maps it: the
// home screen's frame, title bar included, has the screen's preset height from the first launch,
// as it has after a return from the panel.
class TestMainWindowFrame final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(windowManager && windowManager->isRunning());
    }

    void theHomeWindowHasItsPresetHeightFromTheFirstLaunch()
    {
        VelmoraApp app;
        app.showMainWindow();
        MainWindow *window = app.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int preset
            = int(ScreenMetrics::forHeight(window->screen()->availableGeometry().height())
                      .dashboardWindowHeight);
        const auto frameHeight = [window] { return window->frameGeometry().height(); };
        // Every fit has had its turn.
        QTest::qWait(500);
        QCOMPARE(window->frameGeometry().height() - window->height(), titleBarHeight);
        QCOMPARE(frameHeight(), preset);

        // The same after a visit to the panel.
        ContentView *content = window->findChild<ContentView *>();
        QVERIFY(content);
        content->flow().requestStart(PanelFlow::AppMode::QuickMatch);
        QTRY_VERIFY(frameHeight() != preset);
        content->flow().goHome();
        QTRY_COMPARE(frameHeight(), preset);
        window->close();
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    windowManager = std::make_unique<velmora::test::FramingWindowManager>(titleBarHeight, 300ms);
    int result = 0;
    {
        QApplication application(argc, argv);
        TestMainWindowFrame test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    windowManager.reset();
    return result;
}

#include "tst_mainwindowframe.moc"
