/*
 * Drives PanelFlow through a Fixture as the panel or a remote would, then compares what the flow,
 * the scoreboard model, the match engine and the saved files say. A test normally fills the
 * lineups, picks a position in the encounter, starts a match by warm-up or directly on the engine,
 * plays points and checks the outcome. The engine keeps its own left and right while the display
 * may be swapped, and the ABC and XYZ letters may sit on either side, so many expectations
 * translate between these views. Stored files are cleared before a test or data row runs, because
 * the flow writes snapshots and match sheets that a later run could otherwise find.
 */
#include "FlowFixture.h"

#include "flow/EncounterSnapshot.h"

#include "IsolatedHome.h"

using namespace flowtest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// Returns a copy of the first row of this kind, taken from the column at the moment of the call.
// Ask again after an action, since an earlier copy keeps its old enabled flag and texts. An absent
// kind gives a default MatchControl.
MatchControl control(const PanelFlow &flow, MatchControl::Kind kind)
{
    for (const MatchControl &c : flow.encounterControlSection()) {
        if (c.kind == kind)
            return c;
    }
    return {};
}

// The lineups go in after the appearance has been handled. The tests below rely on Ana, Bea and
// Carla on the left and Xenia, Yoli and Zoe on the right, in that slot order.
void appearWithLineups(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.fillEncounter();
}

} // namespace

class TestPanelFlowControls final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row, so counts such
    // as one saved sheet start from nothing.
    void init() { clearStoredFiles(); }

    void insertingTheLineupMatch_data()
    {
        QTest::addColumn<LettersSet>("letters");
        // Zero-based position in the encounter's order of play. It fixes the two letters that
        // meet, while the letters column decides which side each of them is on.
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("leftLetter");
        QTest::addColumn<QString>("rightLetter");

        QTest::newRow("A–Y, ABC on the left") << LettersSet::Abc << qint64(0) << "Ana"
                                              << "Yoli"
                                              << "A"
                                              << "Y";
        // The left team now plays X, Y, Z: its second player is Y, the right team's first is A.
        QTest::newRow("A–Y, XYZ on the left") << LettersSet::Xyz << qint64(0) << "Bea"
                                              << "Xenia"
                                              << "Y"
                                              << "A";
        QTest::newRow("C–Y, ABC on the left") << LettersSet::Abc << qint64(4) << "Carla"
                                              << "Yoli"
                                              << "C"
                                              << "Y";
        // Names stay with the side and letters move. At index 5 B meets Z: with XYZ on the left, Z
        // is the left team's third slot, Carla, and B is the right team's second slot, Yoli.
        QTest::newRow("B–Z, XYZ on the left") << LettersSet::Xyz << qint64(5) << "Carla"
                                              << "Yoli"
                                              << "Z"
                                              << "B";
    }

    void insertingTheLineupMatch()
    {
        QFETCH(LettersSet, letters);
        QFETCH(qint64, index);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, leftLetter);
        QFETCH(QString, rightLetter);

        // Declared before the fixture so that it is destroyed after it: the settings folder has to
        // outlive the objects that use it.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        fx.m().setLeftLettersSet(letters);
        fx.f().setCurrentMatchIndex(index);
        // Gives the insertion a card to clear. Without it the zero checked further down would hold
        // even if the cards were left alone.
        fx.f().addYellowCard(L);
        QVERIFY(fx.f().activateControl(MatchControl::Kind::InsertPlayers));
        QCOMPARE(fx.m().nameLeft(), left);
        QCOMPARE(fx.m().nameRight(), right);
        QCOMPARE(fx.match().leftPlayerName, left);
        QCOMPARE(fx.match().rightPlayerName, right);
        // The pair is ordered by side, left first, not ABC first: at index 0 with XYZ on the left
        // it is Y, A.
        QCOMPARE(fx.f().pendingMatchToInsert(),
                 std::optional<PanelFlow::LetterPair>({leftLetter, rightLetter}));
        QCOMPARE(fx.m().yellowCardsLeft(), int64_t(0));
        // Insertion does not start the match.
        QCOMPARE(fx.match().state, ScoreMatchState::NotStarted);
        QVERIFY(fx.f().isButtonEnabled());

        // Again: the same players, cards cleared again.
        fx.f().addYellowCard(R);
        fx.f().insertLineupPlayers();
        QCOMPARE(fx.m().nameLeft(), left);
        QCOMPARE(fx.m().yellowCardsRight(), int64_t(0));
    }

    void missingLineupNames()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        // The first match is A–Y with ABC on the left, so it needs the right team's second slot.
        // That slot holds just spaces and a line break, which counts as no name.
        fx.f().setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral(" \n "), QStringLiteral("Zoe")});
        // A marker for the insertion to leave in place: with one player missing, not even the name
        // that is known may be written.
        fx.m().setNameLeft(QStringLiteral("antes"));
        fx.f().insertLineupPlayers();
        QVERIFY(fx.f().showMissingPlayersAlert());
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("antes"));
        QVERIFY(!fx.f().pendingMatchToInsert());
        // Lowered by hand so that the next check proves the warm-up raises the alert itself,
        // rather than seeing the one left by the insertion.
        fx.f().setShowMissingPlayersAlert(false);
        fx.f().startWarmUp();
        QVERIFY(fx.f().showMissingPlayersAlert());
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
    }

    void theColumnDuringAnEncounterMatch()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        using Kind = MatchControl::Kind;
        // Every row of the column but the quick start.
        QCOMPARE(fx.f().encounterControlSection().size(), 7);
        // A kind that is not offered in the column is refused with false, even when asked for
        // directly.
        QVERIFY(!fx.f().activateControl(Kind::QuickStart));
        QCOMPARE(control(fx.f(), Kind::LetterSwitch).lines,
                 QStringList {QStringLiteral("ABC / XYZ")});
        QVERIFY(fx.f().activateControl(Kind::LetterSwitch));
        QCOMPARE(fx.m().leftLettersSet(), LettersSet::Xyz);
        QCOMPARE(control(fx.f(), Kind::LetterSwitch).lines,
                 QStringList {QStringLiteral("XYZ / ABC")});
        QVERIFY(!control(fx.f(), Kind::BeginSet).enabled);
        QCOMPARE(control(fx.f(), Kind::BeginSet).helpText,
                 QStringLiteral("Se activa cuando se confirma un set"));

        fx.warmUpAndStart();
        QVERIFY(!control(fx.f(), Kind::LetterSwitch).enabled);
        QVERIFY(!control(fx.f(), Kind::InsertPlayers).enabled);
        // The refusal lies in the action as well as in the row's enabled flag, so a caller that
        // skips the flag still can't replace the players of a running match.
        QVERIFY(!fx.f().activateControl(Kind::InsertPlayers));
        QVERIFY(!control(fx.f(), Kind::WarmUpOrStart).enabled);
        // Service and sides act at any time; the engine's sides never change.
        QVERIFY(fx.f().activateControl(Kind::ChangeService));
        QCOMPARE(fx.match().currentServer, R);
        QVERIFY(fx.f().activateControl(Kind::ChangeSides));
        QVERIFY(fx.f().activateControl(Kind::ChangeSides));
        QVERIFY(!fx.f().isSwapped());
        QCOMPARE(control(fx.f(), Kind::ChangeSides).helpText,
                 QStringLiteral("Intercambia el lado de los jugadores en el marcador (X)"));

        // After a finished match the warm-up moves the order on; it is not highlighted.
        fx.playTeamMatch(L);
        QVERIFY(fx.f().canWarmUp());
        QVERIFY(!fx.f().isWarmUpButtonHighlighted());
        QCOMPARE(control(fx.f(), Kind::WarmUpOrStart).helpText,
                 QStringLiteral("Presenta en OBS a los jugadores del siguiente partido mientras "
                                "calientan"));
    }

    void warmUpAfterAFinishedMatchMovesOn()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        // Three wins leave the encounter undecided, so a fourth match remains to warm up for; a
        // fourth win would end it.
        for (int i = 0; i < 3; ++i) {
            fx.warmUpAndStart();
            fx.playTeamMatch(R);
        }
        // Finishing a match leaves the index where it was. The following warm-up moves it: the
        // three rounds play 0, 1 and 2, and the next warm-up goes to 3, which is A–X, Ana against
        // Xenia.
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(2));
        fx.f().startWarmUp();
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(3));
        QVERIFY(!fx.f().showFirstServicePopup());
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Ana"));
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Xenia"));
        QCOMPARE(fx.match().state, ScoreMatchState::NotStarted);
        QVERIFY(!fx.f().isSwapped());
    }

    void advancingPastTheLastMatch()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        fx.f().setCurrentMatchIndex(5);
        // Started straight on the engine, without warm-up or first-service question, so a question
        // seen later could come only from the advance.
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.points(L, 3);
        // A copy taken with three points on the board, so that a reset or a change of players
        // would show in the comparison.
        const ScoreSessionState lastMatch = fx.engine().state();
        fx.f().advanceEncounter(true);
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(5));
        // No next match: the last one stays as it is.
        QCOMPARE(fx.engine().state(), lastMatch);
        QVERIFY(!fx.f().showFirstServicePopup());
        QVERIFY(!fx.f().isButtonEnabled());

        // The same call from the middle of the order, for contrast: 1 moves to 2, the left's third
        // player is inserted and the first service is asked.
        fx.f().setCurrentMatchIndex(1);
        fx.f().advanceEncounter(true);
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(2));
        QVERIFY(fx.f().showFirstServicePopup());
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Carla"));
        QVERIFY(fx.f().isButtonEnabled());
    }

    void theRemoteFirstServiceAnswer_data()
    {
        QTest::addColumn<bool>("swapped");
        // The side as the display shows it; the server column is the engine's side. With the sides
        // swapped, an answer of left makes the engine's right serve.
        QTest::addColumn<ScoreSide>("asked");
        QTest::addColumn<ScoreSide>("server");

        QTest::newRow("left") << false << L << L;
        QTest::newRow("left, sides swapped") << true << L << R;
        QTest::newRow("right, sides swapped") << true << R << L;
    }

    void theRemoteFirstServiceAnswer()
    {
        QFETCH(bool, swapped);
        QFETCH(ScoreSide, asked);
        QFETCH(ScoreSide, server);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        // Only inserts the players. It is the answer to the first-service question that starts the
        // match.
        fx.f().insertLineupPlayers();
        fx.f().setIsSwapped(swapped);
        fx.f().setFirstService(asked);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().currentServer, server);
        QCOMPARE(fx.m().startingServiceForSet(),
                 server == L ? QStringLiteral("Izquierda") : QStringLiteral("Derecha"));

        // Once a point is played the answer is ignored.
        fx.points(L, 1);
        // The opposite side is sent so that an accepted answer would change the set's starting
        // server. The point still standing shows that the match was not restarted either.
        fx.f().setFirstService(otherSide(asked));
        QCOMPARE(fx.match().startingServerForSet, server);
        QCOMPARE(fx.match().pointsLeft, int64_t(1));
    }

    void cancellingTheFirstServiceAfterTheWarmUp()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        // The warm-up inserts the pair, and ending it raises the question. Cancelling there undoes
        // the insertion: the pending pair, both names and the player selection go.
        fx.f().startWarmUp();
        fx.m().hideIntermedio();
        fx.f().endWarmUp();
        QVERIFY(fx.f().showFirstServicePopup());
        fx.f().cancelFirstService();
        QVERIFY(!fx.f().pendingMatchToInsert());
        QCOMPARE(fx.m().nameLeft(), QString());
        QCOMPARE(fx.m().nameRight(), QString());
        QVERIFY(!fx.f().selectedLeftPlayerIndex());
        QVERIFY(!fx.m().warmUpTimerRunning());
    }

    void singlesRecords_data()
    {
        QTest::addColumn<LettersSet>("letters");
        QTest::addColumn<ScoreSide>("winner");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QList<int64_t>>("abcSets");
        QTest::addColumn<QList<int64_t>>("xyzSets");

        // The slots are text and are read one by one. Empty ones and "x" are dropped, "+3" becomes
        // 3 and -2 is kept, so the left gives 11, 9, 7, 3, -2. The right gives 5, 11, 11: the two
        // lists are filtered separately and may differ in length.
        const QStringList left {"11", "9", "", "7", "+3", "x", "-2"};
        const QStringList right {"5", "11", "", "11", "", "", ""};
        QTest::newRow("ABC left wins")
            << LettersSet::Abc << L << left << right << "abc" << QList<int64_t> {11, 9, 7, 3, -2}
            << QList<int64_t> {5, 11, 11};
        // Same set figures as the row above with the other winner: the recorded winner follows the
        // argument, not a count of the sets.
        QTest::newRow("ABC left loses")
            << LettersSet::Abc << R << left << right << "xyz" << QList<int64_t> {11, 9, 7, 3, -2}
            << QList<int64_t> {5, 11, 11};
        QTest::newRow("XYZ left wins")
            << LettersSet::Xyz << L << left << right << "xyz" << QList<int64_t> {5, 11, 11}
            << QList<int64_t> {11, 9, 7, 3, -2};
        QTest::newRow("XYZ left loses")
            << LettersSet::Xyz << R << left << right << "abc" << QList<int64_t> {5, 11, 11}
            << QList<int64_t> {11, 9, 7, 3, -2};
    }

    void singlesRecords()
    {
        QFETCH(LettersSet, letters);
        QFETCH(ScoreSide, winner);
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        QFETCH(QString, recorded);
        QFETCH(QList<int64_t>, abcSets);
        QFETCH(QList<int64_t>, xyzSets);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.m().setLeftLettersSet(letters);
        fx.m().setSetsLeft(left);
        fx.m().setSetsRight(right);
        fx.f().setCurrentMatchIndex(3);
        // Copied before recording, to show that the singles record is filled in place and keeps
        // its id and letters.
        const MatchRecord before = fx.f().matchRecords().at(3);
        fx.f().recordSinglesResult(winner);
        const MatchRecord &record = fx.f().matchRecords().at(3);
        QCOMPARE(record.winner, recorded);
        QCOMPARE(record.abcSets, abcSets);
        QCOMPARE(record.xyzSets, xyzSets);
        QCOMPARE(record.id, before.id);
        QCOMPARE(record.abcLetter, QStringLiteral("A"));
        QCOMPARE(record.xyzLetter, QStringLiteral("X"));
        QVERIFY(!record.abcPlayerName);
    }

    void doublesRecords_data()
    {
        QTest::addColumn<LettersSet>("letters");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QList<int64_t>>("abcSets");
        QTest::addColumn<QString>("abcPair");

        // The left column of the history below is 11, 8, 11, 11. The left pair has no second name,
        // and the separator stays: "Ana / ".
        QTest::newRow("ABC on the left")
            << LettersSet::Abc << "abc" << QList<int64_t> {11, 8, 11, 11} << "Ana / ";
        // Now the right side is ABC, so its column 9, 11, 7, 5 and its pair go to the ABC fields,
        // while the winning left is recorded as xyz.
        QTest::newRow("XYZ on the left")
            << LettersSet::Xyz << "xyz" << QList<int64_t> {9, 11, 7, 5} << "Xenia / Zoe";
    }

    void doublesRecords()
    {
        QFETCH(LettersSet, letters);
        QFETCH(QString, recorded);
        QFETCH(QList<int64_t>, abcSets);
        QFETCH(QString, abcPair);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.m().setLeftLettersSet(letters);
        fx.m().setDoublesNameLeft1(QStringLiteral("Ana"));
        fx.m().setDoublesNameRight1(QStringLiteral("Xenia"));
        fx.m().setDoublesNameRight2(QStringLiteral("Zoe"));
        ScoreSessionState state;
        // The decider's sets come from the engine's history, whereas the singles test above fills
        // the model's text slots.
        state.currentMatch.setHistory = {{11, 9}, {8, 11}, {11, 7}, {11, 5}};
        fx.engine().setState(state);

        fx.f().recordMatchResult(L);
        QCOMPARE(fx.f().matchRecords().size(), 7);
        const QUuid first = fx.f().matchRecords().constLast().id;
        // Recording again replaces the seventh record, after the six singles, instead of adding an
        // eighth. The replacement has a new id, unlike a singles record.
        fx.f().recordMatchResult(L);
        const QList<MatchRecord> &records = fx.f().matchRecords();
        QCOMPARE(records.size(), 7);
        const MatchRecord &decider = records.constLast();
        QVERIFY(decider.id != first);
        QCOMPARE(decider.abcLetter, MatchRecord::doublesLetter);
        QCOMPARE(decider.winner, recorded);
        QCOMPARE(decider.abcSets, abcSets);
        QCOMPARE(decider.abcPlayerName, abcPair);
    }

    void aRemoteAcknowledgementEndsTheDecider()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        fx.m().setIsDoublesMatch(true);
        fx.m().setDoublesNameLeft1(QStringLiteral("Ana"));
        fx.m().setDoublesNameLeft2(QStringLiteral("Bea"));
        fx.f().setCurrentMatchIndex(5);
        fx.engine().apply(ScoreAction::startMatch(L));
        // Two sets to the right, each acknowledged and followed by a 60-second break that is ended
        // early. The third set then wins the match 3–0.
        for (int set = 0; set < 2; ++set) {
            fx.winSet(R);
            fx.f().acknowledgeSetFinished();
            QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(60));
            fx.f().endSetBreak();
        }
        fx.winSet(R);
        QVERIFY(fx.f().showSetFinishedAlert());
        fx.f().acknowledgeSetFinished();
        QVERIFY(!fx.f().showSetFinishedAlert());
        QCOMPARE(fx.match().winner, R);
        QCOMPARE(fx.f().matchRecords().size(), 7);
        QCOMPARE(fx.f().matchRecords().constLast().winner, MatchRecord::xyzWinner);
        QCOMPARE(savedSheets().size(), 1);
        // The decider's win counts as a match won.
        QCOMPARE(fx.m().matchesWonRight(), int64_t(1));
        // The encounter's final alert is looked for after the fixture's clock has moved on 250 ms,
        // not right after the acknowledgement.
        fx.advance(250ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());
    }

    void correctingASetOfADecidedEncounter()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        for (int i = 0; i < 4; ++i) {
            fx.warmUpAndStart();
            fx.playTeamMatch(L);
        }
        QCOMPARE(savedSheets().size(), 1);
        const QString path = PDFExportManager::matchSheetFolder() + u'/' + savedSheets().first();
        // Removed so that finding it again proves the correction wrote the sheet anew under the
        // same name.
        QFile::remove(path);
        // The set index counts from zero, so this is the second set, now 11–9. The loser's points
        // in the record go from 5, 5, 5 to 5, 9, 5.
        fx.f().commitSetEdit(1, 11, 9);
        QCOMPARE(fx.f().matchRecords().at(3).xyzSets, (QList<int64_t> {5, 9, 5}));
        QVERIFY(QFile::exists(path));
        // A correction the engine refuses changes nothing.
        fx.f().commitSetEdit(1, 3, 11);
        // A 3–11 would hand the second set to the right and leave a finished match at 2–1.
        QCOMPARE(fx.f().matchRecords().at(3).xyzSets, (QList<int64_t> {5, 9, 5}));
    }

    void newEncounter()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appearWithLineups(fx);
        fx.warmUpAndStart();
        fx.playTeamMatch(L);
        fx.warmUpAndStart();
        fx.f().swapSides();
        // The control just raises the question. Nothing is cleared until confirmResetByMode, which
        // here meets one finished match, a second one running and swapped sides.
        QVERIFY(fx.f().activateControl(MatchControl::Kind::NewEncounter));
        QVERIFY(fx.f().showResetPlayersAlert());
        fx.f().confirmResetByMode();

        // The three slots remain and are emptied; the list itself does not shrink.
        QCOMPARE(fx.f().leftPlayerNames(), (QStringList {QString(), QString(), QString()}));
        QCOMPARE(fx.m().teamNameLeft(), QString());
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(0));
        QVERIFY(!fx.m().lastFinishedMatch());
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(0));
        QVERIFY(!fx.f().isSwapped());
        QVERIFY(!fx.f().matchRecords().at(0).winner);
        QCOMPARE(fx.engine().state(), ScoreSessionState {});
        QVERIFY(fx.f().isButtonEnabled());
        // The snapshot is written again from the cleared values.
        QFile file(PanelFlow::savedEncounterFileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto snapshot = EncounterSnapshot::fromJsonBytes(file.readAll());
        // Has to come before the snapshot is dereferenced: a failed QVERIFY returns from the test.
        QVERIFY(snapshot);
        QCOMPARE(snapshot->state.currentMatchIndex, int64_t(0));
        QCOMPARE(snapshot->state.teamNameLeft, QString());
        QVERIFY(!snapshot->matchRecords->at(0).winner);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated .moc is included at the end, after
// the class it describes. Qt Test finds the slots to run through that meta-object.
VELMORA_TEST_MAIN(TestPanelFlowControls)
#include "tst_panelflowcontrols.moc"
