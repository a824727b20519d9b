#include "PanelFixture.h"

#include "app/AppAppearance.h"

#include "app/CommandCenter.h"
#include "panel/DesignSection.h"
#include "panel/EditCapsuleButton.h"
#include "panel/PreviewCard.h"

#include "IsolatedHome.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWindow>

#include <functional>

#include <xcb/xcb.h>

using namespace paneltest;
using velmora::test::accessibleNameOf;
using velmora::test::drawsItsFocus;
using velmora::test::findControl;
using velmora::test::Input;
using velmora::test::typeKey;

namespace {

using Mode = PanelFlow::AppMode;
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// A quick match between Ana and Bea, under way or waiting for its start.
void startQuick(PanelFixture &fx, bool playing, QuickMatchConfiguration format = {})
{
    fx.flow().startQuickMatchFromHome(format);
    fx.settle();
    fx.m().setNameLeft(QStringLiteral("Ana"));
    fx.m().setNameRight(QStringLiteral("Bea"));
    if (playing)
        fx.flow().startQuickMatchFromPanel();
    fx.settle();
}

// The keys of the table of inputs, beside Input's mouse, space bar and screen reader.
constexpr int returnInput = -1;
constexpr int keypadEnterInput = -2;

void points(PanelFixture &fx, ScoreSide side, int count)
{
    for (int i = 0; i < count; ++i)
        fx.flow().addPointFromPanel(side);
    fx.settle(100ms);
}

// The left player's "+1" holding the keyboard in the active panel window; null when it cannot.
QAbstractButton *focusedLeftPlusOne(PanelFixture &fx)
{
    auto *plusOne = findControl<QAbstractButton>(&fx.v(), QStringLiteral("+1 (Jugador local)"),
                                                 QStringLiteral("Jugador local"));
    QWindow *window = fx.v().window()->windowHandle();
    fx.v().window()->activateWindow();
    if (!plusOne || !QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window; }))
        return nullptr;
    plusOne->setFocus(Qt::TabFocusReason);
    return plusOne;
}

} // namespace

// The questions of the panel, as the operator meets them.
enum class Question {
    SetEnd,
    MatchEnd,
    QuickMatchEnd,
    DoublesDecider,
    SavedSession,
    NewEncounter,
    MissingPlayers,
    ResetScore,
    ResetSets,
    ClearCards,
    FirstService,
    Timeout,
    EncounterFinished,
};
Q_DECLARE_METATYPE(Question)

// How the desktop sends a key held down: after the first press, a release and a press for each
// repeat, flagged as auto-repeated; the same pairs unflagged, as Qt delivers them when it reads
// the X server's events before the repeated press has arrived (they share one timestamp); or
// presses alone, as a keyboard with detectable auto-repeat sends them.
enum class Repeats { Flagged, UnflaggedPairs, PressesAlone };
Q_DECLARE_METATYPE(Repeats)
Q_DECLARE_METATYPE(AppAppearance)

namespace {

// Brings the panel to the question, on screen and in front.
void ask(PanelFixture &fx, Question question)
{
    PanelFlow &flow = fx.flow();
    switch (question) {
    case Question::SetEnd:
        startQuick(fx, true);
        points(fx, L, 11);
        break;
    case Question::MatchEnd:
        startQuick(fx, true, {false, 11, 1});
        points(fx, L, 11);
        break;
    case Question::QuickMatchEnd:
        startQuick(fx, true, {false, 11, 1});
        points(fx, L, 11);
        flow.confirmSetFinished();
        break;
    case Question::DoublesDecider:
        flow.requestStart(Mode::TeamMatch);
        fx.settle();
        fx.m().setShowDoublesDeciderPopup(true);
        break;
    case Question::SavedSession:
        startQuick(fx, true);
        points(fx, L, 3);
        flow.goHome();
        fx.settle();
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        break;
    case Question::NewEncounter:
        flow.requestStart(Mode::TeamMatch);
        fx.settle();
        QVERIFY(fx.press(QStringLiteral("Nuevo encuentro")));
        break;
    case Question::MissingPlayers:
        flow.requestStart(Mode::TeamMatch);
        fx.settle();
        flow.startWarmUp();
        break;
    case Question::ResetScore:
    case Question::ResetSets:
    case Question::ClearCards:
        startQuick(fx, true);
        points(fx, R, 2);
        flow.addYellowCard(L);
        QVERIFY(fx.press(question == Question::ResetScore ? QStringLiteral("Resetear Marcador")
                             : question == Question::ResetSets
                             ? QStringLiteral("Resetear Sets")
                             : QStringLiteral("Borrar Tarjetas")));
        break;
    case Question::FirstService:
        flow.requestStart(Mode::TeamMatch);
        fx.settle();
        flow.setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow.setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        flow.startWarmUp();
        flow.endWarmUp();
        break;
    case Question::Timeout:
        startQuick(fx, true);
        QVERIFY(
            fx.press(QStringLiteral("Timeout (Jugador local)"), QStringLiteral("Jugador local")));
        break;
    case Question::EncounterFinished:
        flow.requestStart(Mode::TeamMatch);
        fx.settle();
        flow.setShowTeamEncounterFinishedAlert(true);
        break;
    }
    fx.settle(300ms);
    QVERIFY(fx.dialog());
    QTRY_COMPARE(QApplication::activeWindow(), fx.dialog());
}

// Holds `key` down for `repeats` repeats (about 33 ms apart) and lets it go, each event sent to the
// window in front as the windowing system delivers it, with the timestamps it would carry.
void holdKey(QWidget *panel, Qt::Key key, Repeats repeats, int count)
{
    // Each hold later than the last, as on a real keyboard.
    static ulong time = 100000;
    time += 5000;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        event.setTimestamp(time);
        QWindow *front = QGuiApplication::focusWindow();
        QCoreApplication::sendEvent(front ? front : panel->window()->windowHandle(), &event);
        QCoreApplication::processEvents();
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < count; ++i) {
        time += 33;
        if (repeats != Repeats::PressesAlone)
            send(QEvent::KeyRelease, repeats == Repeats::Flagged);
        send(QEvent::KeyPress, repeats == Repeats::Flagged);
    }
    time += 40;
    send(QEvent::KeyRelease, false);
}

} // namespace

class TestPanelKeyboard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    // From the first name field, Tab goes through every control of the panel in the order they
    // read (the local column, the match controls, the visitor column, the design row with its
    // cards, the bottom bar) and back to the top, each with its focus drawn; no stop is a
    // container with nothing to operate.
    void tabGoesThroughThePanelInReadingOrder()
    {
        PanelFixture fx;
        startQuick(fx, false);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        QWidget *first = findControl(&fx.v(), QStringLiteral("Jugador 1"));
        QVERIFY(first);
        first->setFocus(Qt::MouseFocusReason);
        QVERIFY(first->hasFocus());

        QStringList visited;
        for (int step = 0; step < 120; ++step) {
            typeKey(fx.v().window(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (focus == first)
                break;
            const QString name = accessibleNameOf(focus);
            QVERIFY2(!qobject_cast<QAbstractScrollArea *>(focus) && !name.isEmpty(),
                     qPrintable(QStringLiteral("a stop with nothing to operate after ")
                                + visited.join(QStringLiteral(", "))));
            if (qobject_cast<QAbstractButton *>(focus))
                QVERIFY2(drawsItsFocus(focus),
                         qPrintable(name + QStringLiteral(" shows no focus")));
            visited.append(name);
        }
        QVERIFY2(QApplication::focusWidget() == first,
                 qPrintable(QStringLiteral("Tab never came back: ") + visited.join(u", ")));

        // In reading order: the local column, the match controls, the visitor column, the
        // design row and its cards, the bottom bar.
        const QStringList readingOrder {
            QStringLiteral("+1 (Jugador local)"),
            QStringLiteral("-1 (Jugador local)"),
            QStringLiteral("Timeout (Jugador local)"),
            QStringLiteral("Amarilla (Jugador local)"),
            QStringLiteral("Roja (Jugador local)"),
            QStringLiteral("Iniciar partido"),
            QStringLiteral("Jugador 2"),
            QStringLiteral("+1 (Jugador visitante)"),
            QStringLiteral("Timeout (Jugador visitante)"),
            QStringLiteral("Roja (Jugador visitante)"),
            QStringLiteral("Nombre del evento"),
            QStringLiteral("Editar…"),
            QStringLiteral("Mostrar ayuda de los botones"),
            QStringLiteral("Editar (Partido)"),
            QStringLiteral("Resetear Marcador"),
            QStringLiteral("Mando En el navegador"),
        };
        qsizetype at = 0;
        for (const QString &name : readingOrder) {
            at = visited.indexOf(name, at);
            QVERIFY2(at >= 0,
                     qPrintable(name + QStringLiteral(" not reached in order: ")
                                + visited.join(QStringLiteral(", "))));
            ++at;
        }
        // Each card's "Editar" says which screen it edits.
        for (const QString &card :
             {QStringLiteral("Partido"), QStringLiteral("General"), QStringLiteral("Multimedia")})
            QCOMPARE(visited.count(QStringLiteral("Editar (%1)").arg(card)), 1);
        QVERIFY(visited.contains(QStringLiteral("Cambiar el servicio")));
        // The panel's own toolbar comes first, after the bottom bar: Tab went round.
        QVERIFY(visited.indexOf(QStringLiteral("Inicio"))
                > visited.indexOf(QStringLiteral("Mando En el navegador")));
    }

    // Every kind of control of the panel answers the mouse, the space bar, Return and the keypad's
    // Enter when it has the focus, and a screen reader's Press.
    void panelControlsAnswerEveryInput_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("input");
        const QList<std::pair<const char *, int>> inputs {
            {"mouse", int(Input::Mouse)},
            {"space", int(Input::Keyboard)},
            {"return", returnInput},
            {"keypad enter", keypadEnterInput},
            {"screen reader", int(Input::ScreenReader)},
        };
        const QList<std::array<const char *, 3>> controls {
            {"+1 (Jugador local)", "Jugador local", "point"},
            {"Timeout (Jugador visitante)", "Jugador visitante", "timeout"},
            {"Cambiar el servicio", "", "service"},
            {"Resetear Marcador", "", "question"},
            {"Editar (Partido)", "Partido", "design menu"},
            {"Editar (General)", "General", "design menu"},
            {"Editar (Multimedia)", "Multimedia", "media library"},
            {"Elegir el diseño \"General\" para la ventana del marcador", "", "screen"},
            // The live-stream card's plain button.
            {"Editar…", "", "presentation form"},
        };
        for (const auto &[control, group, effect] : controls) {
            for (const auto &[inputName, input] : inputs) {
                QTest::addRow("%s %s, %s", control, group, inputName)
                    << QString::fromUtf8(control) << QString::fromUtf8(group)
                    << QString::fromUtf8(effect) << input;
            }
        }
    }

    void panelControlsAnswerEveryInput()
    {
        QFETCH(QString, control);
        QFETCH(QString, group);
        QFETCH(QString, effect);
        QFETCH(int, input);
        PanelFixture fx;
        startQuick(fx, true);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        auto *button = findControl<QAbstractButton>(&fx.v(), control, group);
        QVERIFY(button);
        const ScoreSide serverBefore = fx.match().currentServer;

        // A menu opens on top; it is closed again once seen.
        QMenu *menu = nullptr;
        if (auto *card = findControl<PreviewCard>(&fx.v(), group))
            menu = card->designMenu();
        std::unique_ptr<QSignalSpy> menuShown;
        if (menu)
            menuShown = std::make_unique<QSignalSpy>(menu, &QMenu::aboutToShow);
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start(50);

        if (input == returnInput || input == keypadEnterInput) {
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            if (input == returnInput)
                QTest::keyClick(button, Qt::Key_Return);
            else
                QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            QVERIFY(velmora::test::operate(button, Input(input)));
        }
        QTRY_VERIFY(!button->isDown());
        fx.settle(100ms);

        if (effect == QLatin1String("point")) {
            QCOMPARE(fx.match().pointsLeft, 1);
        } else if (effect == QLatin1String("timeout")) {
            QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
            QVERIFY(fx.m().timeoutRightActive());
        } else if (effect == QLatin1String("service")) {
            QVERIFY(fx.match().currentServer != serverBefore);
        } else if (effect == QLatin1String("question")) {
            QCOMPARE(fx.dialogName(), QStringLiteral("resetScore"));
        } else if (effect == QLatin1String("design menu")) {
            QVERIFY(menuShown);
            QTRY_COMPARE(menuShown->size(), 1);
        } else if (effect == QLatin1String("media library")) {
            QCOMPARE(fx.dialogName(), QStringLiteral("mediaLibrary"));
        } else if (effect == QLatin1String("screen")) {
            QCOMPARE(fx.flow().selectedScoreboard(), PanelFlow::ScoreboardType::Simple);
        } else if (effect == QLatin1String("presentation form")) {
            QCOMPARE(fx.dialogName(), QStringLiteral("startScreenEditor"));
        }
    }

    // A key held down on "+1" gives one point, however the desktop sends its repeats; a second
    // keystroke gives a second point. Held on through the point that wins the set, the key's
    // repeats reach the question that opens and answer nothing.
    void oneKeystrokeOnePoint_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Repeats>("repeats");
        QTest::addColumn<int>("pointsBefore");
        const QList<std::pair<const char *, Repeats>> kinds {
            {"flagged as auto-repeated", Repeats::Flagged},
            {"unflagged release and press", Repeats::UnflaggedPairs},
            {"presses alone", Repeats::PressesAlone},
        };
        for (const auto &[keyName, key] :
             {std::pair {"Return", Qt::Key_Return}, std::pair {"Space", Qt::Key_Space}}) {
            for (const auto &[kindName, kind] : kinds) {
                QTest::addRow("%s, %s", keyName, kindName) << int(key) << kind << 5;
                QTest::addRow("%s, %s, through the set end", keyName, kindName)
                    << int(key) << kind << 10;
            }
        }
    }

    void oneKeystrokeOnePoint()
    {
        QFETCH(int, key);
        QFETCH(Repeats, repeats);
        QFETCH(int, pointsBefore);
        PanelFixture fx;
        startQuick(fx, true);
        points(fx, L, pointsBefore);
        QAbstractButton *plusOne = focusedLeftPlusOne(fx);
        QVERIFY(plusOne);

        // About 1.5 s of repeats.
        holdKey(plusOne, Qt::Key(key), repeats, 45);
        fx.settle(300ms);
        QCOMPARE(fx.match().pointsLeft, pointsBefore + 1);
        if (pointsBefore + 1 == 11) {
            // The set waits for its answer, still asked.
            QCOMPARE(fx.dialogName(), QStringLiteral("setFinished"));
            QCOMPARE(fx.match().setsLeft, 0);
            QVERIFY(fx.match().pendingSetResult.has_value());
            return;
        }
        holdKey(plusOne, Qt::Key(key), repeats, 0);
        fx.settle(100ms);
        QCOMPARE(fx.match().pointsLeft, pointsBefore + 2);
    }

    // A keystroke whose release never reached the program (it went to a question that closed
    // under the key): once another key has been pressed, the held key no longer repeats, so
    // its next press, however soon, is a keystroke of its own. With no other key between, the
    // press still reads as the held key going on.
    void aKeyPressedBetweenEndsAKeystrokeWithoutRelease_data()
    {
        // Return presses on the press (Space on the release, which a lost release never gives).
        QTest::addColumn<int>("between");
        QTest::addColumn<int>("points");
        QTest::newRow("a letter between") << int(Qt::Key_A) << 2;
        QTest::newRow("Escape between") << int(Qt::Key_Escape) << 2;
        QTest::newRow("Shift between") << int(Qt::Key_Shift) << 1;
        QTest::newRow("nothing between") << 0 << 1;
    }

    void aKeyPressedBetweenEndsAKeystrokeWithoutRelease()
    {
        const int key = Qt::Key_Return;
        QFETCH(int, between);
        QFETCH(int, points);
        PanelFixture fx;
        startQuick(fx, true);
        QAbstractButton *plusOne = focusedLeftPlusOne(fx);
        QVERIFY(plusOne);
        QWindow *window = fx.v().window()->windowHandle();
        ulong time = 900000;
        const auto send = [&](QEvent::Type type, int which) {
            QKeyEvent event(type, which, Qt::NoModifier);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(window, &event);
            QCoreApplication::processEvents();
        };
        send(QEvent::KeyPress, key); // its release is lost
        if (between) {
            time += 200;
            send(QEvent::KeyPress, between);
            time += 80;
            send(QEvent::KeyRelease, between);
        }
        time += 400;
        send(QEvent::KeyPress, key);
        time += 80;
        send(QEvent::KeyRelease, key);
        fx.settle(100ms);
        QCOMPARE(fx.match().pointsLeft, points);
    }

    // Return's release reported by the X server and handed by Qt to no window (it came up over
    // a window that a question, opened by the press, blocks): the next press, however soon, is a
    // keystroke of its own. Held on, the key's repeats come as releases and presses at one time
    // each; the server's releases are read ahead of the presses Qt hands on, and end nothing.
    void aReleaseOnlyTheServerReportedEndsAKeystroke_data()
    {
        QTest::addColumn<bool>("heldOn");
        QTest::addColumn<int>("points");
        QTest::newRow("let go, then pressed again") << false << 2;
        QTest::newRow("held on") << true << 1;
    }

    void aReleaseOnlyTheServerReportedEndsAKeystroke()
    {
        QFETCH(bool, heldOn);
        QFETCH(int, points);
        PanelFixture fx;
        startQuick(fx, true);
        QAbstractButton *plusOne = focusedLeftPlusOne(fx);
        QVERIFY(plusOne);
        QWindow *window = fx.v().window()->windowHandle();
        // Return's key code on a PC keyboard under X.
        constexpr quint32 returnCode = 36;
        static ulong time = 1500000;
        time += 10000;
        const auto press = [&](ulong at) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, returnCode, 0, 0,
                            QStringLiteral("\r"));
            event.setTimestamp(at);
            QCoreApplication::sendEvent(window, &event);
            QCoreApplication::processEvents();
        };
        const auto serverRelease = [&](ulong at) {
            xcb_key_release_event_t release {};
            release.response_type = XCB_KEY_RELEASE;
            release.detail = returnCode;
            release.time = xcb_timestamp_t(at);
            qintptr result = 0;
            QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &release,
                                                                    &result);
        };

        press(time);
        if (heldOn) {
            // A busy program: Qt reads every repeat's release before it hands on their presses.
            QList<ulong> repeats;
            for (ulong at = time + 500; at < time + 1500; at += 33)
                repeats.append(at);
            for (const ulong at : std::as_const(repeats))
                serverRelease(at);
            for (const ulong at : std::as_const(repeats))
                press(at);
        } else {
            serverRelease(time + 80);
            press(time + 400);
        }
        fx.settle(100ms);
        QCOMPARE(fx.match().pointsLeft, points);
    }

    // Every question: Tab reaches each of its answers, each with its focus drawn; the focus
    // shows from the moment it opens.
    void questions_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("Fin de set")
            << Question::SetEnd << "Fin de set" << QStringList {"Cancelar", "Continuar"};
        QTest::newRow("Fin de partido") << Question::MatchEnd << "Fin de partido"
                                        << QStringList {"Cancelar", "Confirmar partido"};
        QTest::newRow("Gana") << Question::QuickMatchEnd << "Gana Ana"
                              << QStringList {"Mantener nombres y jugar otro", "Borrar todo",
                                              "Cerrar"};
        QTest::newRow("Empate 3-3") << Question::DoublesDecider << "Empate 3-3"
                                    << QStringList {"Cerrar encuentro así", "Jugar dobles"};
        QTest::newRow("Hay una sesión guardada")
            << Question::SavedSession << "Hay una sesión guardada"
            << QStringList {"Cancelar", "Eliminar y continuar"};
        QTest::newRow("Nuevo encuentro")
            << Question::NewEncounter << "" << QStringList {"Cancelar", "Sí, reiniciar"};
        QTest::newRow("Faltan jugadores")
            << Question::MissingPlayers << "Faltan jugadores" << QStringList {"OK"};
        QTest::newRow("Resetear marcador")
            << Question::ResetScore << "¿Seguro que quieres resetear el marcador?"
            << QStringList {"Cancelar", "Resetear"};
        QTest::newRow("Resetear sets")
            << Question::ResetSets << "¿Seguro que quieres resetear los sets?"
            << QStringList {"Cancelar", "Resetear"};
        QTest::newRow("Borrar tarjetas")
            << Question::ClearCards << "¿Seguro que quieres borrar tarjetas y tiempos muertos?"
            << QStringList {"Cancelar", "Borrar"};
        QTest::newRow("Comenzar partido")
            << Question::FirstService << "Comenzar partido"
            << QStringList {"Saca izquierda", "Saca derecha", "Cancelar"};
        // The countdown holds the keyboard as it opens, where a stray Return ends nothing.
        QTest::newRow("Tiempo muerto")
            << Question::Timeout << "TIEMPO MUERTO"
            << QStringList {"Tiempo restante", "Publi", "Cancelar tiempo muerto"};
        QTest::newRow("Fin del encuentro")
            << Question::EncounterFinished << "Fin del encuentro" << QStringList {"Aceptar"};
    }

    void tabReachesEveryAnswer_data() { questions_data(); }

    void tabReachesEveryAnswer()
    {
        QFETCH(Question, question);
        QFETCH(QString, title);
        QFETCH(QStringList, answers);
        PanelFixture fx;
        // The advertising switch of the timeout takes slides to be usable.
        fx.m().setSlideFiles({QStringLiteral("slide.png")});
        ask(fx, question);
        if (QTest::currentTestFailed())
            return;
        QDialog *sheet = fx.dialog();
        if (!title.isEmpty())
            QCOMPARE(sheet->windowTitle(), title);

        // Where the focus stands at the opening, it shows.
        QWidget *opening = QApplication::focusWidget();
        QVERIFY(opening && (opening == sheet || sheet->isAncestorOf(opening)));
        if (opening != sheet)
            QVERIFY2(drawsItsFocus(opening), qPrintable(accessibleNameOf(opening)));

        QStringList reached;
        for (qsizetype step = 0; step < 2 * answers.size(); ++step) {
            typeKey(sheet, Qt::Key_Tab);
            QCOMPARE(fx.dialog(), sheet);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && sheet->isAncestorOf(focus));
            QVERIFY2(drawsItsFocus(focus), qPrintable(accessibleNameOf(focus)));
            if (!reached.contains(accessibleNameOf(focus)))
                reached.append(accessibleNameOf(focus));
        }
        // Each answer once, in the order they read (a row left to right, a column down).
        QStringList inOrder = reached;
        if (opening != sheet)
            std::rotate(inOrder.begin(), inOrder.end() - 1, inOrder.end());
        QCOMPARE(QSet<QString>(reached.cbegin(), reached.cend()),
                 QSet<QString>(answers.cbegin(), answers.cend()));
        const qsizetype start = inOrder.indexOf(answers.first());
        std::rotate(inOrder.begin(), inOrder.begin() + start, inOrder.end());
        QCOMPARE(inOrder, answers);
    }

    // Return gives the question's default answer: its plain affirmative, or "Cancelar" where the
    // affirmative destroys something (a score, a saved encounter), which Tab reaches; a
    // question with no default (who serves, the running timeout) answers only with the focus
    // on a button.
    void returnGivesTheDefault_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("result");
        QTest::newRow("Fin de set") << Question::SetEnd << "set confirmed";
        QTest::newRow("Fin de partido") << Question::MatchEnd << "match confirmed";
        QTest::newRow("Gana") << Question::QuickMatchEnd << "new match, same names";
        QTest::newRow("Empate 3-3") << Question::DoublesDecider << "doubles pairs";
        QTest::newRow("Hay una sesión guardada") << Question::SavedSession << "still home";
        QTest::newRow("Nuevo encuentro") << Question::NewEncounter << "encounter reset";
        QTest::newRow("Faltan jugadores") << Question::MissingPlayers << "closed";
        QTest::newRow("Resetear marcador") << Question::ResetScore << "nothing reset";
        QTest::newRow("Resetear sets") << Question::ResetSets << "nothing reset";
        QTest::newRow("Borrar tarjetas") << Question::ClearCards << "nothing reset";
        QTest::newRow("Comenzar partido") << Question::FirstService << "left serves";
        QTest::newRow("Tiempo muerto") << Question::Timeout << "timeout runs on";
        QTest::newRow("Fin del encuentro") << Question::EncounterFinished << "closed";
    }

    void returnGivesTheDefault()
    {
        QFETCH(Question, question);
        QFETCH(QString, result);
        answerWithKey(question, Qt::Key_Return, result);
    }

    // Escape cancels what can be cancelled: the running timeout ends, as with its "Cancelar tiempo
    // muerto".
    void escapeCancels_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("result");
        QTest::newRow("Fin de set") << Question::SetEnd << "point taken back";
        QTest::newRow("Fin de partido") << Question::MatchEnd << "point taken back";
        QTest::newRow("Gana") << Question::QuickMatchEnd << "finished match kept";
        QTest::newRow("Empate 3-3") << Question::DoublesDecider << "draw";
        QTest::newRow("Hay una sesión guardada") << Question::SavedSession << "still home";
        QTest::newRow("Nuevo encuentro") << Question::NewEncounter << "closed";
        QTest::newRow("Faltan jugadores") << Question::MissingPlayers << "closed";
        QTest::newRow("Resetear marcador") << Question::ResetScore << "nothing reset";
        QTest::newRow("Resetear sets") << Question::ResetSets << "nothing reset";
        QTest::newRow("Borrar tarjetas") << Question::ClearCards << "nothing reset";
        QTest::newRow("Comenzar partido") << Question::FirstService << "match waits";
        QTest::newRow("Tiempo muerto") << Question::Timeout << "timeout cancelled";
        QTest::newRow("Fin del encuentro") << Question::EncounterFinished << "closed";
    }

    void escapeCancels()
    {
        QFETCH(Question, question);
        QFETCH(QString, result);
        answerWithKey(question, Qt::Key_Escape, result);
    }

    // With the focus moved to another answer (by Tab or the arrows), Return gives that answer,
    // and so does Space.
    void returnAndSpaceGiveTheFocusedAnswer_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        const int tab = Qt::Key_Tab;
        QTest::newRow("Fin de set, Cancelar, Return")
            << Question::SetEnd << QList<int> {tab} << int(Qt::Key_Return) << "point taken back";
        QTest::newRow("Gana, Borrar todo, Space") << Question::QuickMatchEnd << QList<int> {tab}
                                                  << int(Qt::Key_Space) << "everything cleared";
        QTest::newRow("Hay una sesión guardada, Eliminar y continuar, Return")
            << Question::SavedSession << QList<int> {tab} << int(Qt::Key_Return)
            << "encounter started";
        QTest::newRow("Resetear marcador, Resetear, Return")
            << Question::ResetScore << QList<int> {tab} << int(Qt::Key_Return) << "score reset";
        QTest::newRow("Resetear sets, Resetear, Space")
            << Question::ResetSets << QList<int> {tab} << int(Qt::Key_Space) << "sets reset";
        QTest::newRow("Borrar tarjetas, Borrar, Return")
            << Question::ClearCards << QList<int> {tab} << int(Qt::Key_Return) << "cards cleared";
        QTest::newRow("Comenzar partido, Saca derecha, Return")
            << Question::FirstService << QList<int> {tab} << int(Qt::Key_Return) << "right serves";
        QTest::newRow("Comenzar partido, right arrow, Return")
            << Question::FirstService << QList<int> {Qt::Key_Right} << int(Qt::Key_Return)
            << "right serves";
        QTest::newRow("Comenzar partido, arrows there and back, Space")
            << Question::FirstService << QList<int> {Qt::Key_Right, Qt::Key_Left}
            << int(Qt::Key_Space) << "left serves";
        QTest::newRow("Comenzar partido, Cancelar, Space")
            << Question::FirstService << QList<int> {tab, tab} << int(Qt::Key_Space)
            << "match waits";
        QTest::newRow("Tiempo muerto, Cancelar tiempo muerto, Return")
            << Question::Timeout << QList<int> {tab} << int(Qt::Key_Return) << "timeout cancelled";
    }

    void returnAndSpaceGiveTheFocusedAnswer()
    {
        QFETCH(Question, question);
        QFETCH(QList<int>, moves);
        QFETCH(int, key);
        QFETCH(QString, result);
        PanelFixture fx;
        ask(fx, question);
        if (QTest::currentTestFailed())
            return;
        for (const int move : moves)
            typeKey(fx.dialog(), Qt::Key(move));
        typeKey(fx.dialog(), Qt::Key(key));
        fx.settle(300ms);
        checkResult(fx, result);
    }

    // Pictures to look at: the panel with its focus on a few controls, and the questions with
    // their focus on an answer, in both appearances.
    void focusPictures_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void focusPictures()
    {
        QFETCH(AppAppearance, appearance);
        applyAppearance(appearance);
        const auto restore = qScopeGuard([] { applyAppearance(AppAppearance::System); });
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        {
            PanelFixture fx;
            startQuick(fx, false);
            fx.v().togglePreviewsAnimated();
            fx.settle();
            for (const auto &[control, group] :
                 {std::pair {"+1 (Jugador local)", "Jugador local"},
                  std::pair {"Iniciar partido", ""},
                  std::pair {"Timeout (Jugador visitante)", "Jugador visitante"},
                  std::pair {"Mostrar ayuda de los botones", ""},
                  std::pair {"Editar (Partido)", "Partido"}, std::pair {"Resetear Marcador", ""}}) {
                QWidget *target
                    = findControl(&fx.v(), QString::fromUtf8(control), QString::fromUtf8(group));
                QVERIFY(target);
                target->setFocus(Qt::TabFocusReason);
                fx.v().window()->setAttribute(Qt::WA_KeyboardFocusChange);
                const QImage shot = fx.grab();
                QVERIFY(
                    !velmora::test::saveArtifact(
                         shot,
                         QStringLiteral("panel-focus-%1-%2").arg(QString::fromUtf8(control), tag))
                         .isEmpty());
                QVERIFY2(drawsItsFocus(target), control);
            }
        }
        const QList<std::pair<Question, const char *>> questions {
            {Question::SetEnd, "set-end"},
            {Question::QuickMatchEnd, "quick-match-end"},
            {Question::SavedSession, "saved-session"},
            {Question::ResetScore, "reset-score"},
            {Question::FirstService, "first-service"},
            {Question::Timeout, "timeout"},
            {Question::EncounterFinished, "encounter-finished"},
        };
        for (const auto &[question, name] : questions) {
            clearStoredFiles();
            PanelFixture fx;
            ask(fx, question);
            if (QTest::currentTestFailed())
                return;
            QDialog *sheet = fx.dialog();
            // The answer after the one Return gives: the picture shows the ring away from the
            // default's own colour too.
            typeKey(sheet, Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && sheet->isAncestorOf(focus));
            const QImage shot = sheet->grab().toImage();
            QVERIFY(!velmora::test::saveArtifact(
                         shot, QStringLiteral("question-%1-%2").arg(QString::fromUtf8(name), tag))
                         .isEmpty());
            QVERIFY2(drawsItsFocus(focus), name);
        }
    }

private:
    // Asks `question` afresh, answers it with one key and checks what came of it.
    void answerWithKey(Question question, Qt::Key key, const QString &result)
    {
        PanelFixture fx;
        ask(fx, question);
        if (QTest::currentTestFailed())
            return;
        typeKey(fx.dialog(), key);
        fx.settle(300ms);
        checkResult(fx, result);
    }

    void checkResult(PanelFixture &fx, const QString &result)
    {
        const ScoreSingleMatchState &match = fx.match();
        if (result == QLatin1String("set confirmed")) {
            QCOMPARE(match.setsLeft, 1);
            QCOMPARE(match.pointsLeft, 0);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("match confirmed")) {
            QCOMPARE(match.winner, L);
            QCOMPARE(fx.dialogName(), QStringLiteral("quickMatchEnd"));
        } else if (result == QLatin1String("point taken back")) {
            QCOMPARE(match.pointsLeft, 10);
            QCOMPARE(match.setsLeft, 0);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("new match, same names")) {
            QCOMPARE(match.state, ScoreMatchState::InProgress);
            QCOMPARE(match.setsLeft, 0);
            QCOMPARE(fx.m().nameLeft(), QStringLiteral("Ana"));
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("everything cleared")) {
            QCOMPARE(match.state, ScoreMatchState::NotStarted);
            QCOMPARE(fx.m().nameLeft(), QString());
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("finished match kept")) {
            QCOMPARE(match.winner, L);
            QVERIFY(fx.flow().matchFinishPopupDismissed());
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("doubles pairs")) {
            QCOMPARE(fx.dialogName(), QStringLiteral("doublesPairSelector"));
        } else if (result == QLatin1String("draw")) {
            QVERIFY(!fx.m().showDoublesDeciderPopup());
            QVERIFY(fx.engine().state().isSessionFinished);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("encounter started")) {
            QVERIFY(fx.flow().showControlPanel());
            QCOMPARE(fx.flow().appMode(), Mode::TeamMatch);
            QCOMPARE(match.pointsLeft, 0);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("still home")) {
            QVERIFY(!fx.flow().showControlPanel());
            QCOMPARE(match.pointsLeft, 3);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("encounter reset")) {
            QVERIFY(!fx.flow().showResetPlayersAlert());
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("closed")) {
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("score reset")) {
            QCOMPARE(match.pointsRight, 0);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("sets reset")) {
            QCOMPARE(match.pointsRight, 0);
            QCOMPARE(match.setHistory.size(), 0);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("cards cleared")) {
            QCOMPARE(fx.m().yellowCardsLeft(), 0);
            QCOMPARE(match.pointsRight, 2);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("nothing reset")) {
            QCOMPARE(match.pointsRight, 2);
            QCOMPARE(fx.m().yellowCardsLeft(), 1);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("left serves")
                   || result == QLatin1String("right serves")) {
            QCOMPARE(match.state, ScoreMatchState::InProgress);
            QCOMPARE(match.currentServer, result.startsWith(u"left") ? L : R);
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("match waits")) {
            QCOMPARE(match.state, ScoreMatchState::NotStarted);
            QVERIFY(!fx.flow().showFirstServicePopup());
            QCOMPARE(fx.dialog(), nullptr);
        } else if (result == QLatin1String("timeout runs on")) {
            // The countdown goes on with its popup, and "Cancelar tiempo muerto" at hand.
            QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
            QVERIFY(fx.flow().showTimeoutPopup());
            QVERIFY(fx.m().timeoutRunningSide().has_value());
            fx.advance(5s);
            QCOMPARE(fx.m().timeoutSecondsLeft(), 55);
            QVERIFY(findControl(fx.dialog(), QStringLiteral("Cancelar tiempo muerto")));
        } else if (result == QLatin1String("timeout cancelled")) {
            QVERIFY(!fx.m().timeoutRunningSide().has_value());
            QVERIFY(!fx.flow().timeoutTimerRunning());
            QCOMPARE(fx.m().timeoutSecondsLeft(), 60);
            // Its interlude does not come up afterwards either; the timeout stays taken.
            fx.advance(5s);
            QVERIFY(fx.m().intermedioMode() != IntermedioMode::Timeout);
            QVERIFY(fx.m().timeoutLeftActive());
            QCOMPARE(fx.dialog(), nullptr);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown result ") + result));
        }
    }
};

VELMORA_TEST_MAIN(TestPanelKeyboard)
#include "tst_panelkeyboard.moc"
