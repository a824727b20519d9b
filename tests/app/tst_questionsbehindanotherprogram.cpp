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
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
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

// How the operator comes back to a question that waited behind another program.
enum class Way { ClickTheQuestion, TheMainWindow, SwitchToTheQuestion, SwitchToTheMainWindow };

} // namespace

Q_DECLARE_METATYPE(Way)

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

    // A question that came while another program was in front blocks the main window as soon as
    // the operator comes to it, whichever way: a click on the question (the desktop gives it the
    // keyboard), or the main window. There the menu keys wait (Ctrl+[ does not go home under it)
    // and Return answers it in sight, leaving the keyboard with the panel.
    void aQuestionReachedFromBehindAnotherProgramBlocksTheWindow_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("desktopHandsOutTheKeyboard");
        QTest::newRow("a click on the question") << Way::ClickTheQuestion << false;
        QTest::newRow("the main window") << Way::TheMainWindow << false;
        // The desktop brings the question to the front (Alt+Tab), and gives the keyboard, as the
        // question goes, to the program that had it before.
        QTest::newRow("Alt+Tab to the question") << Way::SwitchToTheQuestion << true;
        QTest::newRow("Alt+Tab to the main window") << Way::SwitchToTheMainWindow << true;
    }

    void aQuestionReachedFromBehindAnotherProgramBlocksTheWindow()
    {
        QFETCH(Way, way);
        QFETCH(bool, desktopHandsOutTheKeyboard);
        windowManager->setManagesFocus(desktopHandsOutTheKeyboard);
        const auto plain = qScopeGuard([] { windowManager->setManagesFocus(false); });
        Program program({false, 11, 5});
        if (QTest::currentTestFailed())
            return;
        velmora::test::X11TestClient other;
        QVERIFY(other.isConnected());
        if (desktopHandsOutTheKeyboard)
            other.askToActivate();
        else
            other.takeFocus();
        QTRY_COMPARE(inputFocus(), other.window());
        QTRY_VERIFY(!QGuiApplication::focusWindow());

        // A phone finishes the set.
        for (int i = 0; i < 11; ++i)
            program.flow().dispatchRemoteCommand(QStringLiteral("addPointLeft"));
        QTRY_COMPARE(program.content->sheets().currentName(), QStringLiteral("setFinished"));
        QDialog *question = program.question();
        QVERIFY(QTest::qWaitForWindowExposed(question));
        roundTrip();
        QVERIFY(!QGuiApplication::focusWindow());

        if (way == Way::ClickTheQuestion) {
            // The pointer on the question, and the desktop's focus on click.
            const QPoint middle = question->mapToGlobal(question->rect().center());
            QVERIFY(velmora::test::run(QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QString::number(middle.x()),
                                        QString::number(middle.y()), QStringLiteral("click"),
                                        QStringLiteral("1")}));
            question->windowHandle()->requestActivate();
        } else if (way == Way::TheMainWindow) {
            program.app.mainWindow()->activateWindow();
        } else {
            other.askToActivate(way == Way::SwitchToTheQuestion
                                    ? question->winId()
                                    : program.app.mainWindow()->winId());
        }
        QTRY_VERIFY(program.question() && QApplication::activeWindow() == program.question());
        QCOMPARE(program.question()->windowModality(), Qt::WindowModal);
        QTRY_COMPARE(QGuiApplication::focusWindow(), program.question()->windowHandle());
        roundTrip();

        // The panel stays under the question; Return gives its answer, in sight.
        QVERIFY(velmora::test::type(QStringLiteral("ctrl+bracketleft")));
        QTest::qWait(300);
        QVERIFY2(program.flow().showControlPanel(), "Ctrl+[ went home under the question");
        QCOMPARE(program.content->sheets().currentName(), QStringLiteral("setFinished"));
        QVERIFY(velmora::test::type(QStringLiteral("Return")));
        QTRY_VERIFY(program.content->sheets().currentName().isEmpty());
        QCOMPARE(program.flow().engine().state().currentMatch.setsLeft, 1);
        QTRY_COMPARE(QGuiApplication::focusWindow(), program.app.mainWindow()->windowHandle());
        QVERIFY(program.flow().showControlPanel());
        // And it stays there: the desktop's own choice does not take it back to the other
        // program, and a control of the panel has it.
        QTest::qWait(300);
        roundTrip();
        QCOMPARE(inputFocus(), program.app.mainWindow()->winId());
        QCOMPARE(QApplication::activeWindow(), program.app.mainWindow());
        QVERIFY(QApplication::focusWidget());
        QVERIFY(other.takeKeyPresses().isEmpty());
    }

    // 3-3, "Jugar dobles", Esc on the pair selector, Ctrl+J, again and again: after the selector
    // the program has its active window with the keyboard, and the key's window opens in front of
    // it, modal, with the keys.
    void theKeyboardIsNeverNowhereAfterThePairSelector()
    {
        // The desktop hands the keyboard back to the window under a window that goes, and to a
        // window as it maps it, as the desktops' managers do.
        windowManager->setManagesFocus(true);
        const auto plain = qScopeGuard([] { windowManager->setManagesFocus(false); });
        VelmoraApp app;
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        auto *content = app.mainWindow()->findChild<ContentView *>();
        QVERIFY(content);
        PanelFlow &flow = content->flow();
        flow.startMode(PanelFlow::AppMode::TeamMatch);
        flow.setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow.setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        app.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.mainWindow()));
        SheetHost &sheets = content->sheets();
        const auto inFront = [](QWidget *window) {
            return window && QApplication::activeWindow() == window
                && QGuiApplication::focusWindow() == window->windowHandle()
                && inputFocus() == window->windowHandle()->winId();
        };
        for (int round = 1; round <= 20; ++round) {
            const QByteArray at = "round " + QByteArray::number(round);
            flow.model().setShowDoublesDeciderPopup(true);
            QTRY_VERIFY2(sheets.currentName() == QLatin1String("doublesDecider")
                             && inFront(sheets.currentSheet()),
                         at.constData());
            QVERIFY(velmora::test::type(QStringLiteral("Return"))); // "Jugar dobles"
            QTRY_VERIFY2(sheets.currentName() == QLatin1String("doublesPairSelector")
                             && inFront(sheets.currentSheet()),
                         at.constData());
            QVERIFY(velmora::test::type(QStringLiteral("Escape")));
            QTRY_VERIFY2(sheets.currentName().isEmpty(), at.constData());
            QTRY_VERIFY2(inFront(app.mainWindow()), at.constData());
            QVERIFY2(QApplication::focusWidget(), at.constData());

            QVERIFY(velmora::test::type(QStringLiteral("ctrl+j")));
            QTRY_VERIFY2(sheets.currentName() == QLatin1String("playerManager")
                             && inFront(sheets.currentSheet()),
                         at.constData());
            QCOMPARE(sheets.currentSheet()->windowModality(), Qt::WindowModal);
            QVERIFY(!sheets.isWaitingBehindAnotherProgram());
            QVERIFY(velmora::test::type(QStringLiteral("Escape")));
            QTRY_VERIFY2(sheets.currentName().isEmpty(), at.constData());
            QTRY_VERIFY2(inFront(app.mainWindow()), at.constData());
        }
    }

    // A set's end answered while the panel is in front (from a phone, or the flow itself): the
    // question's window goes, the desktop hands the keyboard back to the window, and the panel
    // takes it: a control of it has the keys, so Tab and Return on a set's box work at once.
    void theKeyboardComesBackAfterAQuestionInFront_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<bool>("answeredAsItComes");
        for (const int sets : {1, 2}) {
            // Answered while the desktop is still giving the question the keyboard: the word of
            // that comes after the one for the window.
            QTest::addRow("Fin de set %d, answered as it comes", sets) << sets << true;
            QTest::addRow("Fin de set %d, answered in front", sets) << sets << false;
        }
    }

    void theKeyboardComesBackAfterAQuestionInFront()
    {
        QFETCH(int, sets);
        QFETCH(bool, answeredAsItComes);
        windowManager->setManagesFocus(true);
        const auto plain = qScopeGuard([] { windowManager->setManagesFocus(false); });
        Program program({false, 11, 5});
        if (QTest::currentTestFailed())
            return;
        QWidget *window = program.app.mainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int played = 0; played < sets; ++played) {
            for (int i = 0; i < 11; ++i)
                program.flow().addPointFromPanel(ScoreSide::Left);
            QTRY_COMPARE(program.content->sheets().currentName(), QStringLiteral("setFinished"));
            if (!answeredAsItComes)
                QTRY_COMPARE(QApplication::activeWindow(), program.question());
            program.flow().confirmSetFinished();
            QTRY_VERIFY(program.content->sheets().currentName().isEmpty());
        }
        QTest::qWait(300);
        roundTrip();
        QCOMPARE(inputFocus(), window->winId());
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(QApplication::focusWidget());
        QWidget *box = velmora::test::findControl(
            window, QStringLiteral("Set %1 (Jugador local)").arg(sets));
        QVERIFY(box);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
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
