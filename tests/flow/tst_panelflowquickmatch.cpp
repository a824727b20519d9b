/*
 * Drives the panel flow through a quick match, from typed names to the choices offered once
 * someone has won, and checks the panel's answers against the match state in the engine. Each test
 * builds its own fixture on a temporary settings folder, selects quick match mode and then acts
 * through panel calls, points scored or a state written straight into the engine. A finished set
 * waits until it is confirmed, acknowledged or cancelled, so scoring and confirming alternate
 * throughout. Stored files are cleared before each run, since the panel saves its encounter to
 * disk.
 */
#include "FlowFixture.h"

#include "flow/EncounterSnapshot.h"

#include "IsolatedHome.h"

#include <QSignalSpy>

using namespace flowtest;

namespace {

// These are sides of the engine, tied to a player and not to an end of the table: after the ends
// change, a set won by L still counts in the left player's column.
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// The order is kept, so comparing the result with a list checks the order of the controls as well
// as which ones are there.
QList<MatchControl::Kind> kinds(const QList<MatchControl> &controls)
{
    QList<MatchControl::Kind> result;
    for (const MatchControl &control : controls)
        result.append(control.kind);
    return result;
}

// Builds the section anew on each call and returns a copy, so a result held across a change of the
// match is out of date; ask again after each step.
MatchControl control(const PanelFlow &flow, MatchControl::Kind kind)
{
    for (const MatchControl &c : flow.encounterControlSection()) {
        if (c.kind == kind)
            return c;
    }
    // A kind the section does not offer gives a default control, not a failure, so a check that
    // expects a certain text or symbol is what reveals its absence.
    return {};
}

// The quick match as the home screen starts it, with both names typed in the panel.
void startQuickMatch(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
    fx.m().setNameLeft(QStringLiteral("Ana"));
    fx.m().setNameRight(QStringLiteral("Bea"));
    // Within a helper a failed QVERIFY normally returns from the helper alone: the failure is
    // recorded, but the calling test runs on.
    QVERIFY(fx.f().activateControl(MatchControl::Kind::QuickStart));
}

// The left player wins 3–0; the last set is left awaiting confirmation.
void playToMatchPoint(Fixture &fx)
{
    // Two confirmed sets make it 2–0; the third is won outside the loop so that the caller can
    // decide whether to confirm or cancel it.
    for (int set = 0; set < 2; ++set) {
        fx.winSet(L, 7);
        fx.f().confirmSetFinished();
    }
    fx.winSet(L, 7);
}

} // namespace

class TestPanelFlowQuickMatch final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row finds
    // files left by the one before.
    void init() { clearStoredFiles(); }

    void quickMatchFromStartToItsEndOptions()
    {
        // Declared before the fixture so that it is destroyed after it: the folder must outlive
        // the object that uses it.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        QVERIFY(!fx.m().isTeamEncounter());
        QCOMPARE(fx.f().selectedScoreboard(), PanelFlow::ScoreboardType::Full);

        using Kind = MatchControl::Kind;
        QCOMPARE(kinds(fx.f().encounterControlSection()),
                 (QList<Kind> {Kind::QuickStart, Kind::NewEncounter, Kind::ChangeService,
                               Kind::ChangeSides}));
        fx.m().setNameLeft(QStringLiteral("Ana"));
        // Two spaces do not count as a name: the control is disabled, and activating it anyway
        // returns false and leaves the match not started.
        fx.m().setNameRight(QStringLiteral("  "));
        QVERIFY(!control(fx.f(), Kind::QuickStart).enabled);
        QVERIFY(!fx.f().activateControl(Kind::QuickStart));
        QCOMPARE(fx.match().state, ScoreMatchState::NotStarted);
        fx.m().setNameRight(QStringLiteral("Bea"));
        QVERIFY(control(fx.f(), Kind::QuickStart).highlighted);
        QVERIFY(fx.f().activateControl(Kind::QuickStart));

        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
        // A quick match opens with the left player serving, with no first-server choice made here;
        // the arrow checked below follows from it.
        QCOMPARE(fx.match().currentServer, L);
        QVERIFY(fx.f().quickMatchStarted());
        const MatchControl started = control(fx.f(), Kind::QuickStart);
        QCOMPARE(started.lines, QStringList {QStringLiteral("Partido iniciado")});
        QVERIFY(!started.enabled);
        QVERIFY(started.bordered);
        QCOMPARE(control(fx.f(), Kind::ChangeService).symbol, QStringLiteral("arrow.left"));

        // First set 11–7: confirmed, the next set starts at once and the ends change with it.
        QSignalSpy animations(&fx.f(), &PanelFlow::sideSwapAnimationRequested);
        fx.winSet(L, 7);
        QVERIFY(fx.f().showSetFinishedAlert());
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        // Confirming is enough to open the next set at 0, with no separate start. The set screen
        // shows at the same time, but with no break seconds to count down, and is gone 8 seconds
        // later.
        QCOMPARE(fx.match().pointsLeft, int64_t(0));
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(0));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Set);
        QCOMPARE(fx.m().setsLeft().at(0), QStringLiteral("11"));
        QCOMPARE(fx.m().setsRight().at(0), QStringLiteral("7"));
        QVERIFY(fx.f().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Swapped);
        QCOMPARE(animations.count(), 1);
        // Read with no time advanced since the confirmation, so the new mode and the swapped ends
        // must already be on disk when confirmSetFinished returns.
        QFile file(PanelFlow::savedEncounterFileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto snapshot = EncounterSnapshot::fromJsonBytes(file.readAll());
        QCOMPARE(snapshot->state.appModeRawValue, QStringLiteral("quickMatch"));
        QVERIFY(snapshot->state.isSwapped);
        // The service arrow follows the engine, not the panel's sides.
        QCOMPARE(fx.m().currentService(), QStringLiteral("Derecha"));
        QCOMPARE(control(fx.f(), Kind::ChangeService).symbol, QStringLiteral("arrow.right"));
        fx.advance(8s);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);

        fx.winSet(L, 7);
        fx.f().confirmSetFinished();
        // The second confirmed set swaps the ends again, which brings them back to where they
        // began.
        QVERIFY(!fx.f().isSwapped());
        fx.winSet(L, 7);
        // At two sets to none the third decides the match, and the flow knows it while the set
        // still awaits confirmation.
        QVERIFY(fx.f().pendingSetIsMatchFinish());
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().winner, L);
        // The set that wins the match changes no ends.
        QVERIFY(!fx.f().isSwapped());
        // The count covers three confirmed sets: one animation after the first, one after the
        // second, none after the third.
        QCOMPARE(animations.count(), 2);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        QVERIFY(fx.f().showQuickMatchEndOptions());
        QVERIFY(!fx.f().isButtonEnabled());
        QCOMPARE(fx.f().quickMatchEndTitle(), QStringLiteral("Gana Ana"));
        QCOMPARE(fx.f().quickMatchEndButtons().at(1).role, DialogButtonRole::Destructive);
        // All three sets stay in the left player's column although the second was played with the
        // ends swapped; the unplayed fourth is an empty string, not a zero.
        QCOMPARE(fx.m().setsLeft().mid(0, 4),
                 (QStringList {QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11"),
                               QString()}));
    }

    void cancellingTheDecidingSet()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuickMatch(fx);
        playToMatchPoint(fx);
        QCOMPARE(fx.f().setFinishedPopupMessage(),
                 QStringLiteral("Pulsa confirmar partido para guardar el resultado o cancelar para "
                                "deshacer el último punto."));
        // Cancelling takes back the winning point, so 11 becomes 10 and the match is in play again
        // with no winner.
        fx.f().cancelSetFinished();
        QVERIFY(!fx.f().showSetFinishedAlert());
        QVERIFY(!fx.f().pendingSetIsMatchFinish());
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().pointsLeft, int64_t(10));
        QVERIFY(!fx.match().winner);
    }

    void aSetConfirmedFromElsewhereClosesTheAlert()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuickMatch(fx);
        fx.winSet(R, 4);
        QVERIFY(fx.f().showSetFinishedAlert());
        // No confirmSetFinished is called here, yet the history must hold exactly one set: it is
        // neither lost nor recorded twice.
        fx.f().acknowledgeSetFinished();
        QVERIFY(!fx.f().showSetFinishedAlert());
        QCOMPARE(fx.match().setHistory.size(), 1);
    }

    void endOptions_data()
    {
        // The number selects the case in endOptions; the row names are just labels in the test
        // report.
        QTest::addColumn<int>("option");
        QTest::newRow("Mantener nombres y jugar otro") << 0;
        QTest::newRow("Borrar todo") << 1;
        QTest::newRow("Cerrar") << 2;
    }

    void endOptions()
    {
        QFETCH(int, option);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuickMatch(fx);
        ScoreSessionState state = fx.engine().state();
        // Seven points and best of three make two sets of 7–0 enough to win. They also differ from
        // the 11 points and best of five that playing again must bring back.
        state.pointsToWinSet = 7;
        state.matchFormat = ScoreMatchFormat::BestOf3;
        fx.engine().setState(state);
        fx.f().addYellowCard(R);
        // The timeout is cancelled at once, but its mark remains: timeoutLeftActive is still true
        // in the next match.
        fx.f().requestTimeout(1);
        fx.f().cancelTimeout();
        for (int set = 0; set < 2; ++set) {
            fx.points(R, 7);
            fx.f().confirmSetFinished();
        }
        QCOMPARE(fx.match().winner, R);
        QVERIFY(fx.f().showQuickMatchEndOptions());

        switch (option) {
        case 0:
            fx.f().playAgainKeepingNames();
            QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
            QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
            QCOMPARE(fx.match().rightPlayerName, QStringLiteral("Bea"));
            // The new match is already in progress without another QuickStart, and left serves
            // first again.
            QCOMPARE(fx.match().currentServer, L);
            QCOMPARE(fx.engine().state().pointsToWinSet, int64_t(11));
            QCOMPARE(fx.engine().state().matchFormat, ScoreMatchFormat::BestOf5);
            QCOMPARE(fx.m().nameRight(), QStringLiteral("Bea"));
            QVERIFY(fx.f().quickMatchStarted());
            QVERIFY(!fx.f().isButtonEnabled());
            // Cards and used timeouts stay on show.
            QCOMPARE(fx.m().yellowCardsRight(), int64_t(1));
            QVERIFY(fx.m().timeoutLeftActive());
            break;
        case 1:
            fx.f().clearQuickMatch();
            QCOMPARE(fx.m().nameLeft(), QString());
            QCOMPARE(fx.m().nameRight(), QString());
            // The whole session goes back to its defaults, the shortened set and format included,
            // yet the yellow card held by the panel survives.
            QCOMPARE(fx.engine().state(), ScoreSessionState {});
            QVERIFY(!fx.f().quickMatchStarted());
            QVERIFY(fx.f().isButtonEnabled());
            QCOMPARE(fx.m().yellowCardsRight(), int64_t(1));
            break;
        case 2:
            fx.f().closeQuickMatchEndOptions();
            // Closing hides the options and keeps the result and the names. It is the one choice
            // of the three that leaves the dismissed flag set.
            QVERIFY(fx.f().matchFinishPopupDismissed());
            QVERIFY(fx.f().isButtonEnabled());
            QCOMPARE(fx.match().winner, R);
            QCOMPARE(fx.m().nameRight(), QStringLiteral("Bea"));
            break;
        }
        QVERIFY(!fx.f().showQuickMatchEndOptions());
        QCOMPARE(fx.f().matchFinishPopupDismissed(), option == 2);
    }

    void theEndOfAMatchIsHandledOnce()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuickMatch(fx);
        playToMatchPoint(fx);
        fx.f().confirmSetFinished();
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        fx.f().closeQuickMatchEndOptions();

        // The winner cleared and worked out again within the same match.
        ScoreSessionState state = fx.engine().state();
        state.currentMatch.winner.reset();
        state.currentMatch.state = ScoreMatchState::InProgress;
        fx.engine().setState(state);
        // The winner is worked out again from what the state still holds. The flow must recognise
        // the same match: the tally stays at 1 and the closed options do not reopen.
        fx.engine().recomputeDerivedState();
        QCOMPARE(fx.match().winner, L);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        QVERIFY(!fx.f().showQuickMatchEndOptions());
        QVERIFY(fx.f().matchFinishPopupDismissed());
    }

    void winnerNames_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<ScoreSide>("winner");
        QTest::addColumn<QString>("title");

        QTest::newRow("named left") << "Ana"
                                    << "Bea" << L << "Gana Ana";
        QTest::newRow("named right") << "Ana"
                                     << "Bea" << R << "Gana Bea";
        // With an empty name the title falls back to a wording for the side that won.
        QTest::newRow("unnamed left") << ""
                                      << "" << L << "Gana Jugador izquierda";
        QTest::newRow("unnamed right") << ""
                                       << "" << R << "Gana Jugador derecha";
    }

    void winnerNames()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(ScoreSide, winner);
        QFETCH(QString, title);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        ScoreSessionState state = fx.engine().state();
        state.matchFormat = ScoreMatchFormat::BestOf1;
        // The names and the start go straight to the engine because QuickStart refuses blank
        // names, which the unnamed rows need. Best of one lets a single set end the match.
        state.currentMatch.leftPlayerName = left;
        state.currentMatch.rightPlayerName = right;
        fx.engine().setState(state);
        fx.engine().apply(ScoreAction::startMatch(L));
        // Until there is a winner the name is empty; the fallback wording must not appear early.
        QCOMPARE(fx.f().quickMatchWinnerName(), QString());
        fx.winSet(winner);
        fx.f().confirmSetFinished();
        QCOMPARE(fx.f().quickMatchEndTitle(), title);
        QVERIFY(fx.f().showQuickMatchEndOptions());
        QCOMPARE(winner == L ? fx.m().matchesWonLeft() : fx.m().matchesWonRight(), int64_t(1));
    }

    void resetByMode()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuickMatch(fx);
        // Turned on after the start, so that the reset has a doubles flag and a doubles name to
        // clear besides the singles names and the 3 points.
        fx.m().setIsDoublesMatch(true);
        fx.m().setDoublesNameLeft1(QStringLiteral("Ana"));
        fx.points(L, 3);
        // Activating the control raises the alert; the cleared state is expected once
        // confirmResetByMode has answered it.
        QVERIFY(fx.f().activateControl(MatchControl::Kind::NewEncounter));
        QVERIFY(fx.f().showResetPlayersAlert());
        fx.f().confirmResetByMode();
        QVERIFY(!fx.f().showResetPlayersAlert());
        QCOMPARE(fx.engine().state(), ScoreSessionState {});
        QCOMPARE(fx.m().nameLeft(), QString());
        QCOMPARE(fx.m().doublesNameLeft1(), QString());
        QVERIFY(!fx.m().isDoublesMatch());
        QVERIFY(!fx.f().quickMatchStarted());
        QVERIFY(control(fx.f(), MatchControl::Kind::QuickStart)
                    .lines.contains(QStringLiteral("Iniciar partido")));
    }

    void quickDoublesNamesReachTheEngine()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        fx.m().setIsDoublesMatch(true);
        fx.m().setDoublesNameLeft1(QStringLiteral("Ana María Pérez"));
        fx.m().setDoublesNameLeft2(QStringLiteral("Luis Gómez"));
        fx.m().setDoublesNameRight1(QStringLiteral("Eva Ruiz"));
        // Three of the four doubles names are not enough, and the start is refused until the last
        // one is set.
        QVERIFY(!fx.f().activateControl(MatchControl::Kind::QuickStart));
        fx.m().setDoublesNameRight2(QStringLiteral("Iker Sanz"));
        QVERIFY(fx.f().activateControl(MatchControl::Kind::QuickStart));
        // Each player is reduced to the last word of the name and a pair is joined with a slash:
        // "Ana María Pérez" and "Luis Gómez" become "Pérez / Gómez".
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Pérez / Gómez"));
        QCOMPARE(fx.match().rightPlayerName, QStringLiteral("Ruiz / Sanz"));
    }
};

// The include after this line brings in the code moc generates, needed because the Q_OBJECT class
// is declared in a source file and not in a header.
VELMORA_TEST_MAIN(TestPanelFlowQuickMatch)
#include "tst_panelflowquickmatch.moc"
