#include "PanelFixture.h"

#include "app/CommandCenter.h"
#include "app/HelpTip.h"
#include "app/ToastModifier.h"
#include "engine/AtomicFile.h"
#include "engine/FileWriteMonitor.h"
#include "engine/KeptAsideFiles.h"
#include "panel/BottomBar.h"
#include "panel/DarkSportButton.h"
#include "panel/KeptAsideBanner.h"
#include "panel/MatchControlColumn.h"
#include "panel/PanelBadge.h"
#include "panel/PanelButton.h"
#include "panel/PanelField.h"
#include "panel/PanelLabel.h"
#include "panel/PanelRows.h"
#include "panel/PanelToolbar.h"
#include "panel/PlayerPanel.h"
#include "panel/SaveErrorBanner.h"
#include "panel/SetScoreRow.h"
#include "panel/SettleCover.h"
#include "panel/SlideFadeEffect.h"
#include "panel/TeamRow.h"
#include "players/PlayerManagerView.h"
#include "sheet/MatchSheetView.h"

#include "IsolatedHome.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>

using namespace paneltest;
using velmora::test::accessibleNameOf;
using velmora::test::findControl;

namespace {

using Mode = PanelFlow::AppMode;
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

QByteArray sessionBytes()
{
    QFile file(DataFolder::sessionFileURL());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A disk that refuses every new file with one system error, as a full disk, a folder without
// write permission or a read-only file system does.
class RefusingDisk final : public AtomicFile::SystemCalls
{
public:
    explicit RefusingDisk(int error)
        : m_error(error)
        , m_previous(AtomicFile::setSystemCalls(this))
    { }
    ~RefusingDisk() override { AtomicFile::setSystemCalls(m_previous); }

    int open(const char *path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) {
            errno = m_error;
            return -1;
        }
        return SystemCalls::open(path, flags, mode);
    }

private:
    int m_error;
    SystemCalls *m_previous;
};

void startQuick(PanelFixture &fx, QuickMatchConfiguration format = {})
{
    fx.flow().startQuickMatchFromHome(format);
    fx.settle();
}

// A quick match under way between Ana and Bea, started from the panel.
void startPlaying(PanelFixture &fx, QuickMatchConfiguration format = {})
{
    startQuick(fx, format);
    fx.m().setNameLeft(QStringLiteral("Ana"));
    fx.m().setNameRight(QStringLiteral("Bea"));
    QVERIFY(fx.press(QStringLiteral("Iniciar partido")));
}

void startTeam(PanelFixture &fx)
{
    fx.flow().requestStart(Mode::TeamMatch);
    fx.settle();
}

// How the sides of the panel change.
enum class SwapBy { ChangeEndsButton, SetEnd, ViewsKey };

void swapSides(PanelFixture &fx, SwapBy by)
{
    switch (by) {
    case SwapBy::ChangeEndsButton:
        QVERIFY(fx.press(QStringLiteral("Cambiar lados")));
        break;
    case SwapBy::SetEnd:
        for (int point = 0; point < 11; ++point)
            fx.engine().apply(ScoreAction::addPoint(L));
        QVERIFY(fx.flow().showSetFinishedAlert());
        fx.flow().confirmSetFinished();
        QCoreApplication::processEvents();
        break;
    case SwapBy::ViewsKey:
        fx.flow().onChangeViewsShortcut();
        QCoreApplication::processEvents();
        break;
    }
}

// How far the second name field has come in: 0 gone, 1 in place; -1 when it is drawn plainly.
double entrance(PlayerPanel *panel)
{
    const auto *effect
        = qobject_cast<SlideFadeEffect *>(panel->secondNameField()->graphicsEffect());
    return effect ? effect->progress() : -1;
}

bool between(double value, double low, double high)
{
    return low < value && value < high;
}

QStringList names(const QList<PanelButton *> &buttons)
{
    QStringList result;
    for (PanelButton *button : buttons) {
        if (button->isVisibleTo(button->window()))
            result.append(button->accessibleName());
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(PanelFlow::AppMode)
Q_DECLARE_METATYPE(SwapBy)

class TestContentView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    // Quick match: four rows; team modes: five, the team row first. After a change of ends the
    // main row reads visitor, controls, local, and the team row stays as it was.
    void rowsPerMode_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("quick match") << Mode::QuickMatch << false;
        QTest::newRow("encounter") << Mode::TeamMatch << false;
        QTest::newRow("resumed encounter, ends changed") << Mode::Resume << true;
        QTest::newRow("quick match, ends changed") << Mode::QuickMatch << true;
    }

    void rowsPerMode()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, swapped);
        PanelFixture fx;
        mode == Mode::QuickMatch ? startQuick(fx) : startTeam(fx);
        fx.flow().setAppMode(mode);
        if (swapped)
            fx.flow().swapSides();
        fx.settle();

        PanelRows &rows = fx.v().panelRows();
        const bool team = mode != Mode::QuickMatch;
        const QList<QWidget *> shown = rows.visibleRows();
        QCOMPARE(shown.size(), team ? 5 : 4);
        QCOMPARE(shown.first() == rows.teamRow(), team);
        const QList<QWidget *> columns = rows.mainRowColumns();
        const QList<QWidget *> expected = swapped
            ? QList<QWidget *> {rows.visitorPanel(), rows.controls(), rows.localPanel()}
            : QList<QWidget *> {rows.localPanel(), rows.controls(), rows.visitorPanel()};
        QCOMPARE(columns, expected);
        QCOMPARE(columns.at(0)->x() < columns.at(2)->x(), true);
        // The local column keeps its trailing hairline wherever it stands.
        QCOMPARE(rows.localPanel()->hairlines(), Qt::Edges(Qt::RightEdge));
        QCOMPARE(rows.controls()->width(), MatchControlColumn::columnWidth);
        // The panels' titles follow the mode.
        QCOMPARE(rows.localPanel()->accessibleName(),
                 team ? QStringLiteral("Jugadores locales") : QStringLiteral("Jugador local"));
        // The lineup block with its database button shows in the team modes only.
        QWidget *database = findControl(
            &fx.v(),
            QStringLiteral("Base de datos (%1)").arg(rows.visitorPanel()->accessibleName()),
            rows.visitorPanel()->accessibleName());
        QVERIFY(database);
        QCOMPARE(database->isVisible(), team);
    }

    // A change of ends (the button, a set end) moves the player panels to their new places in
    // 0.8 s, behind the match controls, which stay put; the flow's sides and the row's order
    // change at once. A second change on the way ends with the panels where the sides say. The
    // keyboard's change of views and a panel without animations show the new sides at once. The
    // window keeps its size and the panels take presses on the way.
    void sidesGlideAtAChangeOfEnds_data()
    {
        QTest::addColumn<SwapBy>("by");
        QTest::addColumn<bool>("animate");
        QTest::addColumn<bool>("backOnTheWay");
        QTest::newRow("Cambiar lados") << SwapBy::ChangeEndsButton << true << false;
        QTest::newRow("set end") << SwapBy::SetEnd << true << false;
        QTest::newRow("Cambiar lados, and again on the way")
            << SwapBy::ChangeEndsButton << true << true;
        QTest::newRow("set end, Cambiar lados on the way") << SwapBy::SetEnd << true << true;
        QTest::newRow("views key: at once") << SwapBy::ViewsKey << true << false;
        QTest::newRow("no animations: at once") << SwapBy::ChangeEndsButton << false << false;
    }

    void sidesGlideAtAChangeOfEnds()
    {
        QFETCH(SwapBy, by);
        QFETCH(bool, animate);
        QFETCH(bool, backOnTheWay);
        PanelFixture fx({1920, 1055}, animate);
        startPlaying(fx);
        fx.settle();
        PanelRows &rows = fx.v().panelRows();
        QWidget *local = rows.localPanel();
        QWidget *visitor = rows.visitorPanel();
        const int leftX = local->x();
        const int rightX = visitor->x();
        const int controlsX = rows.controls()->x();
        QVERIFY(leftX < controlsX && controlsX < rightX);
        const QSize windowSize = fx.v().size();
        const double height = rows.contentHeight();
        const auto verifyPlaces = [&](bool swapped) {
            QCOMPARE(fx.flow().isSwapped(), swapped);
            QCOMPARE(rows.mainRowColumns().first(), swapped ? visitor : local);
            QCOMPARE(local->x(), swapped ? rightX : leftX);
            QCOMPARE(visitor->x(), swapped ? leftX : rightX);
            QCOMPARE(rows.controls()->x(), controlsX);
            QVERIFY(!rows.isSwappingSides());
        };

        swapSides(fx, by);
        QVERIFY(fx.flow().isSwapped());
        QCOMPARE(rows.mainRowColumns().first(), visitor);
        if (!animate || by == SwapBy::ViewsKey) {
            verifyPlaces(true);
            return;
        }
        QVERIFY(rows.isSwappingSides());
        QCOMPARE(local->x(), leftX);

        fx.advance(400ms);
        QVERIFY(between(local->x(), leftX, rightX));
        QVERIFY(between(visitor->x(), leftX, rightX));
        QCOMPARE(rows.controls()->x(), controlsX);
        QCOMPARE(fx.v().size(), windowSize);
        QCOMPARE(rows.contentHeight(), height);
        VELMORA_VERIFY_CONTROLS_NAMED(&fx.v());
        if (by == SwapBy::ChangeEndsButton && !backOnTheWay) {
            QWidget *mainRow = rows.findChild<QWidget *>(QStringLiteral("mainRow"));
            velmora::test::saveArtifact(mainRow->grab().toImage(),
                                        QStringLiteral("changing-ends-halfway.png"));
        }
        const int64_t points = fx.match().pointsLeft;
        QVERIFY(fx.press(QStringLiteral("+1 (Jugador local)"), QStringLiteral("Jugador local")));
        QCOMPARE(fx.match().pointsLeft, points + 1);

        if (backOnTheWay) {
            const int halfway = local->x();
            swapSides(fx, SwapBy::ChangeEndsButton);
            QVERIFY(!fx.flow().isSwapped());
            fx.advance(400ms);
            QVERIFY(between(local->x(), leftX, halfway));
            QVERIFY(rows.isSwappingSides());
        }
        fx.advance(400ms);
        verifyPlaces(!backOnTheWay);
        QCOMPARE(fx.v().size(), windowSize);
        // Nothing moves afterwards, whatever the row does next.
        fx.settle();
        verifyPlaces(!backOnTheWay);
    }

    // Turning to doubles brings each panel's second name field down from the first one with a
    // fade (0.2 s); turning back takes it up again. The field takes its place at once and gives
    // it back when it has gone, so the rows change height once. A turn back on the way ends
    // hidden; without animations the field shows and hides at once.
    void doublesNameFieldsSlideAndFade_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<bool>("backOnTheWay");
        QTest::newRow("doubles and back") << true << false;
        QTest::newRow("back on the way") << true << true;
        QTest::newRow("no animations: at once") << false << false;
    }

    void doublesNameFieldsSlideAndFade()
    {
        QFETCH(bool, animate);
        QFETCH(bool, backOnTheWay);
        PanelFixture fx({1920, 1055}, animate);
        startQuick(fx);
        PanelRows &rows = fx.v().panelRows();
        const QList<PlayerPanel *> panels {rows.localPanel(), rows.visitorPanel()};
        const double singlesHeight = rows.contentHeight();
        const auto verifyEntrance = [&](bool shown, double low, double high) {
            for (PlayerPanel *panel : panels) {
                QCOMPARE(panel->secondNameField()->isVisible(), shown);
                if (low == high)
                    QCOMPARE(entrance(panel), low);
                else
                    QVERIFY(between(entrance(panel), low, high));
            }
        };
        const auto turn = [&](bool doubles) {
            fx.m().setIsDoublesMatch(doubles);
            QCoreApplication::processEvents();
        };
        verifyEntrance(false, -1, -1);

        turn(true);
        const double doublesHeight = rows.contentHeight();
        QVERIFY(doublesHeight > singlesHeight);
        if (!animate) {
            verifyEntrance(true, -1, -1);
            turn(false);
            verifyEntrance(false, -1, -1);
            fx.settle();
            QCOMPARE(rows.contentHeight(), singlesHeight);
            return;
        }
        verifyEntrance(true, 0, 0);
        fx.advance(100ms);
        verifyEntrance(true, 0, 1);
        VELMORA_VERIFY_CONTROLS_NAMED(&fx.v());
        if (!backOnTheWay)
            velmora::test::saveArtifact(rows.localPanel()->grab().toImage(),
                                        QStringLiteral("doubles-names-entering.png"));
        if (backOnTheWay) {
            const double halfway = entrance(rows.localPanel());
            turn(false);
            fx.advance(100ms);
            verifyEntrance(true, 0, halfway);
        } else {
            fx.advance(100ms);
            verifyEntrance(true, -1, -1);
            QCOMPARE(rows.contentHeight(), doublesHeight);
            turn(false);
            fx.advance(100ms);
            verifyEntrance(true, 0, 1);
            QVERIFY(rows.localPanel()->secondNameField()->testAttribute(
                Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(rows.contentHeight(), doublesHeight);
        fx.advance(100ms);
        verifyEntrance(false, -1, -1);
        fx.settle();
        QCOMPARE(rows.contentHeight(), singlesHeight);
    }

    // One box per set the format can take; a finished set's box opens its correction, from
    // either side, and a box of a set not played does nothing.
    void setBoxes_data()
    {
        QTest::addColumn<int>("bestOf");
        QTest::newRow("best of 1") << 1;
        QTest::newRow("best of 3") << 3;
        QTest::newRow("best of 5") << 5;
        QTest::newRow("best of 7") << 7;
    }

    void setBoxes()
    {
        QFETCH(int, bestOf);
        PanelFixture fx;
        startPlaying(fx, {false, 11, bestOf});
        for (int i = 0; i < 11; ++i)
            fx.flow().addPointFromPanel(R);
        fx.flow().confirmSetFinished();
        fx.settle();

        PanelRows &rows = fx.v().panelRows();
        for (PlayerPanel *panel : {rows.localPanel(), rows.visitorPanel()}) {
            const QList<QWidget *> boxes = panel->setScoreRow()->findChildren<QWidget *>(
                QString(), Qt::FindDirectChildrenOnly);
            int shown = 0;
            for (QWidget *box : boxes)
                shown += box->isVisible() ? 1 : 0;
            QCOMPARE(shown, bestOf + 1); // the sets and the sets-won box
        }
        if (bestOf == 1)
            return; // the one set ended the match
        QCOMPARE(rows.visitorPanel()->setScoreRow()->finishedSetButtons().first()->lines(),
                 QStringList {QStringLiteral("11")});
        QVERIFY(fx.press(QStringLiteral("Set 1 (Jugador local)"), QStringLiteral("Jugador local")));
        QCOMPARE(fx.flow().editingSet(), SetEditTarget {0});
        QCOMPARE(fx.dialogName(), QStringLiteral("setCorrection"));
        QVERIFY(fx.key(Qt::Key_Escape));
        QCOMPARE(fx.flow().editingSet(), std::nullopt);
        QVERIFY(fx.press(QStringLiteral("Set 1 (Jugador visitante)"),
                         QStringLiteral("Jugador visitante")));
        QCOMPARE(fx.flow().editingSet(), SetEditTarget {0});
        QVERIFY(
            !fx.press(QStringLiteral("Set 2 (Jugador local)"), QStringLiteral("Jugador local")));
    }

    // A corrected set's box is built anew with its new score: the keyboard stays on the box of
    // that set, whether the panel has the keyboard when the score changes or the correction
    // sheet still has it (then the panel gets it back when the sheet closes).
    void aCorrectedSetsBoxKeepsTheKeyboard_data()
    {
        QTest::addColumn<bool>("panelActive");
        QTest::newRow("panel has the keyboard") << true;
        QTest::newRow("a sheet has the keyboard") << false;
    }

    void aCorrectedSetsBoxKeepsTheKeyboard()
    {
        QFETCH(bool, panelActive);
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *row = new SetScoreRow(true, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(row);
        row->setScore(5, {{11, 5}, {9, 11}}, 1, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        row->finishedSetButtons().at(1)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), row->finishedSetButtons().at(1));

        QWidget sheet;
        if (!panelActive) {
            sheet.show();
            sheet.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&sheet));
        }
        row->setScore(5, {{11, 5}, {13, 11}}, 2, 30);
        QWidget *box = row->finishedSetButtons().at(1);
        QVERIFY(box->isVisible());
        QCOMPARE(window.focusWidget(), box);
        if (!panelActive) {
            sheet.hide();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::focusWidget(), row->finishedSetButtons().at(1));
    }

    void aCorrectionOfASetNotPlayedClosesAtOnce()
    {
        PanelFixture fx;
        startQuick(fx);
        fx.flow().openSetCorrection(3);
        fx.settle();
        QCOMPARE(fx.flow().editingSet(), std::nullopt);
        QCOMPARE(fx.dialog(), nullptr);
    }

    // +1 before the start: the hint, and nothing reaches the engine or its file.
    void plusOneBeforeTheStart_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("hint");
        QTest::newRow("quick match") << Mode::QuickMatch << "Pulsa Iniciar partido";
        QTest::newRow("encounter")
            << Mode::TeamMatch << "Pulsa Calentamiento y luego Comenzar partido";
    }

    void plusOneBeforeTheStart()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, hint);
        PanelFixture fx;
        mode == Mode::QuickMatch ? startQuick(fx) : startTeam(fx);
        const QByteArray stored = sessionBytes();
        const QString panel = mode == Mode::QuickMatch ? QStringLiteral("Jugador visitante")
                                                       : QStringLiteral("Jugadores visitantes");
        QVERIFY(fx.press(QStringLiteral("+1 (%1)").arg(panel), panel));
        QCOMPARE(fx.v().toast().message(), hint);
        QVERIFY(fx.v().toast().isVisible());
        QCOMPARE(fx.match().pointsRight, 0);
        QCOMPARE(sessionBytes(), stored);
        // The toast goes after 2.4 s, and the next press shows it again.
        fx.advance(2400ms);
        QCOMPARE(fx.v().toast().message(), std::nullopt);
        QCOMPARE(fx.flow().avisoDeEmpezar(), std::nullopt);
        QVERIFY(fx.press(QStringLiteral("+1 (%1)").arg(panel), panel));
        QCOMPARE(fx.v().toast().message(), hint);
    }

    // The toolbar per screen: "Inicio" only on the panel, "Acta" only in an encounter.
    void toolbarPerScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("title");
        QTest::newRow("home") << 0 << QStringList {"Conectar móvil", "Jugadores", "Ajustes"}
                              << "Velmora";
        QTest::newRow("quick match")
            << 1 << QStringList {"Inicio", "Conectar móvil", "Jugadores", "Ajustes"}
            << "Partido rápido";
        QTest::newRow("encounter")
            << 2 << QStringList {"Inicio", "Conectar móvil", "Jugadores", "Acta", "Ajustes"}
            << "Encuentro";
    }

    void toolbarPerScreen()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, buttons);
        QFETCH(QString, title);
        PanelFixture fx;
        if (screen == 1)
            startQuick(fx);
        if (screen == 2)
            startTeam(fx);
        PanelToolbar &toolbar = fx.v().toolbar();
        QList<PanelButton *> all {toolbar.homeButton()};
        all.append(toolbar.actionButtons());
        QCOMPARE(names(all), buttons);
        QCOMPARE(fx.v().windowTitle(), title);

        // Each opens its window, on the home screen as on the panel.
        const auto click = [&](const QString &name) {
            for (PanelButton *button : toolbar.actionButtons()) {
                if (button->accessibleName() == name && button->isVisible()) {
                    button->click();
                    QCoreApplication::processEvents();
                    return true;
                }
            }
            return false;
        };
        QVERIFY(click(QStringLiteral("Jugadores")));
        QCOMPARE(fx.dialogName(), QStringLiteral("playerManager"));
        QVERIFY(qobject_cast<PlayerManagerView *>(fx.dialog()));
        QVERIFY(fx.press(QStringLiteral("Cerrar ventana")));
        QVERIFY(!fx.flow().showPlayerManager());
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(click(QStringLiteral("Conectar móvil")));
        QCOMPARE(fx.dialogName(), QStringLiteral("remoteQR"));
        QVERIFY(fx.key(Qt::Key_Escape));
        QVERIFY(!fx.flow().showRemoteQR());
        QCOMPARE(click(QStringLiteral("Acta")), screen == 2);
        if (screen == 2)
            QVERIFY(qobject_cast<MatchSheetView *>(fx.dialog()));
    }

    // "Cancelar" in the three bottom-bar questions and in "Nuevo encuentro" changes nothing.
    void bottomBarCancelsChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("score") << "Resetear Marcador"
                               << "resetScore"
                               << "Resetear";
        QTest::newRow("sets") << "Resetear Sets"
                              << "resetSets"
                              << "Resetear";
        QTest::newRow("cards") << "Borrar Tarjetas"
                               << "clearCards"
                               << "Borrar";
        QTest::newRow("new encounter") << "Nuevo encuentro"
                                       << "resetPlayers"
                                       << "Sí, reiniciar";
    }

    void bottomBarCancelsChangeNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, confirm);
        PanelFixture fx;
        startPlaying(fx);
        for (int i = 0; i < 11; ++i)
            fx.flow().addPointFromPanel(L);
        fx.flow().confirmSetFinished();
        fx.flow().addPointFromPanel(R);
        fx.flow().addYellowCard(L);
        const ScoreSessionState before = fx.engine().state();
        const QByteArray stored = sessionBytes();

        QVERIFY(fx.press(button));
        QCOMPARE(fx.dialogName(), question);
        QVERIFY(fx.press(QStringLiteral("Cancelar")));
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.engine().state(), before);
        QCOMPARE(sessionBytes(), stored);
        QCOMPARE(fx.m().yellowCardsLeft(), 1);
        const QString nameLeft = fx.m().nameLeft();
        QVERIFY(!nameLeft.isEmpty());

        // Escape is the same "Cancelar"; the confirming answer acts.
        QVERIFY(fx.press(button));
        QVERIFY(fx.key(Qt::Key_Escape));
        QCOMPARE(fx.engine().state(), before);
        QCOMPARE(fx.m().nameLeft(), nameLeft);
        QVERIFY(fx.press(button));
        QVERIFY(fx.press(confirm));
        QCOMPARE(fx.dialog(), nullptr);
        if (question == QLatin1String("clearCards"))
            QCOMPARE(fx.m().yellowCardsLeft(), 0);
        else
            QCOMPARE(fx.match().pointsRight, 0);
    }

    // A question answered elsewhere closes without running any of its answers: the set confirmed
    // by a phone, or its winning point taken back by a phone's or a global key's -1.
    void aQuestionAnsweredElsewhereCloses_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromAPhone");
        QTest::addColumn<qint64>("setsLeft");
        QTest::addColumn<qint64>("pointsLeft");
        QTest::newRow("phone confirms") << "ackSetFinished" << true << qint64(1) << qint64(0);
        QTest::newRow("phone -1") << "subtractPointLeft" << true << qint64(0) << qint64(10);
        QTest::newRow("key -1") << "SubtractPointLeftShortcut" << false << qint64(0) << qint64(10);
    }

    void aQuestionAnsweredElsewhereCloses()
    {
        QFETCH(QString, command);
        QFETCH(bool, fromAPhone);
        QFETCH(qint64, setsLeft);
        QFETCH(qint64, pointsLeft);
        PanelFixture fx;
        startPlaying(fx);
        for (int i = 0; i < 11; ++i)
            fx.flow().addPointFromPanel(L);
        fx.settle();
        QCOMPARE(fx.dialogName(), QStringLiteral("setFinished"));
        QPointer<QDialog> alert = fx.dialog();
        QSignalSpy finished(alert.data(), &QDialog::finished);

        if (fromAPhone)
            fx.flow().dispatchRemoteCommand(command);
        else
            QVERIFY(fx.flow().handleCommandNotification(command));
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(finished.count(), 0);
        // Confirmed or taken back once by the command, not again by the alert's "Cancelar".
        QCOMPARE(fx.match().setsLeft, setsLeft);
        QCOMPARE(fx.match().pointsLeft, pointsLeft);
        QCOMPARE(fx.match().pendingSetResult, std::nullopt);
    }

    // The matches-won keys act only while the team row is on screen.
    void matchesWonKeysFollowTheTeamRow()
    {
        PanelFixture fx;
        startTeam(fx);
        CommandCenter::defaultCenter().post(CommandNotification::AddMatchesWonRight);
        QCOMPARE(fx.m().matchesWonRight(), 1);
        QVERIFY(
            fx.press(QStringLiteral("+ Partido (Equipo local)"), QStringLiteral("Equipo local")));
        QVERIFY(fx.press(QStringLiteral("- Partido (Equipo visitante)"),
                         QStringLiteral("Equipo visitante")));
        QVERIFY(fx.press(QStringLiteral("- Partido (Equipo visitante)"),
                         QStringLiteral("Equipo visitante")));
        QCOMPARE(fx.m().matchesWonLeft(), 1);
        QCOMPARE(fx.m().matchesWonRight(), 0);
        QCOMPARE(fx.v().panelRows().teamRow()->countBox(L)->text(), QStringLiteral("1"));
        QCOMPARE(fx.v().toolbar().subtitleLabel()->text(), QStringLiteral("Local 1 – 0 Visitante"));

        QVERIFY(fx.press(QStringLiteral("Inicio")));
        fx.settle();
        CommandCenter::defaultCenter().post(CommandNotification::AddMatchesWonLeft);
        QCOMPARE(fx.m().matchesWonLeft(), 1);
    }

    // The column is drawn again only when what it shows changes.
    void controlColumnRedrawsOnRealChanges()
    {
        PanelFixture fx;
        startPlaying(fx);
        MatchControlColumn *column = fx.v().panelRows().controls();
        const int before = column->redrawCount();
        QVERIFY(fx.press(QStringLiteral("+1 (Jugador local)"), QStringLiteral("Jugador local")));
        QCOMPARE(column->redrawCount(), before);
        QVERIFY(fx.press(QStringLiteral("+1 (Jugador local)"), QStringLiteral("Jugador local")));
        QCOMPARE(column->redrawCount(), before + 1); // the service arrow turned
        QCOMPARE(column->buttons().at(2)->symbol(), QStringLiteral("arrow.right"));
    }

    // Every interactive control has a name, on every screen and in every dialog; a control
    // drawn as a symbol only takes its help text, even with the help tips switched off.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("home") << 0;
        QTest::newRow("quick singles") << 1;
        QTest::newRow("quick doubles") << 2;
        QTest::newRow("encounter with its questions") << 3;
    }

    void everyControlIsNamed()
    {
        QFETCH(int, screen);
        HelpTip::setShown(false);
        PanelFixture fx;
        if (screen == 1)
            startQuick(fx);
        if (screen == 2)
            startQuick(fx, {true, 11, 5});
        if (screen == 3)
            startTeam(fx);
        VELMORA_VERIFY_CONTROLS_NAMED(&fx.v());
        if (screen > 0) {
            QVERIFY(findControl(&fx.v(),
                                QStringLiteral("Cambia a mano qué jugador tiene el servicio")));
            QVERIFY(findControl(&fx.v(), QStringLiteral("Cambiar el servicio")));
        }
        if (screen == 3) {
            fx.flow().setLeftPlayerNames({"Ana", "Bea", "Carla"});
            fx.flow().setRightPlayerNames({"Xenia", "Yoli", "Zoe"});
            QVERIFY(fx.press(QStringLiteral("Insertar jugadores")));
            QVERIFY(fx.press(QStringLiteral("Calentamiento")));
            QVERIFY(fx.press(QStringLiteral("Comenzar partido")));
            QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
            VELMORA_VERIFY_CONTROLS_NAMED(fx.dialog());
            QVERIFY(fx.press(QStringLiteral("Saca derecha")));
            QVERIFY(fx.press(QStringLiteral("Timeout (Jugadores locales)"),
                             QStringLiteral("Jugadores locales")));
            QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
            VELMORA_VERIFY_CONTROLS_NAMED(fx.dialog());
            QVERIFY(fx.press(QStringLiteral("Cancelar tiempo muerto")));
            QVERIFY(fx.press(QStringLiteral("Nuevo encuentro")));
            VELMORA_VERIFY_CONTROLS_NAMED(fx.dialog());
            QVERIFY(fx.press(QStringLiteral("Cancelar")));
        }
        HelpTip::setShown(true);
    }

    void appearanceRecoloursThePanel()
    {
        applyAppearance(AppAppearance::Light);
        PanelFixture fx;
        startQuick(fx);
        QWidget *service = fx.v().panelRows().visibleRows().first();
        const auto sample = [&] {
            const QImage image = fx.grab();
            return image.pixelColor(service->mapTo(&fx.v(), QPoint(4, 4)));
        };
        QCOMPARE(sample(), QColor(0xF5F5F7));
        applyAppearance(AppAppearance::Dark);
        fx.settle(100ms);
        QCOMPARE(sample(), QColor(0x1C1C1E));
        applyAppearance(AppAppearance::System);
    }

    // A file that could not be stored shows under the toolbar until it is stored again or the
    // operator hides the warning; the window grows for it.
    void aFailedWriteIsShownUntilStoredOrHidden()
    {
        PanelFixture fx;
        startQuick(fx);
        SaveErrorBanner &banner = fx.v().saveErrorBanner();
        QVERIFY(!banner.isVisible());
        const int height = fx.v().height();
        const FileWriteError full {DataFolder::sessionFileURL(),
                                   QStringLiteral("No queda espacio en el dispositivo")};

        Q_EMIT FileWriteMonitor::instance().writeFailed(full);
        fx.settle(100ms);
        QVERIFY(banner.isVisible());
        QCOMPARE(banner.message()->text(),
                 QStringLiteral("No se ha podido guardar: No queda espacio en el dispositivo"));
        QCOMPARE(fx.v().height(), height + banner.height());
        QVERIFY(fx.press(QStringLiteral("Ocultar aviso")));
        fx.settle(100ms);
        QVERIFY(!banner.isVisible());
        QCOMPARE(fx.v().height(), height);

        Q_EMIT FileWriteMonitor::instance().writeFailed(full);
        QCoreApplication::processEvents();
        QVERIFY(banner.isVisible());
        Q_EMIT FileWriteMonitor::instance().writeSucceeded(full.path);
        QCoreApplication::processEvents();
        QVERIFY(!banner.isVisible());
        VELMORA_VERIFY_CONTROLS_NAMED(&fx.v());
    }

    // A file found unreadable at start-up is told under the toolbar: which one and where its
    // copy went, until the operator acknowledges it; the notice does not come back.
    void anUnreadableFileIsToldUnderTheToolbarOnce()
    {
        KeptAsideFiles::instance().take();
        const QString session = DataFolder::sessionFileURL();
        {
            QFile file(session);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"mode\":\"team\",\"currentMatch\":{\"pointsLeft\":");
        }
        PanelFixture fx({1920, 1055});
        KeptAsideBanner &banner = fx.v().keptAsideBanner();
        QVERIFY(banner.isVisible());
        QVERIFY(!fx.v().saveErrorBanner().isVisible());
        QCOMPARE(banner.message()->text(), fx.flow().keptAsideText());
        QVERIFY(banner.message()->text().startsWith(
            QStringLiteral("No se ha podido leer «score_session.json»")));
        QVERIFY(fx.flow().keptAsideFiles().size() == 1);
        QCOMPARE(banner.message()->toolTip(), fx.flow().keptAsideFiles().first().keptAs);
        // The whole notice fits: its lines wrap inside the window, none is cut off.
        QVERIFY(banner.message()->height()
                >= banner.message()->heightForWidth(banner.message()->width()));
        QVERIFY(banner.geometry().right() <= fx.v().width());
        velmora::test::saveArtifact(fx.grab(), QStringLiteral("kept-aside-banner"));
        VELMORA_VERIFY_CONTROLS_NAMED(&fx.v());

        QVERIFY(fx.press(QStringLiteral("Entendido")));
        fx.settle(100ms);
        QVERIFY(!banner.isVisible());
        QVERIFY(fx.flow().keptAsideFiles().isEmpty());
        startQuick(fx);
        QVERIFY(!banner.isVisible());
    }

    // The warning gives the common reasons in the program's language; the system's own text,
    // in the system's language, only for the rare ones.
    void theCommonReasonsReadInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << ENOSPC << QStringLiteral("el disco está lleno");
        QTest::newRow("no permission")
            << EACCES << QStringLiteral("no hay permiso para escribir en esa carpeta");
        QTest::newRow("operation not permitted")
            << EPERM << QStringLiteral("no hay permiso para escribir en esa carpeta");
        QTest::newRow("missing folder") << ENOENT << QStringLiteral("la carpeta no existe");
        QTest::newRow("not a directory")
            << ENOTDIR << QStringLiteral("una parte de la ruta no es una carpeta");
        QTest::newRow("read-only file system")
            << EROFS << QStringLiteral("el disco es de solo lectura");
        QTest::newRow("input/output error") << EIO << qt_error_string(EIO);
        QTest::newRow("too many open files") << EMFILE << qt_error_string(EMFILE);
    }

    void theCommonReasonsReadInTheProgramsLanguage()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        PanelFixture fx;
        startQuick(fx);
        SaveErrorBanner &banner = fx.v().saveErrorBanner();
        {
            RefusingDisk disk(error);
            const std::optional<FileWriteError> failure
                = AtomicFile::write(DataFolder::sessionFileURL(), QByteArray("{}"));
            QVERIFY(failure);
            // The system's text stays with the failure, for the log.
            QCOMPARE(failure->reason, qt_error_string(error));
        }
        fx.settle(100ms);
        QVERIFY(banner.isVisible());
        QCOMPARE(banner.message()->text(), QStringLiteral("No se ha podido guardar: ") + reason);
        QCOMPARE(fx.flow().saveErrorText(), banner.message()->text());
        fx.flow().dismissSaveError();
    }

    // The switch between home screen and panel is covered until the window is fitted.
    void aSwitchIsCoveredUntilTheWindowIsFitted()
    {
        PanelFixture fx({1200, 860});
        QCOMPARE(fx.v().frameGeometry().size(), QSize(920, 640));
        fx.flow().requestStart(Mode::TeamMatch);
        QVERIFY(fx.v().settleCover().isCovering());
        fx.settle();
        QVERIFY(!fx.v().settleCover().isCovering());
        QVERIFY(!fx.v().settleCover().isVisible());
        const int panelHeight = fx.v().frameGeometry().height();
        QVERIFY(panelHeight > 640);
        QCOMPARE(fx.v().metrics().size, ScreenMetrics::Size::Compact);
        // The operator cannot resize it.
        QCOMPARE(fx.v().minimumSize(), fx.v().maximumSize());

        QVERIFY(fx.press(QStringLiteral("Inicio")));
        QVERIFY(fx.v().settleCover().isCovering());
        fx.settle();
        QCOMPARE(fx.v().frameGeometry().size(), QSize(920, 640));
        QCOMPARE(fx.v().homeScreen()->isVisible(), true);
    }

    // A display that changes its free area (a dock, a new resolution) fits the panel again.
    void aChangedDisplayFitsTheWindowAgain()
    {
        PanelFixture fx({1920, 1055});
        fx.flow().requestStart(Mode::TeamMatch);
        fx.settle();
        const int tallHeight = fx.v().frameGeometry().height();
        QCOMPARE(fx.v().metrics().size, ScreenMetrics::Size::Regular);

        fx.visibleSize = {1200, 860};
        QScreen *screen = fx.v().screen();
        Q_EMIT screen->availableGeometryChanged(screen->availableGeometry());
        fx.settle();
        QCOMPARE(fx.v().metrics().size, ScreenMetrics::Size::Compact);
        QVERIFY(fx.v().frameGeometry().height() < tallHeight);
    }
};

VELMORA_TEST_MAIN(TestContentView)
#include "tst_contentview.moc"
