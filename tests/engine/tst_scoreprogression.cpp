/*
 * Drives ScoreEngine through its actions and checks the state they leave, from single points up to
 * a six-match team encounter with a doubles decider. Helpers bring an engine to a chosen score,
 * set or match; the tests then apply the action under study. A won set waits as a pending result
 * until it is confirmed or undone. Where a RecordingModelLink is attached, it collects the
 * engine's display requests, and tests empty that list just before the step they examine.
 */
#include "engine/ScoreEngine.h"

#include "IsolatedHome.h"
#include "LegalScore.h"
#include "RecordingModelLink.h"

#include <QtTest>

namespace {

// Plays one set to its end: the loser's points first, then the winner's until the set is won.
void playSet(ScoreEngine &engine, ScoreSide winner, int loserPoints)
{
    // loserPoints has to stay below the target of 11, or the loser would take the set in this
    // loop. With 9 the winner then runs from 0 to 11; with 10, a score of 11-10 is not enough and
    // play goes on to 12-10.
    for (int i = 0; i < loserPoints; ++i)
        engine.apply(ScoreAction::addPoint(otherSide(winner)));
    // The guard keeps a rule that never ends the set from hanging the test run; after 100 points
    // the loop gives up and the caller's checks fail instead.
    for (int guard = 0; guard < 100 && !engine.state().currentMatch.pendingSetResult; ++guard)
        engine.apply(ScoreAction::addPoint(winner));
}

// Plays a whole match as the flow of a team encounter does: every set confirmed with a break.
void playMatch(ScoreEngine &engine, ScoreSide winner, ScoreMatchFormat format)
{
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));
    // The loser takes no set, so the number needed is also the number played: two for a best of
    // three. beginNextSet follows the last set as well, when the match is already over, and the
    // callers rely on the result surviving that.
    for (int set = 0; set < setsNeeded(format); ++set) {
        playSet(engine, winner, 5);
        engine.apply(ScoreAction::confirmSetAndWait());
        engine.apply(ScoreAction::beginNextSet());
    }
}

// Brings a fresh match to `left`-`right` point by point, level as long as possible, so that no
// set ends on the way; the leader scores last.
void reachScore(ScoreEngine &engine, int left, int right)
{
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));
    // For 11-10 the level part is 10: the score climbs to 10-10, then one more point makes 11-10.
    // Scoring one side's points first would end the set at 11-0. The callers pass scores one point
    // apart.
    const int level = std::min(left, right);
    for (int i = 0; i < level; ++i) {
        engine.apply(ScoreAction::addPoint(ScoreSide::Left));
        engine.apply(ScoreAction::addPoint(ScoreSide::Right));
    }
    for (int i = level; i < left; ++i)
        engine.apply(ScoreAction::addPoint(ScoreSide::Left));
    for (int i = level; i < right; ++i)
        engine.apply(ScoreAction::addPoint(ScoreSide::Right));
}

} // namespace

class TestScoreProgression final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bestOfFiveQuickMatch()
    {
        ScoreEngine engine({}, false);
        RecordingModelLink model;
        engine.setModel(&model);
        engine.apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana")));
        engine.apply(ScoreAction::setRightPlayerName(QStringLiteral("Luis")));
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));

        // Each entry is the set's winner and the loser's points. The winners alternate so that the
        // match stands at 2-2 and needs its fifth set.
        const QList<std::pair<ScoreSide, int>> sets = {{ScoreSide::Left, 9},
                                                       {ScoreSide::Right, 10},
                                                       {ScoreSide::Left, 3},
                                                       {ScoreSide::Right, 7}};
        ScoreSide starter = ScoreSide::Left;
        for (const auto &[winner, loserPoints] : sets) {
            QCOMPARE(engine.state().currentMatch.startingServerForSet, starter);
            playSet(engine, winner, loserPoints);
            QCOMPARE(engine.state().currentMatch.state, ScoreMatchState::BetweenSets);
            model.requests.clear();
            engine.apply(ScoreAction::confirmSet());
            QCOMPARE(model.requests, QStringList {QStringLiteral("show set 8 - 0")});
            QCOMPARE(engine.state().currentMatch.state, ScoreMatchState::InProgress);
            starter = otherSide(starter);
        }
        QCOMPARE(engine.state().currentMatch.setsLeft, 2);
        QCOMPARE(engine.state().currentMatch.setsRight, 2);
        // Scores are stored as left and right, not as winner and loser, so the right side's 12-10
        // win reads 10, 12.
        QCOMPARE(engine.state().currentMatch.setHistory.at(1), (ScoreSetScore {10, 12}));

        playSet(engine, ScoreSide::Left, 8);
        model.requests.clear();
        engine.apply(ScoreAction::confirmSet());

        const ScoreSingleMatchState &match = engine.state().currentMatch;
        QCOMPARE(match.setsLeft, 3);
        QCOMPARE(match.setsRight, 2);
        QCOMPARE(match.setHistory.last(), (ScoreSetScore {11, 8}));
        QCOMPARE(match.winner, ScoreSide::Left);
        QCOMPARE(match.state, ScoreMatchState::Finished);
        QCOMPARE(match.pointsLeft, 11);
        QCOMPARE(match.pointsRight, 8);
        QVERIFY(engine.state().isSessionFinished);
        // The match interlude stays until hidden; no set interlude after the deciding set.
        QCOMPARE(model.requests, QStringList {QStringLiteral("show match - - 0")});
        QVERIFY(!model.lastMatch);

        // Nothing more is scored on a finished match.
        const ScoreSessionState finished = engine.state();
        engine.apply(ScoreAction::addPoint(ScoreSide::Right));
        engine.apply(ScoreAction::subtractPoint(ScoreSide::Left));
        // finished is a copy made before the two actions; a reference into the engine's state
        // could compare equal to itself whatever they did.
        QCOMPARE(engine.state(), finished);
    }

    void undoOfASetEnd_data()
    {
        QTest::addColumn<int>("loserPoints");
        QTest::addColumn<qint64>("afterLeft");
        QTest::addColumn<qint64>("afterRight");
        // The LL suffix gives the values the qint64 type of their columns, which Qt Test insists
        // on. In both rows the left side wins and the undo takes back its last point: 11-9 returns
        // to 10-9, and 12-10 to 11-10.
        QTest::newRow("11-9 undone") << 9 << 10LL << 9LL;
        QTest::newRow("12-10 undone") << 10 << 11LL << 10LL;
    }
    void undoOfASetEnd()
    {
        QFETCH(int, loserPoints);
        QFETCH(qint64, afterLeft);
        QFETCH(qint64, afterRight);
        ScoreEngine engine({}, false);
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        playSet(engine, ScoreSide::Left, loserPoints);
        engine.apply(ScoreAction::undoSetEnd());
        const ScoreSingleMatchState &match = engine.state().currentMatch;
        QCOMPARE(match.pointsLeft, afterLeft);
        QCOMPARE(match.pointsRight, afterRight);
        QCOMPARE(match.state, ScoreMatchState::InProgress);
        QVERIFY(!match.pendingSetResult);
        QVERIFY(match.setHistory.isEmpty());
        // Play resumes: the next point can win the set again.
        engine.apply(ScoreAction::addPoint(ScoreSide::Left));
        QVERIFY(engine.state().currentMatch.pendingSetResult);
    }

    // A referee's -1 for the trailing player at deuce says that point was never won: the score
    // it leaves has already won the set, and the set ends there, as if reached by a point.
    void takingBackAPointAtDeuce_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("then");

        // An early lead, a later one and a lead on the right side, each crossed with five
        // follow-up steps, give 15 rows.
        const QList<std::pair<int, int>> scores {{11, 10}, {12, 11}, {10, 11}};
        const QStringList steps {QStringLiteral("+1 leader"), QStringLiteral("+1 other"),
                                 QStringLiteral("-1 leader"), QStringLiteral("confirm"),
                                 QStringLiteral("cancel")};
        for (const auto &[left, right] : scores) {
            for (const QString &step : steps) {
                QTest::addRow("%d-%d, -1 trailing, %s", left, right, qPrintable(step))
                    << left << right << step;
            }
        }
    }
    void takingBackAPointAtDeuce()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, then);
        const ScoreSide leader = left > right ? ScoreSide::Left : ScoreSide::Right;
        const ScoreSide trailing = otherSide(leader);

        ScoreEngine engine({}, false);
        RecordingModelLink model;
        engine.setModel(&model);
        reachScore(engine, left, right);
        // illegalScore returns a text that is empty for a legal state, so the same text serves as
        // the failure message.
        QVERIFY2(illegalScore(engine.state()).isEmpty(), qPrintable(illegalScore(engine.state())));

        engine.apply(ScoreAction::subtractPoint(trailing));
        const ScoreSingleMatchState &match = engine.state().currentMatch;
        QVERIFY2(illegalScore(engine.state()).isEmpty(), qPrintable(illegalScore(engine.state())));
        // The lead grows from one to two, so the trailing side ends on high - 2: 11-10 turns into
        // 11-9, 12-11 into 12-10, and 10-11 into 9-11.
        const int high = std::max(left, right);
        const ScoreSetScore won = leader == ScoreSide::Left ? ScoreSetScore {high, high - 2}
                                                            : ScoreSetScore {high - 2, high};
        // QVERIFY leaves the test function on failure, so the dereferences below are reached only
        // when a result is present.
        QVERIFY(match.pendingSetResult);
        QCOMPARE(match.pendingSetResult->winner, leader);
        QCOMPARE(match.pendingSetResult->finalScore, won);
        QCOMPARE(match.state, ScoreMatchState::BetweenSets);

        if (then == QLatin1String("+1 leader"))
            engine.apply(ScoreAction::addPoint(leader));
        else if (then == QLatin1String("+1 other"))
            engine.apply(ScoreAction::addPoint(trailing));
        else if (then == QLatin1String("-1 leader"))
            engine.apply(ScoreAction::subtractPoint(leader));
        else if (then == QLatin1String("confirm"))
            engine.apply(ScoreAction::confirmSet());
        else
            engine.apply(ScoreAction::undoSetEnd());
        QVERIFY2(illegalScore(engine.state()).isEmpty(), qPrintable(illegalScore(engine.state())));

        // Whatever came next, the set that gets recorded is a legal one.
        if (match.pendingSetResult)
            engine.apply(ScoreAction::confirmSet());
        // match refers to the engine's own state, so the condition sees the history grow. If a set
        // is already recorded, the loop is skipped; otherwise the leader scores until one is.
        // confirmSet follows every point, even when no set is pending, and must not record an
        // unfinished one. The guard bounds the loop at 40 rounds.
        for (int guard = 0; guard < 40 && match.setHistory.isEmpty(); ++guard) {
            engine.apply(ScoreAction::addPoint(leader));
            engine.apply(ScoreAction::confirmSet());
            QVERIFY2(illegalScore(engine.state()).isEmpty(),
                     qPrintable(illegalScore(engine.state())));
        }
        QCOMPARE(match.setHistory.size(), 1);
        QVERIFY2(illegalScore(engine.state()).isEmpty(), qPrintable(illegalScore(engine.state())));
    }

    void sixMatchEncounterWithDoublesDecider()
    {
        ScoreEngine engine({}, false);
        RecordingModelLink model;
        model.teamEncounter = true;
        engine.setModel(&model);
        engine.apply(ScoreAction::setMode(ScoreSessionMode::Team));
        engine.apply(ScoreAction::setMatchFormat(ScoreMatchFormat::BestOf3));
        engine.apply(ScoreAction::setLeftTeamName(QStringLiteral("Local")));
        engine.apply(ScoreAction::setRightTeamName(QStringLiteral("Visitante")));
        engine.apply(ScoreAction::setLeftTeamPlayers(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Cris")}));
        engine.apply(ScoreAction::setRightTeamPlayers(
            {QStringLiteral("Xavi"), QStringLiteral("Yago"), QStringLiteral("Zoe")}));

        // The order uses six of the nine possible pairs and each player appears twice. It opens
        // with the left team's first player against the right team's second.
        const QStringList expectedPairs
            = {QStringLiteral("Ana-Yago"), QStringLiteral("Bea-Xavi"),  QStringLiteral("Cris-Zoe"),
               QStringLiteral("Ana-Xavi"), QStringLiteral("Cris-Yago"), QStringLiteral("Bea-Zoe")};
        const QList<ScoreSide> winners = {ScoreSide::Left,  ScoreSide::Right, ScoreSide::Left,
                                          ScoreSide::Right, ScoreSide::Left,  ScoreSide::Right};
        for (int i = 0; i < 6; ++i) {
            // The first match already has its players from the team actions above, so moving on
            // starts with the second.
            if (i > 0)
                engine.apply(ScoreAction::nextTeamMatch());
            const ScoreSingleMatchState &match = engine.state().currentMatch;
            QCOMPARE(match.leftPlayerName + QLatin1Char('-') + match.rightPlayerName,
                     expectedPairs[i]);
            model.requests.clear();
            playMatch(engine, winners[i], ScoreMatchFormat::BestOf3);
            QCOMPARE(engine.state().currentMatch.winner, winners[i]);
            QVERIFY(model.requests.contains(QStringLiteral("show match 15 encounter 0")));
            QCOMPARE(model.lastMatch->leftName + QLatin1Char('-') + model.lastMatch->rightName,
                     expectedPairs[i]);
        }

        const ScoreTeamMatchState &team = *engine.state().teamState;
        QCOMPARE(team.matchesWonLeft, 3);
        QCOMPARE(team.matchesWonRight, 3);
        QVERIFY(!team.winner);
        QVERIFY(model.doublesDeciderPopup);
        QVERIFY(!engine.state().isSessionFinished);

        // The order is over: no seventh singles match.
        engine.apply(ScoreAction::nextTeamMatch());
        QCOMPARE(engine.state().teamState->currentMatchIndex, 5);

        engine.apply(ScoreAction::startDoublesDecider());
        QVERIFY(engine.state().teamState->isDoublesDeciderActive);
        engine.apply(ScoreAction::startMatch(ScoreSide::Right));
        // During the decider a match point is never an encounter point.
        playSet(engine, ScoreSide::Right, 4);
        engine.apply(ScoreAction::confirmSetAndWait());
        engine.apply(ScoreAction::beginNextSet());
        for (int i = 0; i < 10; ++i)
            engine.apply(ScoreAction::addPoint(ScoreSide::Right));
        // The right side leads by one set and 10-0, and a fourth match win would settle the
        // encounter too, yet the alert has to stay at Match while the decider is active.
        QCOMPARE(pointAlert(engine.state().currentMatch, engine.state().matchFormat, 11,
                            engine.teamSummary()),
                 (ScorePointAlert {ScorePointAlertKind::Match, ScoreSide::Right}));
        engine.apply(ScoreAction::addPoint(ScoreSide::Right));

        // A set that awaits confirmation cannot be corrected yet.
        QCOMPARE(engine.checkSetEdit(0, 11, 2), ScoreSetEditError::SetPendingConfirmation);
        // Reset by hand, so that the check further down notices if confirming the decider asks for
        // another one.
        model.doublesDeciderPopup = false;
        engine.apply(ScoreAction::confirmSetAndWait());

        const ScoreTeamMatchState &decided = *engine.state().teamState;
        QCOMPARE(decided.matchesWonLeft, 3);
        QCOMPARE(decided.matchesWonRight, 4);
        QCOMPARE(decided.winner, ScoreSide::Right);
        QVERIFY(decided.doublesDeciderPlayed);
        QVERIFY(!decided.isDoublesDeciderActive);
        QVERIFY(engine.state().isSessionFinished);
        QVERIFY(!model.doublesDeciderPopup); // never asked twice

        // A correction of the decider's first set that keeps the result.
        model.requests.clear();
        // The set was 4-11, and 9-11 leaves it with the right side. The model's last match has to
        // follow the engine's history.
        engine.apply(ScoreAction::editSet(0, 9, 11));
        QCOMPARE(engine.state().currentMatch.setHistory.first(), (ScoreSetScore {9, 11}));
        QCOMPARE(model.lastMatch->setHistory.first(), (ScoreSetScore {9, 11}));
        // One that would hand the match to the other team is refused.
        const ScoreSessionState before = engine.state();
        // This gives the second set to the left and leaves one set each, so the right side's win
        // would no longer follow from the sets. The comparison with the copy shows that nothing
        // was changed.
        engine.apply(ScoreAction::editSet(1, 11, 3));
        QCOMPARE(engine.state(), before);
    }

    void encounterDecidedByMajority_data()
    {
        QTest::addColumn<int>("sixthWinner");
        QTest::addColumn<bool>("decided");
        // The side travels as int and is cast back in the test. From 3-2, a left win makes 4 of 6,
        // a majority; a right win makes 3-3 and leaves the encounter open.
        QTest::newRow("leader wins the sixth: 4-2") << int(ScoreSide::Left) << true;
        QTest::newRow("other side wins the sixth: 3-3") << int(ScoreSide::Right) << false;
    }
    void encounterDecidedByMajority()
    {
        QFETCH(int, sixthWinner);
        QFETCH(bool, decided);
        ScoreSessionState s;
        s.mode = ScoreSessionMode::Team;
        s.matchFormat = ScoreMatchFormat::BestOf1;
        s.teamState = ScoreTeamMatchState {};
        // A prepared state saves playing five matches: index 5 is the sixth and last one, and best
        // of one lets a single set decide it.
        s.teamState->currentMatchIndex = 5;
        s.teamState->matchesWonLeft = 3;
        s.teamState->matchesWonRight = 2;
        ScoreEngine engine(s, false);
        RecordingModelLink model;
        model.teamEncounter = true;
        engine.setModel(&model);
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        for (int i = 0; i < 10; ++i)
            engine.apply(ScoreAction::addPoint(ScoreSide(sixthWinner)));
        const auto alert
            = pointAlert(engine.state().currentMatch, s.matchFormat, 11, engine.teamSummary());
        // Both rows stand at match point, but only the left side's win would also be its fourth,
        // so only that row expects Encounter.
        QCOMPARE(alert->kind,
                 decided ? ScorePointAlertKind::Encounter : ScorePointAlertKind::Match);
        engine.apply(ScoreAction::addPoint(ScoreSide(sixthWinner)));
        engine.apply(ScoreAction::confirmSet());

        const ScoreTeamMatchState &team = *engine.state().teamState;
        QCOMPARE(engine.state().isSessionFinished, decided);
        QCOMPARE(model.doublesDeciderPopup, !decided);
        if (decided) {
            QCOMPARE(team.matchesWonLeft, 4);
            QCOMPARE(team.winner, ScoreSide::Left);
        } else {
            QCOMPARE(team.matchesWonRight, 3);
            QVERIFY(!team.winner);
            engine.apply(ScoreAction::endEncounterAsDraw());
            QVERIFY(engine.state().teamState->encounterEndedInDraw);
            QVERIFY(engine.state().isSessionFinished);
        }
    }
};

VELMORA_TEST_MAIN(TestScoreProgression)
#include "tst_scoreprogression.moc"
