#include "app/AppLanguage.h"
#include "app/MainWindow.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"

#include "../flow/FlowFixture.h"
#include "IsolatedHome.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QWindow>
#include <QtTest>

#include <csignal>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using velmora::test::inputFocus;

namespace {

// A real desktop window manager on the test's X server: openbox, which keeps a program that is
// not in use from taking the keyboard (focus-stealing prevention), hands the keyboard back to the
// window used before when the one that has it goes, and gives it on a click.
class Openbox final
{
public:
    Openbox()
    {
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        char *arguments[] = {program, noSession, nullptr};
        if (posix_spawnp(&m_pid, program, nullptr, nullptr, arguments, environ) != 0)
            m_pid = -1;
        // Running once it names itself on the root window (_NET_SUPPORTING_WM_CHECK).
        for (int tries = 0; m_pid > 0 && tries < 200 && !isRunning(); ++tries)
            usleep(50000);
    }

    ~Openbox()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool isRunning() const
    {
        if (m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) != 0)
            return false;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        velmora::test::Reply<xcb_intern_atom_reply_t> atom {xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr)};
        bool named = false;
        if (atom) {
            velmora::test::Reply<xcb_get_property_reply_t> property {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr)};
            named = property && xcb_get_property_value_length(property.get()) == 4;
        }
        xcb_disconnect(connection);
        return named;
    }

private:
    pid_t m_pid = -1;
};

std::unique_ptr<Openbox> openbox;

// A click of the pointer at a point of the screen, as the operator's.
bool clickAt(const QPoint &point)
{
    return velmora::test::run(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(point.x()),
                               QString::number(point.y()), QStringLiteral("click"),
                               QStringLiteral("1")});
}

// The middle of the question's message, on screen.
QPoint messageOf(QDialog *question)
{
    for (QLabel *label : question->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty() && label->wordWrap())
            return label->mapToGlobal(label->rect().center());
    }
    for (QLabel *label : question->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            return label->mapToGlobal(label->rect().center());
    }
    return question->mapToGlobal(QPoint(question->width() / 2, 12));
}

// The window that holds the keyboard, as the X server has it, is this widget's window.
bool hasServerKeyboard(QWidget *widget)
{
    return widget && widget->windowHandle() && inputFocus() == widget->windowHandle()->winId();
}

// How the operator answers once at the question.
enum class Answer { Return, ClickTheButton };

// The question that comes up: a set's end ("Continuar"), or the team encounter's 3-3 ("Jugar
// dobles", followed by the doubles pair selector).
enum class Question { SetEnd, ThreeAll };

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Question)

// A question that came up behind another program, answered once the operator came to it, under
// a desktop that guards the keyboard: the keyboard stays with the scoreboard (the window, or the
// sheet that follows the answer), so the next key of the operator reaches it, not the other
// program.
class TestQuestionsUnderOpenbox final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(openbox && openbox->isRunning());
    }

    void init()
    {
        flowtest::clearStoredFiles();
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
    }

    void answeredFromBehindAnotherProgramTheKeyboardStays_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("set end, click then Return") << Question::SetEnd << Answer::Return;
        QTest::newRow("set end, a click on the button")
            << Question::SetEnd << Answer::ClickTheButton;
        QTest::newRow("3-3, click then Return") << Question::ThreeAll << Answer::Return;
        QTest::newRow("3-3, a click on the button")
            << Question::ThreeAll << Answer::ClickTheButton;
    }

    void answeredFromBehindAnotherProgramTheKeyboardStays()
    {
        QFETCH(Question, question);
        QFETCH(Answer, answer);
        VelmoraApp app;
        app.showMainWindow();
        QWidget *window = app.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *content = window->findChild<ContentView *>();
        QVERIFY(content);
        PanelFlow &flow = content->flow();
        SheetHost &sheets = content->sheets();
        if (question == Question::SetEnd) {
            flow.startQuickMatchFromHome({false, 11, 5});
            QTRY_VERIFY(flow.showControlPanel());
            flow.model().setNameLeft(QStringLiteral("Ana"));
            flow.model().setNameRight(QStringLiteral("Bea"));
            flow.startQuickMatchFromPanel();
        } else {
            flow.startMode(PanelFlow::AppMode::TeamMatch);
            flow.setLeftPlayerNames(
                {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
            flow.setRightPlayerNames(
                {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        }
        window->activateWindow();
        QTRY_VERIFY(hasServerKeyboard(window) && QApplication::activeWindow() == window);

        // Another program comes in front, with the keyboard, the way a task switcher brings it.
        velmora::test::X11TestClient other;
        QVERIFY(other.isConnected());
        other.askToActivate();
        QTRY_COMPARE(inputFocus(), other.window());
        QTRY_VERIFY(!QGuiApplication::focusWindow());

        // A phone ends the set, or the encounter reaches 3-3: the question comes up behind that
        // program.
        if (question == Question::SetEnd) {
            for (int i = 0; i < 11; ++i)
                flow.dispatchRemoteCommand(QStringLiteral("addPointLeft"));
        } else {
            flow.model().setShowDoublesDeciderPopup(true);
        }
        const QString questionName = question == Question::SetEnd
            ? QStringLiteral("setFinished")
            : QStringLiteral("doublesDecider");
        QTRY_COMPARE(sheets.currentName(), questionName);
        QVERIFY(QTest::qWaitForWindowExposed(sheets.currentSheet()));
        QVERIFY(sheets.isWaitingBehindAnotherProgram());
        QCOMPARE(inputFocus(), other.window());

        // Whether each sheet that follows came up waiting behind another program, as it opened.
        QStringList openedBehind;
        connect(&sheets, &SheetHost::sheetOpened, &sheets,
                [&sheets, &openedBehind](const QString &name) {
                    if (sheets.isWaitingBehindAnotherProgram())
                        openedBehind.append(name);
                });

        // The operator clicks the question's text: it stands in front with the keyboard.
        QVERIFY(clickAt(messageOf(sheets.currentSheet())));
        QTRY_VERIFY(!sheets.isWaitingBehindAnotherProgram()
                    && hasServerKeyboard(sheets.currentSheet())
                    && QApplication::activeWindow() == sheets.currentSheet());
        auto *answerButton = velmora::test::findControl<QAbstractButton>(
            sheets.currentSheet(), question == Question::SetEnd ? QStringLiteral("Continuar")
                                                                : QStringLiteral("Jugar dobles"));
        QVERIFY(answerButton);
        QTRY_VERIFY(answerButton->hasFocus());
        if (answer == Answer::Return)
            QVERIFY(velmora::test::type(QStringLiteral("Return")));
        else
            QVERIFY(clickAt(answerButton->mapToGlobal(answerButton->rect().center())));

        if (question == Question::ThreeAll) {
            // The pair selector follows, in front of the window with the keyboard; Esc on it
            // brings the operator back to the window.
            QTRY_COMPARE(sheets.currentName(), QStringLiteral("doublesPairSelector"));
            // The operator is at the scoreboard: the selector opens in front, not behind the
            // other program waiting for the desktop to hand the keyboard back.
            QVERIFY2(openedBehind.isEmpty(), qPrintable(openedBehind.join(u',')));
            QTRY_VERIFY2(hasServerKeyboard(sheets.currentSheet())
                             && QApplication::activeWindow() == sheets.currentSheet(),
                         "the pair selector did not get the keyboard");
            QVERIFY(!sheets.isWaitingBehindAnotherProgram());
            QTest::qWait(300);
            QVERIFY(hasServerKeyboard(sheets.currentSheet()));
            QVERIFY(velmora::test::type(QStringLiteral("Escape")));
        }
        QTRY_VERIFY(sheets.currentName().isEmpty());
        if (question == Question::SetEnd)
            QCOMPARE(flow.engine().state().currentMatch.setsLeft, 1);
        // The keyboard stays with the scoreboard, and the desktop does not hand it back to the
        // other program a moment later.
        QTRY_VERIFY2(hasServerKeyboard(window) && QApplication::activeWindow() == window,
                     "the keyboard went elsewhere than the scoreboard");
        QTest::qWait(300);
        QVERIFY(hasServerKeyboard(window));
        QVERIFY(velmora::test::type(QStringLiteral("ctrl+j")));
        QTRY_COMPARE(sheets.currentName(), QStringLiteral("playerManager"));
        QTRY_VERIFY(hasServerKeyboard(sheets.currentSheet()));
        QVERIFY(other.takeKeyPresses().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    openbox = std::make_unique<Openbox>();
    int result = 0;
    {
        QApplication application(argc, argv);
        TestQuestionsUnderOpenbox test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    openbox.reset();
    return result;
}

#include "tst_questionsunderopenbox.moc"
