#include "app/AppCommands.h"
#include "app/AppLanguage.h"
#include "app/MainWindow.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "flow/PanelFlow.h"
#include "home/MainDashboardView.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"
#include "settings/OverlaySettingsView.h"

#include "../flow/FlowFixture.h"
#include "IsolatedHome.h"
#include "Openbox.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <memory>

using velmora::test::inputFocus;

namespace {

std::unique_ptr<velmora::test::Openbox> openbox;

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

// A key going down, or up, on the keyboard.
bool keyDown(const QString &key)
{
    return velmora::test::run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
}

bool keyUp(const QString &key)
{
    return velmora::test::run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
}

// How the operator answers once at the question.
enum class Answer { Return, ClickTheButton };

// The question that comes up: a set's end ("Continuar"), or the team encounter's 3-3 ("Jugar
// dobles", followed by the doubles pair selector).
enum class Question { SetEnd, ThreeAll };

// A window that Return opens as it goes down: the question after a new language chosen in the
// "Idioma" pop-up of the settings, the quick-match set-up from its card on the home screen, a
// question of the panel from its button.
enum class OpenedByReturn { LanguageQuestion, QuickMatchSetUp, PanelQuestion };

// The program's main window shown, and the panel in it; null when it does not show.
ContentView *shownPanel(VelmoraApp &app)
{
    app.showMainWindow();
    QWidget *window = app.mainWindow();
    return QTest::qWaitForWindowExposed(window) ? window->findChild<ContentView *>() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(OpenedByReturn)

// Questions under a desktop that guards the keyboard. One that came up behind another program,
// answered once the operator came to it: the keyboard stays with the scoreboard (the window, or
// the sheet that follows the answer), so the next key of the operator reaches it, not the other
// program. One that Return opened, whether the desktop hands it the keyboard before or after the
// key comes up: the next Return answers it.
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
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        QWidget *window = app.mainWindow();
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

    // The key that pressed a control comes up while another program has the keyboard for a moment
    // (the desktop passes it through a program in front as a question closes): its release goes
    // to that program, never to ours. The operator's next Return, soon after, is a keystroke of
    // its own all the same.
    void aReturnLetGoOverAnotherProgramEndsItsKeystroke()
    {
        VelmoraApp app;
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        QWidget *window = app.mainWindow();
        PanelFlow &flow = content->flow();
        flow.startQuickMatchFromHome({false, 11, 5});
        QTRY_VERIFY(flow.showControlPanel());
        flow.model().setNameLeft(QStringLiteral("Ana"));
        flow.model().setNameRight(QStringLiteral("Bea"));
        flow.startQuickMatchFromPanel();
        auto *plusOne = velmora::test::findControl<QAbstractButton>(
            content, QStringLiteral("+1 (Jugador local)"), QStringLiteral("Jugador local"));
        QVERIFY(plusOne);
        window->activateWindow();
        QTRY_VERIFY(hasServerKeyboard(window) && QApplication::activeWindow() == window);
        plusOne->setFocus(Qt::TabFocusReason);
        const auto points = [&flow] { return flow.engine().state().currentMatch.pointsLeft; };

        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QVERIFY(keyDown(QStringLiteral("Return")));
        QTRY_COMPARE(points(), 1);
        velmora::test::X11TestClient other;
        QVERIFY(other.isConnected());
        other.askToActivate();
        QTRY_COMPARE(inputFocus(), other.window());
        QVERIFY(keyUp(QStringLiteral("Return")));
        window->activateWindow();
        QTRY_VERIFY(hasServerKeyboard(window) && QApplication::activeWindow() == window);
        QCOMPARE(QApplication::focusWidget(), plusOne);
        // Past two seconds any press is a keystroke of its own: too late to tell.
        if (sinceFirst.elapsed() > 1500)
            QSKIP("the desktop took too long to hand the keyboard back");

        QVERIFY(velmora::test::type(QStringLiteral("Return")));
        QTRY_COMPARE(points(), 2);
    }

    // Return opens a window over the one that has the keyboard. Let go before the desktop has
    // handed the keyboard on, the key comes up over the window the new one blocks; held on, it
    // repeats into the new one and answers nothing there. Either way the operator's next Return,
    // at once, is a keystroke of its own: it answers the question, or starts the match.
    void theReturnAfterAReturnThatOpenedAWindowPresses_data()
    {
        QTest::addColumn<OpenedByReturn>("opened");
        QTest::addColumn<bool>("heldOn");
        const QList<std::pair<const char *, OpenedByReturn>> windows {
            {"new language from the pop-up, its question", OpenedByReturn::LanguageQuestion},
            {"quick-match card, the set-up", OpenedByReturn::QuickMatchSetUp},
            {"panel button, its question", OpenedByReturn::PanelQuestion},
        };
        for (const auto &[name, opened] : windows) {
            QTest::addRow("%s, let go before it shows", name) << opened << false;
            QTest::addRow("%s, held on", name) << opened << true;
        }
    }

    void theReturnAfterAReturnThatOpenedAWindowPresses()
    {
        QFETCH(OpenedByReturn, opened);
        QFETCH(bool, heldOn);
        VelmoraApp app;
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        QWidget *window = app.mainWindow();
        PanelFlow &flow = content->flow();
        SheetHost &sheets = content->sheets();
        if (opened == OpenedByReturn::PanelQuestion) {
            // A score to reset.
            flow.startQuickMatchFromHome({false, 11, 5});
            QTRY_VERIFY(flow.showControlPanel());
            flow.startQuickMatchFromPanel();
            flow.addPointFromPanel(ScoreSide::Left);
        }
        window->activateWindow();
        QTRY_VERIFY(hasServerKeyboard(window) && QApplication::activeWindow() == window);

        // The window the keys are typed in, and the control Tab has brought them to.
        QWidget *front = window;
        QWidget *control = nullptr;
        switch (opened) {
        case OpenedByReturn::LanguageQuestion: {
            app.commands()->action(QStringLiteral("openSettings"))->trigger();
            QTRY_COMPARE(sheets.currentName(), QStringLiteral("overlaySettings"));
            auto *settings = qobject_cast<OverlaySettingsView *>(sheets.currentSheet());
            QVERIFY(settings);
            settings->selectPage(SettingsPage::General);
            front = settings;
            control = velmora::test::findControl<QComboBox>(settings, QStringLiteral("Idioma"));
            break;
        }
        case OpenedByReturn::QuickMatchSetUp:
            control = velmora::test::findControl(content->homeScreen(),
                                                 QStringLiteral("Partido rápido"));
            break;
        case OpenedByReturn::PanelQuestion:
            control = velmora::test::findControl(content, QStringLiteral("Resetear Marcador"));
            break;
        }
        QVERIFY(control);
        QTRY_VERIFY(hasServerKeyboard(front) && QApplication::activeWindow() == front);
        control->setFocus(Qt::TabFocusReason);
        front->setAttribute(Qt::WA_KeyboardFocusChange);
        QTRY_VERIFY(control->hasFocus());

        // Down opens the pop-up and goes to the next language; Return chooses it.
        if (opened == OpenedByReturn::LanguageQuestion) {
            auto *picker = static_cast<QComboBox *>(control);
            QVERIFY(velmora::test::type(QStringLiteral("Down")));
            QTRY_VERIFY(picker->view()->isVisible());
            QVERIFY(velmora::test::type(QStringLiteral("Down")));
        }
        QPointer<QWidget> shown;
        if (heldOn) {
            QVERIFY(keyDown(QStringLiteral("Return")));
            QTRY_VERIFY((shown = QApplication::activeModalWidget()) && shown != front);
            QTRY_VERIFY(hasServerKeyboard(shown) && QApplication::activeWindow() == shown);
            // Well past the desktop's repeat delay.
            QTest::qWait(1500);
            QVERIFY(keyUp(QStringLiteral("Return")));
            QTest::qWait(200);
            QVERIFY2(shown && shown->isVisible(), "the held key answered");
            if (opened == OpenedByReturn::QuickMatchSetUp)
                QVERIFY2(!flow.showControlPanel(), "the held key started the match");
        } else {
            // The desktop is slow to show what Return opens: the key comes up meanwhile, over the
            // window that has the keyboard, which the new one already blocks.
            openbox->pause();
            auto goOn = qScopeGuard([] { openbox->goOn(); });
            QVERIFY(keyDown(QStringLiteral("Return")));
            QTRY_VERIFY((shown = QApplication::activeModalWidget()) && shown != front);
            QTest::qWait(100);
            QVERIFY(keyUp(QStringLiteral("Return")));
            QTest::qWait(100);
            goOn.dismiss();
            openbox->goOn();
        }

        // What opened, in front with the keyboard.
        switch (opened) {
        case OpenedByReturn::LanguageQuestion:
            QVERIFY(qobject_cast<QMessageBox *>(shown));
            break;
        case OpenedByReturn::QuickMatchSetUp: {
            auto *home = qobject_cast<MainDashboardView *>(content->homeScreen());
            QVERIFY(home);
            QCOMPARE(shown.data(), home->quickMatchSetupSheet());
            break;
        }
        case OpenedByReturn::PanelQuestion:
            QCOMPARE(sheets.currentName(), QStringLiteral("resetScore"));
            break;
        }
        QTRY_VERIFY(hasServerKeyboard(shown) && QApplication::activeWindow() == shown);

        // Return, as soon as the operator sees it: "Más tarde", "Empezar", the focused answer.
        QVERIFY(velmora::test::type(QStringLiteral("Return")));
        QTRY_VERIFY2(!shown || !shown->isVisible(), "the second Return pressed nothing");
        if (opened == OpenedByReturn::QuickMatchSetUp)
            QTRY_VERIFY(flow.showControlPanel());
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    openbox = std::make_unique<velmora::test::Openbox>();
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
