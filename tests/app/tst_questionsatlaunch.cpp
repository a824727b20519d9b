#include "app/AppLanguage.h"
#include "app/MainWindow.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"

#include "../flow/FlowFixture.h"
#include "FramingWindowManager.h"
#include "IsolatedHome.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using velmora::test::inputFocus;

namespace {

// Started before the application connects to the display; the program runs under it.
std::unique_ptr<velmora::test::FramingWindowManager> windowManager;

ContentView &contentOf(VelmoraApp &app)
{
    return app.mainWindow()->contentView();
}

// Whether `window` is where the keys typed now go: the X server sends them to it and the program
// takes them there.
bool hasTheKeys(QWidget *window)
{
    return window && window->isVisible() && QGuiApplication::focusWindow() == window->windowHandle()
        && inputFocus() == xcb_window_t(window->winId());
}

// Asks the reset question from inside the main window's first show, as the start-up asks what
// it restores.
class AskOnFirstShow final : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("contentView"))
            static_cast<ContentView *>(watched)->flow().setShowResetScoreAlert(true);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The program quit with a question open: at the next launch the question is asked again, in
// front of the panel and with the keys, never over the home screen nor behind a window.
class TestQuestionsAtLaunch final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(windowManager && windowManager->isRunning());
        flowtest::clearStoredFiles();
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
    }

    // An encounter at 11-0 in its first set, quit at "Fin de set", launched again and again:
    // the home screen opens with nothing over it; "Seguir donde lo dejé" (a screen reader's
    // Press, which reaches the card whatever stands over it) brings the panel and the question
    // over it, in front and with the keys; Tab moves between its answers and Ctrl+Q quits.
    void aSetEndPendingAtLaunchIsAskedOverThePanel()
    {
        {
            VelmoraApp app;
            app.showMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
            PanelFlow &flow = contentOf(app).flow();
            flow.startMode(PanelFlow::AppMode::TeamMatch);
            flow.setLeftPlayerNames(
                {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
            flow.setRightPlayerNames(
                {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
            flow.startWarmUp();
            flow.endWarmUp();
            QVERIFY(flow.showFirstServicePopup());
            flow.firstServiceLeftAction();
            for (int point = 0; point < 11; ++point)
                flow.addPointFromPanel(ScoreSide::Left);
            QTRY_COMPARE(contentOf(app).sheets().currentName(), QStringLiteral("setFinished"));
            QCOMPARE(runUntilTheEndOnCtrlQ(contentOf(app).sheets().currentSheet()), 0);
        }

        for (int launch = 1; launch <= 20; ++launch) {
            const QByteArray where = "launch " + QByteArray::number(launch);
            VelmoraApp app;
            app.showMainWindow();
            QVERIFY2(QTest::qWaitForWindowExposed(app.mainWindow()), where);
            ContentView &content = contentOf(app);
            PanelFlow &flow = content.flow();
            // The window as the window manager leaves it once everything asked at launch is done.
            QTest::qWait(300);
            QVERIFY2(!flow.showControlPanel(), where);
            QVERIFY2(
                !content.sheets().currentSheet(),
                qPrintable(where + " over the home screen: " + content.sheets().currentName()));
            QTRY_VERIFY2(hasTheKeys(app.mainWindow()), where);

            QVERIFY2(velmora::test::operate(content.homeScreen(),
                                            QStringLiteral("Seguir donde lo dejé"),
                                            velmora::test::Input::ScreenReader),
                     where);
            QTRY_VERIFY2(flow.showControlPanel(), where);
            QTRY_COMPARE(content.sheets().currentName(), QStringLiteral("setFinished"));
            QDialog *question = content.sheets().currentSheet();
            QCOMPARE(question->windowTitle(), QStringLiteral("Fin de set"));
            QTRY_VERIFY2(hasTheKeys(question), where);

            QWidget *answer = QApplication::focusWidget();
            QVERIFY2(velmora::test::type(QStringLiteral("Tab")), where);
            QTRY_VERIFY2(QApplication::focusWidget() != answer, where);
            QVERIFY2(question->isAncestorOf(QApplication::focusWidget()), where);
            QCOMPARE(flow.engine().state().currentMatch.pointsLeft, int64_t(11));

            QCOMPARE(runUntilTheEndOnCtrlQ(question), 0);
            QCOMPARE(flow.engine().state().currentMatch.pointsLeft, int64_t(11));
            QVERIFY(flow.engine().state().currentMatch.pendingSetResult.has_value());
        }
    }

    // Whatever asks a question as the window first comes on screen (here a reset asked as the
    // main window is shown, where the start-up runs), the window framed and focused by the
    // window manager after it does not keep the keys: they go on to the question, in front.
    void aQuestionAskedAsTheWindowComesUpGetsTheKeys()
    {
        AskOnFirstShow asker;
        qApp->installEventFilter(&asker);
        for (int launch = 1; launch <= 20; ++launch) {
            const QByteArray where = "launch " + QByteArray::number(launch);
            VelmoraApp app;
            app.showMainWindow();
            ContentView &content = contentOf(app);
            QVERIFY2(QTest::qWaitForWindowExposed(app.mainWindow()), where);
            QCOMPARE(content.sheets().currentName(), QStringLiteral("resetScore"));
            QDialog *question = content.sheets().currentSheet();
            QTest::qWait(300);
            QTRY_VERIFY2(hasTheKeys(question), where);
            QCOMPARE(runUntilTheEndOnCtrlQ(question), 0);
        }
    }

private:
    // Ctrl+Q typed on the keyboard, with `window` in front; the exit code of the run.
    static int runUntilTheEndOnCtrlQ(QWidget *window)
    {
        return velmora::test::runUntilTheEnd([window] {
            window->activateWindow();
            QTRY_VERIFY(QGuiApplication::focusWindow() == window->windowHandle());
            QVERIFY(velmora::test::type(QStringLiteral("ctrl+q")));
        });
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    // A busy manager: a window is mapped a while after the program asks.
    windowManager = std::make_unique<velmora::test::FramingWindowManager>(21, 40ms);
    int result = 0;
    {
        QApplication application(argc, argv);
        TestQuestionsAtLaunch test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    windowManager.reset();
    return result;
}

#include "tst_questionsatlaunch.moc"
