#include "app/AppLanguage.h"
#include "app/MainWindow.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"

#include "../flow/FlowFixture.h"
#include "FramingWindowManager.h"
#include "IsolatedHome.h"
#include "X11TestClient.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QtTest>
#include <qpa/qplatformwindow.h>

#include <memory>

using namespace std::chrono_literals;
using velmora::test::inputFocus;

namespace {

// Started before the application connects to the display; the program runs under it.
std::unique_ptr<velmora::test::FramingWindowManager> windowManager;

// Everything the program asked of the X server has been answered, and what it sent back read.
void roundTrip()
{
    for (int i = 0; i < 3; ++i) {
        inputFocus();
        QCoreApplication::processEvents();
    }
}

bool isMarkedForAttention(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    return handle && handle->handle() && handle->handle()->isAlertState();
}

// The program with a quick match under way between Ana and Bea.
struct Program
{
    VelmoraApp app;
    ContentView *content = nullptr;

    explicit Program(QuickMatchConfiguration format)
    {
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        content = app.mainWindow()->findChild<ContentView *>();
        QVERIFY(content);
        PanelFlow &flow = content->flow();
        flow.startQuickMatchFromHome(format);
        QTRY_VERIFY(flow.showControlPanel());
        flow.model().setNameLeft(QStringLiteral("Ana"));
        flow.model().setNameRight(QStringLiteral("Bea"));
        flow.startQuickMatchFromPanel();
        QTRY_COMPARE(flow.engine().state().currentMatch.state, ScoreMatchState::InProgress);
    }

    PanelFlow &flow() { return content->flow(); }
    QDialog *question() { return content->sheets().currentSheet(); }
};

} // namespace

// A global key pressed while another program is in front may open a question or the timeout
// popup: it shows without taking the keyboard from that program, and the main window asks for
// attention. Back in our window, the question is in front of it and takes the keys.
class TestQuestionsBehindAnotherProgram final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(windowManager && windowManager->isRunning());
    }

    // Every case starts a match of its own, with nothing saved that would ask first, in Spanish
    // whatever the machine's language.
    void init()
    {
        flowtest::clearStoredFiles();
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
    }

    void aGlobalKeyLeavesTheWindowInFrontAsItWas_data()
    {
        QTest::addColumn<int>("bestOf");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("phoneConfirms");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::newRow("TIEMPO MUERTO") << 5 << "shift+ctrl+alt+t" << 1 << false << "timeout"
                                       << "TIEMPO MUERTO";
        QTest::newRow("Fin de set") << 5 << "shift+ctrl+alt+q" << 11 << false << "setFinished"
                                    << "Fin de set";
        QTest::newRow("Fin de partido") << 1 << "shift+ctrl+alt+a" << 11 << false << "setFinished"
                                        << "Fin de partido";
        QTest::newRow("Gana") << 1 << "shift+ctrl+alt+q" << 11 << true << "quickMatchEnd"
                              << "Gana Ana";
    }

    void aGlobalKeyLeavesTheWindowInFrontAsItWas()
    {
        QFETCH(int, bestOf);
        QFETCH(QString, keys);
        QFETCH(int, presses);
        QFETCH(bool, phoneConfirms);
        QFETCH(QString, question);
        QFETCH(QString, title);
        Program program({false, 11, bestOf});
        if (QTest::currentTestFailed())
            return;

        velmora::test::X11TestClient other;
        QVERIFY(other.isConnected());
        other.takeFocus();
        const xcb_window_t inFront = inputFocus();
        QTRY_VERIFY(!QGuiApplication::focusWindow());

        for (int i = 0; i < presses; ++i)
            QVERIFY(velmora::test::type(keys));
        if (phoneConfirms) {
            QTRY_COMPARE(program.content->sheets().currentName(), QStringLiteral("setFinished"));
            program.flow().dispatchRemoteCommand(QStringLiteral("ackSetFinished"));
        }
        QTRY_COMPARE(program.content->sheets().currentName(), question);
        QDialog *shown = program.question();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->windowTitle(), title);
        roundTrip();

        // The program in front keeps the keyboard; the scoreboard asks for attention.
        QCOMPARE(inputFocus(), inFront);
        QVERIFY(!QGuiApplication::focusWindow());
        QVERIFY(isMarkedForAttention(program.app.mainWindow()));
        QVERIFY(other.takeKeyPresses().isEmpty());
        QVERIFY(velmora::test::type(QStringLiteral("b")));
        QCOMPARE(other.takeKeyPresses().size(), 1);

        // Back in our window, the question stands in front of it, takes the keys and keeps the
        // window from being used behind it until it is answered.
        program.app.mainWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), program.question());
        QCOMPARE(program.question()->windowModality(), Qt::WindowModal);
        QVERIFY(!isMarkedForAttention(program.app.mainWindow()));
        QCOMPARE(program.content->sheets().currentName(), question);
    }

    // With our window in front, a global key's question comes in front and takes the keys, as
    // a button's would.
    void withOurWindowInFrontTheQuestionTakesTheKeys()
    {
        Program program({false, 11, 5});
        if (QTest::currentTestFailed())
            return;
        program.app.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.app.mainWindow()));
        QVERIFY(velmora::test::type(QStringLiteral("shift+ctrl+alt+g")));
        QTRY_COMPARE(program.content->sheets().currentName(), QStringLiteral("timeout"));
        QTRY_COMPARE(QApplication::activeWindow(), program.question());
        QCOMPARE(program.question()->windowModality(), Qt::WindowModal);
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    windowManager = std::make_unique<velmora::test::FramingWindowManager>(21, 0ms);
    int result = 0;
    {
        QApplication application(argc, argv);
        TestQuestionsBehindAnotherProgram test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    windowManager.reset();
    return result;
}

#include "tst_questionsbehindanotherprogram.moc"
