/*
 * Presses the home screen's tiles and answers by their labels, then checks what became of the real
 * flow, model and engine behind them. HomeOnFlow wires these together: presses reach PanelFlow,
 * and the questions and sheets it asks for come up through the SheetHost. Delayed work waits on a
 * hand-moved clock, so a test has to advance it before looking at results that arrive later. The
 * session and encounter files outlive a fixture; init() removes them between tests, while the
 * resume test uses them to carry a match from one fixture to the next.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "home/EditSetSheet.h"
#include "home/HomeBindings.h"
#include "home/MainDashboardView.h"
#include "home/QuickMatchSettings.h"
#include "home/ScreenOutputControlView.h"
#include "panel/SheetHost.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using velmora::test::findControl;
using velmora::test::press;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// Names of the PDF files in the folder for match sheets. A folder that does not exist gives an
// empty list too, so empty means that nothing was written.
QStringList savedSheets()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents + QStringLiteral("/Velmora/Actas"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The main window's home side on a real flow: the home screen in a window whose sheets the
// window's sheet host shows, everything on a hand-moved clock.
struct HomeOnFlow
{
    // Members are built in this order: the directory before the defaults that take their path from
    // it, and the clock before the model and the flow that are given its address. Each fixture
    // gets its own settings file, so two fixtures share no settings.
    QTemporaryDir settings;
    UserDefaults defaults {settings.filePath(QStringLiteral("settings.json"))};
    ManualClock clock;
    std::unique_ptr<ScoreboardModel> model = std::make_unique<ScoreboardModel>(defaults, &clock);
    std::unique_ptr<PanelFlow> flow;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not owned here: the layout makes the window this view's parent, so it goes when the window
    // does.
    MainDashboardView *home = nullptr;
    SheetHost *sheets = nullptr;

    HomeOnFlow()
    {
        flow = std::make_unique<PanelFlow>(*model, &clock);
        // Set before the flow is told that the main window has appeared. By socket convention,
        // port 0 asks the system for any free port instead of claiming a fixed one.
        flow->setServerPort(0);
        flow->handleMainAppear();
        home = makeHomeScreen(*flow, {}, window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(home);
        sheets = new SheetHost(window.get());
        addHomeSheets(*sheets, *flow);
        window->resize(920, 640);
        window->show();
    }

    // The order matters. The window goes first because its views and sheets were built on the
    // flow; the flow is then told to finish while it still exists; the model goes last because the
    // flow refers to it. Default destruction would leave no place for handleDisappear() between
    // the window and the flow.
    ~HomeOnFlow()
    {
        window.reset();
        flow->handleDisappear();
        flow.reset();
        model.reset();
    }

    ScoreEngine &engine() const { return flow->engine(); }
    const ScoreSingleMatchState &match() const { return engine().state().currentMatch; }

    // Applies the points one by one, so the engine passes through each score on the way and can
    // end a set at the point that wins it.
    void points(ScoreSide side, int count)
    {
        for (int i = 0; i < count; ++i)
            engine().apply(ScoreAction::addPoint(side));
    }

    // An encounter filled in, with the names, counts, doubles flag and a result a new
    // encounter has to clear; the engine itself shows no progress.
    void fillEncounter()
    {
        model->setTeamNameLeft(QStringLiteral("Club Norte"));
        model->setTeamNameRight(QStringLiteral("Club Sur"));
        flow->setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow->setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        model->setNameLeft(QStringLiteral("Ana"));
        model->setNameRight(QStringLiteral("Xenia"));
        model->setDoublesNameLeft1(QStringLiteral("Ana"));
        model->setDoublesNameLeft2(QStringLiteral("Bea"));
        model->setDoublesNameRight1(QStringLiteral("Yoli"));
        model->setDoublesNameRight2(QStringLiteral("Zoe"));
        model->setMatchesWonLeft(3);
        model->setMatchesWonRight(2);
        model->setIsDoublesMatch(true);
        // A copy: the edits below reach the flow only when the whole list is handed back. The
        // first match is entered as a 3–0 win, 11–5, 11–7 and 11–9, with its winner written by
        // hand.
        QList<MatchRecord> records = flow->matchRecords();
        records[0].abcSets = {11, 11, 11};
        records[0].xyzSets = {5, 7, 9};
        records[0].winner = MatchRecord::abcWinner;
        flow->setMatchRecords(records);
    }

    // Null when no sheet is up and also when the sheet is not a message box, so checking the
    // result confirms the kind of sheet as well.
    QMessageBox *savedSessionAlert() const
    {
        return qobject_cast<QMessageBox *>(sheets->currentSheet());
    }
};

bool recordsAreFresh(const QList<MatchRecord> &records)
{
    // The count is part of the test: all_of is true for an empty list, which would otherwise pass
    // as fresh.
    return records.size() == 6
        && std::all_of(records.begin(), records.end(), [](const MatchRecord &record) {
               return !record.winner && record.abcSets.isEmpty() && record.xyzSets.isEmpty();
           });
}

} // namespace

class TestHomeFlow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The two files lie outside the fixture's temporary
    // directory, and the quick match choices are kept in the standard defaults rather than the
    // fixture's own, so without this one test's match or format could turn up in the next.
    void init()
    {
        QFile::remove(DataFolder::sessionFileURL());
        QFile::remove(PanelFlow::savedEncounterFileURL());
        for (const QString &key :
             {QuickMatchSettings::isDoublesKey, QuickMatchSettings::pointsToWinKey,
              QuickMatchSettings::bestOfSetsKey})
            UserDefaults::standard().remove(key);
    }

    void aTeamStartFromTheCardClearsTheLastEncounter()
    {
        HomeOnFlow fx;
        fx.fillEncounter();
        // A played match is something to lose: the start asks first.
        QVERIFY(fx.flow->hasMatchProgress());

        QVERIFY(press(fx.home, QStringLiteral("Encuentro completo")));
        QVERIFY(fx.savedSessionAlert());
        QVERIFY(press(fx.savedSessionAlert(), QStringLiteral("Eliminar y continuar")));

        // The answer takes effect at once; the clock has not been moved since the press.
        QVERIFY(fx.flow->showControlPanel());
        QCOMPARE(fx.flow->appMode(), PanelFlow::AppMode::TeamMatch);
        const QStringList empty3 {QString(), QString(), QString()};
        QCOMPARE(fx.flow->leftPlayerNames(), empty3);
        QCOMPARE(fx.flow->rightPlayerNames(), empty3);
        const QStringList names {fx.model->teamNameLeft(),      fx.model->teamNameRight(),
                                 fx.model->nameLeft(),          fx.model->nameRight(),
                                 fx.model->doublesNameLeft1(),  fx.model->doublesNameLeft2(),
                                 fx.model->doublesNameRight1(), fx.model->doublesNameRight2()};
        // All eight team, singles and doubles names must be empty.
        QCOMPARE(names, QStringList(8, QString()));
        QCOMPARE(fx.model->matchesWonLeft(), 0);
        QCOMPARE(fx.model->matchesWonRight(), 0);
        QVERIFY(!fx.model->isDoublesMatch());
        // A second UserDefaults opened on the same file shows that the cleared flag was written to
        // disk and not just changed in the model.
        QCOMPARE(UserDefaults(fx.defaults.filePath()).value(QStringLiteral("isDoublesMatch")),
                 QJsonValue(false));
        QVERIFY(recordsAreFresh(fx.flow->matchRecords()));
    }

    void aQuickStartFromTheSetUpKeepsTheEncounterNames()
    {
        HomeOnFlow fx;
        fx.fillEncounter();
        // Kept from before the start. Unlike a full encounter, a quick match must leave the
        // line-up and team names as they were.
        const QStringList lineup = fx.flow->leftPlayerNames();

        QVERIFY(press(fx.home, QStringLiteral("Partido rápido")));
        // The quick match tile leads to a set-up sheet first; the question about the saved session
        // comes only after Empezar.
        QWidget *setup = fx.home->quickMatchSetupSheet();
        QVERIFY(setup);
        QVERIFY(press(setup, QStringLiteral("Dobles")));
        QVERIFY(press(setup, QStringLiteral("21")));
        QVERIFY(press(setup, QStringLiteral("1 set")));
        QVERIFY(press(setup, QStringLiteral("Empezar")));
        QVERIFY(fx.savedSessionAlert());
        QVERIFY(press(fx.savedSessionAlert(), QStringLiteral("Eliminar y continuar")));

        QVERIFY(fx.flow->showControlPanel());
        QCOMPARE(fx.flow->appMode(), PanelFlow::AppMode::QuickMatch);
        QCOMPARE(fx.flow->leftPlayerNames(), lineup);
        QCOMPARE(fx.model->teamNameLeft(), QStringLiteral("Club Norte"));
        QCOMPARE(fx.model->teamNameRight(), QStringLiteral("Club Sur"));
        // The format reaches the engine on the next turn, after the start's reset.
        fx.clock.advanceBy(0ms);
        QCOMPARE(fx.engine().state().pointsToWinSet, 21);
        QCOMPARE(fx.engine().state().matchFormat, ScoreMatchFormat::BestOf1);
        QVERIFY(fx.model->isDoublesMatch());
    }

    // With progress in the engine, either start asks first, in a window-modal question.
    void theSavedSessionQuestion_data()
    {
        // The last column tells whether the answer should open the control panel. Both ways of
        // backing out, the Cancelar button and the Escape key, expect false.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("started");
        QTest::newRow("team, discard") << QStringLiteral("Encuentro completo")
                                       << QStringLiteral("Eliminar y continuar") << true;
        QTest::newRow("team, cancel")
            << QStringLiteral("Encuentro completo") << QStringLiteral("Cancelar") << false;
        QTest::newRow("quick, discard")
            << QStringLiteral("Partido rápido") << QStringLiteral("Eliminar y continuar") << true;
        // Escape is not a button label here; the test body turns this answer into a key press.
        QTest::newRow("quick, Escape")
            << QStringLiteral("Partido rápido") << QStringLiteral("Escape") << false;
    }

    void theSavedSessionQuestion()
    {
        QFETCH(QString, card);
        QFETCH(QString, answer);
        QFETCH(bool, started);
        HomeOnFlow fx;
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.points(L, 3);
        // A copy of the whole session, so that backing out can be checked against everything in it
        // and not the score alone.
        const ScoreSessionState before = fx.engine().state();

        QVERIFY(press(fx.home, card));
        if (card == QStringLiteral("Partido rápido"))
            QVERIFY(press(fx.home->quickMatchSetupSheet(), QStringLiteral("Empezar")));
        QMessageBox *alert = fx.savedSessionAlert();
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        QCOMPARE(alert->text(), QStringLiteral("Hay una sesión guardada"));
        QVERIFY(alert->informativeText().contains(QStringLiteral("Seguir donde lo dejé")));
        VELMORA_VERIFY_CONTROLS_NAMED(alert);
        // While the question is open, nothing has started yet.
        QVERIFY(!fx.flow->showControlPanel());

        if (answer == QLatin1String("Escape"))
            QTest::keyClick(alert, Qt::Key_Escape);
        else
            QVERIFY(press(alert, answer));
        QVERIFY(!fx.flow->showDiscardSavedSessionAlert());
        // The flow's flag drops at once, but the sheet may need some turns of the event loop to
        // go, so this check waits.
        QTRY_VERIFY(!fx.sheets->currentSheet());
        // Runs whatever the answer queued for the next turn. After a discard the 3 points must be
        // gone; after backing out, this turn must not change the session either.
        fx.clock.advanceBy(0ms);
        QCOMPARE(fx.flow->showControlPanel(), started);
        if (started)
            QCOMPARE(fx.match().pointsLeft, 0);
        else
            QCOMPARE(fx.engine().state(), before);
    }

    void resumeOpensThePanelWithTheEngineUntouched_data()
    {
        QTest::addColumn<bool>("withSnapshot");
        QTest::newRow("with a snapshot") << true;
        QTest::newRow("without one") << false;
    }

    void resumeOpensThePanelWithTheEngineUntouched()
    {
        QFETCH(bool, withSnapshot);
        {
            // This fixture has to be gone before the next one is built, so that its closing work
            // is done and the files are in their final state when the second fixture reads them.
            HomeOnFlow earlier;
            earlier.fillEncounter();
            earlier.flow->setCurrentMatchIndex(2);
            earlier.engine().apply(ScoreAction::startMatch(L));
            earlier.points(R, 4);
            earlier.flow->saveEncounterState();
        }
        // Removes only the encounter. The session file stays, so the score comes back in both
        // rows, while the match index and the names depend on this file.
        if (!withSnapshot)
            QFile::remove(PanelFlow::savedEncounterFileURL());
        HomeOnFlow fx;
        const ScoreSessionState restored = fx.engine().state();
        // The restored score is already there once the fixture is built, before anything is
        // pressed; resuming must then leave it alone.
        QCOMPARE(restored.currentMatch.pointsRight, 4);

        QVERIFY(press(fx.home, QStringLiteral("Seguir donde lo dejé")));

        QVERIFY(fx.flow->showControlPanel());
        QCOMPARE(fx.engine().state(), restored);
        // With the snapshot, the third match (index 2) and its line-up return; without it, the
        // flow stays at index 0 with empty names.
        QCOMPARE(fx.flow->currentMatchIndex(), withSnapshot ? 2 : 0);
        QCOMPARE(fx.flow->leftPlayerNames().first(),
                 withSnapshot ? QStringLiteral("Ana") : QString());
    }

    void theToolsRaiseTheirWindows()
    {
        HomeOnFlow fx;
        QVERIFY(press(fx.home, QStringLiteral("Jugadores")));
        // The tools are checked by the flow's flags, one for each window. The last check of the
        // test makes sure that none of them has opened the control panel.
        QVERIFY(fx.flow->showPlayerManager());
        QVERIFY(press(fx.home, QStringLiteral("Escudos")));
        QVERIFY(fx.flow->showLogoManager());
        QVERIFY(press(fx.home, QStringLiteral("Conexiones y OBS")));
        QVERIFY(fx.flow->showConnections());
        QVERIFY(press(fx.home, QStringLiteral("Diseño y colores")));
        QVERIFY(fx.flow->showOverlaySettings());
        QVERIFY(press(fx.home, QStringLiteral("Marcador en pantalla")));
        QVERIFY(fx.flow->isScoreboardScreenVisible());
        // Pressed again, the tile keeps the window up.
        QVERIFY(press(fx.home, QStringLiteral("Marcador en pantalla")));
        QVERIFY(fx.flow->isScoreboardScreenVisible());
        QVERIFY(!fx.flow->showControlPanel());
    }

    void aCorrectionOfASetThatIsGoneClosesAtOnce()
    {
        HomeOnFlow fx;
        fx.flow->startMode(PanelFlow::AppMode::QuickMatch);
        // Watches from before the call, so a sheet that opened and closed again at once would
        // still be counted.
        QSignalSpy opened(fx.sheets, &SheetHost::sheetOpened);
        // A new match has no finished sets, so index 0 is already past the end; -1 below tries the
        // other side of the range.
        fx.flow->openSetCorrection(0);
        QCOMPARE(fx.flow->editingSet(), std::nullopt);
        QCOMPARE(opened.count(), 0);
        fx.flow->openSetCorrection(-1);
        QCOMPARE(fx.flow->editingSet(), std::nullopt);
    }

    void aQuickMatchCorrectionRecordsNothing()
    {
        HomeOnFlow fx;
        fx.flow->startMode(PanelFlow::AppMode::QuickMatch);
        // Lets the work queued by the start run now, so that it cannot fall on the match played
        // below.
        fx.clock.advanceBy(0ms);
        fx.model->setNameLeft(QStringLiteral("Ana"));
        fx.engine().apply(ScoreAction::startMatch(L));
        // The loser's points go first: the set is still open at 0–5, and the left side's eleventh
        // point ends it at 11–5.
        fx.points(R, 5);
        fx.points(L, 11);
        QVERIFY(fx.flow->showSetFinishedAlert());
        fx.flow->confirmSetFinished();
        // Moves past any delay that follows the confirmation, without really waiting, before the
        // history is expected to hold the set.
        fx.clock.advanceBy(10s);
        QCOMPARE(fx.match().setHistory.size(), 1);
        // Created after the match was played, so it counts only what the correction itself causes.
        QSignalSpy recorded(fx.flow.get(), &PanelFlow::matchRecordsChanged);

        // The index counts from 0 and the title from 1, so set 0 opens as "Corregir set 1".
        fx.flow->openSetCorrection(0);
        auto *sheet = qobject_cast<EditSetSheet *>(fx.sheets->currentSheet());
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Corregir set 1"));
        QCOMPARE(sheet->leftField()->text(), QStringLiteral("11"));
        QCOMPARE(sheet->rightField()->text(), QStringLiteral("5"));
        // The engine's rule speaks through the sheet.
        sheet->rightField()->setText(QStringLiteral("10"));
        QCOMPARE(sheet->message(),
                 QStringLiteral("Resultado no válido: un set se gana al "
                                "llegar a 11 puntos con 2 de ventaja."));
        // 11–10 was refused for its lead of 1; 11–9 has the 2 it needs. setText() emits
        // textChanged but not textEdited, so the sheet has to follow changes made by code as well
        // as typing.
        sheet->rightField()->setText(QStringLiteral("9"));
        QCOMPARE(sheet->message(), QString());
        QVERIFY(press(sheet, QStringLiteral("Guardar")));

        // The correction must reach both the engine's history, where 5 becomes 9, and the text the
        // model holds for the set.
        QCOMPARE(fx.match().setHistory.first().right, 9);
        QCOMPARE(fx.model->setsRight().first(), QStringLiteral("9"));
        QCOMPARE(fx.flow->editingSet(), std::nullopt);
        QTRY_VERIFY(!fx.sheets->currentSheet());
        // A quick match belongs to no encounter, so correcting it must neither touch the match
        // records nor write a PDF.
        QCOMPARE(recorded.count(), 0);
        QVERIFY(savedSheets().isEmpty());
    }

    void theScreenCardFollowsTheWindowFlag()
    {
        HomeOnFlow fx;
        int previewToggles = 0;
        // The card has no parent and is owned here. Declared after the fixture and the counter, it
        // is destroyed before the flow and the variable its callback refers to.
        std::unique_ptr<ScreenOutputControlView> card(
            makeScreenOutputCard(*fx.flow, [&previewToggles] { ++previewToggles; }));
        card->show();
        QVERIFY(press(card.get(), QStringLiteral("Mostrar en pantalla")));
        QVERIFY(fx.flow->isScoreboardScreenVisible());
        // The press has to travel to the flow's flag and back to the card, whose state and labels
        // then follow it.
        QVERIFY(card->isScreenVisible());
        QVERIFY(findControl(card.get(), QStringLiteral("Salida en pantalla activa")));
        // The window closed elsewhere (its close button, the menu command).
        fx.flow->setIsScoreboardScreenVisible(false);
        // The card was not pressed this time, so its labels can only have changed by following the
        // flow.
        QVERIFY(findControl(card.get(), QStringLiteral("Mostrar en pantalla")));
        QVERIFY(findControl(card.get(), QStringLiteral("Salida en pantalla desactivada")));
        // The thumbnails button goes to the callback given to the card; one press must call it
        // exactly once.
        QVERIFY(press(card.get(), QStringLiteral("Mostrar miniaturas")));
        QCOMPARE(previewToggles, 1);
    }
};

VELMORA_TEST_MAIN(TestHomeFlow)

#include "tst_homeflow.moc"
