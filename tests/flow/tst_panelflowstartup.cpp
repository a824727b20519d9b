/*
 * Checks what PanelFlow makes of the stored session and snapshot files when the program starts,
 * and that a restart carries on as if it had not happened. Tests either write the files by hand or
 * let a first fixture produce them, then build a fixture and call handleMainAppear. The order
 * matters: the engine takes up the session when the fixture is built, the flow reads the snapshot
 * at start-up, and resumeSavedSession brings back what belongs over the panel. Time comes from the
 * fixture's clock, so a second fixture can begin a chosen span after the first one stopped. Phone
 * commands are queued and take effect once the posted events are delivered.
 */
#include "FlowFixture.h"
#include "JsonChecks.h"

#include "flow/EncounterSnapshot.h"
#include "server/LocalCommandServer.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalSpy>

using namespace flowtest;

namespace {

// QSaveFile writes to a temporary file and puts it in place on commit. Without the commit the
// bytes would be dropped and the test would start with nothing stored.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

// A plain state without doubles or exchanged sides, which tests then alter. Match index 1 differs
// from a fresh panel's 0, so a restored index can be told from a default one. Match records belong
// to the surrounding EncounterSnapshot and stay unset unless a test adds them.
SavedEncounterState snapshotState(const QString &mode)
{
    SavedEncounterState state;
    state.appModeRawValue = mode;
    state.leftPlayerNames = {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")};
    state.rightPlayerNames
        = {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")};
    state.teamNameLeft = QStringLiteral("Norte");
    state.teamNameRight = QStringLiteral("Sur");
    state.currentMatchIndex = 1;
    return state;
}

void storeSnapshot(const EncounterSnapshot &snapshot)
{
    writeFile(PanelFlow::savedEncounterFileURL(), snapshot.toJsonBytes());
}

// Call this before building the fixture: the engine picks the session up during construction, and
// a file written later would not reach it.
void storeSession(const ScoreSessionState &session)
{
    writeFile(DataFolder::sessionFileURL(), session.toJsonBytes());
}

// Where the program is when it stops.
enum class Interrupted {
    // An encounter's first set confirmed, 20 s into its set break.
    SetBreak,
    // The first encounter match's warm-up, 50 s in.
    WarmUp,
    // A quick match started from a phone, 3–2 in its first set.
    PhoneQuickMatchFirstSet,
    // The same after its first set, 2–0 in the second.
    PhoneQuickMatchSecondSet,
};

// What comes after the time the program was down.
enum class Then {
    // The clock runs on for two minutes.
    Wait,
    // A phone starts the set at once.
    BeginSetFromAPhone,
    // The right side wins the set and the operator confirms it.
    RightWinsTheSet,
};

// The restart test runs this twice with the same argument, once for the reference and once for the
// interrupted program. Each path therefore has to depend on the fixture's clock alone, not on real
// time.
void runUntilInterrupted(Fixture &fx, Interrupted where)
{
    fx.f().handleMainAppear();
    switch (where) {
    case Interrupted::SetBreak:
        fx.fillEncounter();
        fx.warmUpAndStart();
        fx.winSet(ScoreSide::Left);
        // Confirming the set is what begins the set break, so the 20 s that follow count against
        // that break.
        fx.f().confirmSetFinished();
        fx.advance(20s);
        return;
    case Interrupted::WarmUp:
        fx.fillEncounter();
        fx.f().startWarmUp();
        fx.advance(50s);
        return;
    case Interrupted::PhoneQuickMatchFirstSet:
    case Interrupted::PhoneQuickMatchSecondSet:
        fx.f().dispatchRemoteCommand(QStringLiteral("/startQuickMatch?left=Eva&right=Luz"));
        // Delivers the queued calls at once, without an event loop. Otherwise the quick match
        // would not have started yet when the points below are added.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Both phone cases share the start above. This one wins and confirms a set first, so that
        // the stop comes at 1–0 in sets and 2–0 in points.
        if (where == Interrupted::PhoneQuickMatchSecondSet) {
            fx.winSet(ScoreSide::Left);
            fx.f().confirmSetFinished();
            fx.advance(10s);
            fx.points(ScoreSide::Left, 2);
            return;
        }
        fx.points(ScoreSide::Left, 3);
        fx.points(ScoreSide::Right, 2);
        return;
    }
}

// Runs on the uninterrupted and on the restarted fixture alike, so it works from the score it
// finds and assumes no history.
void carryOn(Fixture &fx, Then then)
{
    switch (then) {
    case Then::Wait:
        // Long enough for a warm-up or set break still running to end, so the comparison
        // afterwards covers what the flow does at the end of a countdown.
        fx.advance(120s);
        return;
    case Then::BeginSetFromAPhone:
        fx.f().dispatchRemoteCommand(QStringLiteral("beginSet"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return;
    case Then::RightWinsTheSet:
        // Gives the right side what it lacks to 11. From 3–2 that is 9 points, ending 3–11; from
        // 2–0 it is 11 points, ending 2–11. The left side is far enough behind for the set to end
        // exactly there.
        fx.points(ScoreSide::Right, 11 - int(fx.match().pointsRight));
        fx.f().confirmSetFinished();
        return;
    }
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// What the operator, the overlay and the phones see of the match, in one line.
QString whereThingsStand(Fixture &fx)
{
    // Runs work that is already due without moving time on, so a pending update cannot make two
    // otherwise equal states look different.
    fx.advance(0ms);
    const ScoreSingleMatchState &match = fx.match();
    PanelFlow &f = fx.f();
    const std::optional<PanelFlow::SidesAtNextSetStart> ends = f.sidesAtNextSetStart();
    // The scenarios stop during the first match, so the first record is the one a wrongly handled
    // set or match end would touch. The list must not be empty here.
    const std::optional<QString> recorded = f.matchRecords().constFirst().winner;
    // A single string lets one QCOMPARE cover the lot, and a failure prints both states in full.
    // The sides appear twice, from the flow and from the model, so a disagreement between the two
    // shows as well.
    return QStringList {
        QStringLiteral("mode=") + PanelFlow::rawValue(f.appMode()),
        QStringLiteral("team=") + yesNo(fx.m().isTeamEncounter()),
        QStringLiteral("swapped=") + yesNo(f.isSwapped()) + u'/' + yesNo(fx.m().isSwapped()),
        QStringLiteral("ends=")
            + (ends ? QString::number(ends->setCount) + u':' + yesNo(ends->swapped)
                    : QStringLiteral("none")),
        QStringLiteral("break=") + QString::number(fx.m().setBreakSecondsRemaining()),
        QStringLiteral("warmUp=") + QString::number(fx.m().warmUpSecondsRemaining()),
        QStringLiteral("interlude=") + rawValue(fx.m().intermedioMode()),
        QStringLiteral("firstService=") + yesNo(f.showFirstServicePopup()),
        QStringLiteral("state=") + rawValue(match.state),
        QStringLiteral("points=") + QString::number(match.pointsLeft) + u'-'
            + QString::number(match.pointsRight),
        QStringLiteral("sets=") + QString::number(match.setsLeft) + u'-'
            + QString::number(match.setsRight),
        QStringLiteral("started=") + yesNo(f.quickMatchStarted()),
        QStringLiteral("buttons=") + yesNo(f.isButtonEnabled()),
        QStringLiteral("record=") + recorded.value_or(QStringLiteral("none")),
    }
        .join(u' ');
}

// One change of a team's matches won, as "how what": "card +L" or "card -R" (the team card's
// buttons), "key AddmatchesWonLeftShortcut" (the keys), "phone addMatchRight" (a phone).
void changeMatchCount(Fixture &fx, const QString &change)
{
    // Splits at the first space: "card +L" gives "card" and "+L", where the first character is the
    // direction and the last the side. A word other than "card" or "key" is sent as a phone
    // command.
    const QString how = change.section(u' ', 0, 0);
    const QString what = change.section(u' ', 1);
    if (how == u"card") {
        const ScoreSide side = what.endsWith(u'L') ? ScoreSide::Left : ScoreSide::Right;
        if (what.startsWith(u'+'))
            fx.f().incrementMatchesWon(side);
        else
            fx.f().decrementMatchesWon(side);
    } else if (how == u"key") {
        // The return value tells whether the key name was recognised. Without the check a misspelt
        // name in a data row would look like a count that failed to change.
        QVERIFY(fx.f().handleMatchesWonCommand(what));
    } else {
        fx.f().dispatchRemoteCommand(what);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

QJsonArray slotsOf(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

} // namespace

Q_DECLARE_METATYPE(Interrupted)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(ScoreSessionState)

class TestPanelFlowStartup final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void firstStartWithNothingStored()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();

        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::TeamMatch);
        QVERIFY(fx.m().isTeamEncounter());
        QCOMPARE(fx.f().selectedScoreboard(), PanelFlow::ScoreboardType::Simple);
        QCOMPARE(fx.m().nameLeft(), QString());
        QCOMPARE(fx.f().matchSequence(), PanelFlow::initialMatchSequence());
        QCOMPARE(fx.f().matchRecords().size(), 6);
        QCOMPARE(fx.f().remoteViewMode(), PanelFlow::RemoteViewMode::Referee);
        QVERIFY(QFileInfo(DataFolder::appDataFolder() + QStringLiteral("/logos")).isDir());

        LocalCommandServer &server = fx.f().commandServer();
        QVERIFY(server.wantsToRun());
        QVERIFY(server.isListening());
        // The fixture's flow asks for port 0, which lets the system pick a free port. The real
        // number is therefore read from the listener, and parallel test runs do not collide.
        QVERIFY(server.listeningPort() != 0);
        QCOMPARE(server.listenersOpened(), 1);

        // A second appearance repeats the start-up but does not open a second listener.
        fx.f().handleMainAppear();
        QCOMPARE(server.listenersOpened(), 1);
        QVERIFY(server.isListening());

        // Stopping has to clear the wish to run as well as close the socket, hence both checks.
        fx.f().handleDisappear();
        QVERIFY(!server.wantsToRun());
        QVERIFY(!server.isListening());
    }

    void theServerPortIsChosenBeforeStartUp()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        // A second, temporary flow shows the default port. Start-up is not run on it, so port 8765
        // is not opened by this test.
        QCOMPARE(PanelFlow(fx.m(), &fx.clock).serverPort(), PanelFlow::defaultServerPort);
        QCOMPARE(PanelFlow::defaultServerPort, quint16(8765));
        fx.f().handleMainAppear();
        QCOMPARE(fx.f().commandServer().port(), quint16(0));
    }

    void storedQuickMatchSnapshot()
    {
        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(QStringLiteral("quickMatch"));
        storeSnapshot(snapshot);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // The stored mode decides the rest: quickMatch turns off the team flag and selects the
        // Full scoreboard, the reverse of a start with nothing stored.
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::QuickMatch);
        QVERIFY(!fx.m().isTeamEncounter());
        QCOMPARE(fx.f().selectedScoreboard(), PanelFlow::ScoreboardType::Full);
    }

    void storedSwappedSidesKeepTheEngineOrderOnTheModel()
    {
        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(QStringLiteral("teamMatch"));
        // Exchanged sides are stored as a flag beside names in the engine's own order. Restoring
        // has to set the flag and leave the names as they are; exchanging them too would mirror
        // them twice on the displays.
        snapshot.state.isSwapped = true;
        storeSnapshot(snapshot);
        ScoreSessionState session;
        session.currentMatch.leftPlayerName = QStringLiteral("Bea");
        session.currentMatch.rightPlayerName = QStringLiteral("Xenia");
        storeSession(session);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QVERIFY(fx.f().isSwapped());
        QVERIFY(fx.m().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Swapped);
        // The displays mirror the names through the swap flag, as after every engine change.
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Bea"));
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Xenia"));
        // An engine change publishes the names again. They have to come out in the same order as
        // after the restore, or the players would jump sides at the first action.
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Bea"));
    }

    void restoreClearsDoublesAndCountsWinsFromTheRecords_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withRecords");
        QTest::addColumn<PanelFlow::AppMode>("appMode");
        QTest::addColumn<qint64>("wonLeft");
        QTest::addColumn<qint64>("wonRight");

        // Without records there is nothing to count, so both sides get 0 and the 5 set on the
        // model beforehand has to go.
        QTest::newRow("earlier release, no records")
            << QStringLiteral("teamMatch") << false << PanelFlow::AppMode::TeamMatch << qint64(0)
            << qint64(0);
        // The test gives the first three records the winners abc, xyz and abc, which makes 2–1.
        // The remaining three have no winner and count for neither side.
        QTest::newRow("records") << QStringLiteral("resume") << true << PanelFlow::AppMode::Resume
                                 << qint64(2) << qint64(1);
        // A mode of no name keeps the panel's own and restores the rest.
        QTest::newRow("unknown mode") << QStringLiteral("league") << true
                                      << PanelFlow::AppMode::TeamMatch << qint64(2) << qint64(1);
    }

    void restoreClearsDoublesAndCountsWinsFromTheRecords()
    {
        QFETCH(QString, mode);
        QFETCH(bool, withRecords);
        QFETCH(PanelFlow::AppMode, appMode);
        QFETCH(qint64, wonLeft);
        QFETCH(qint64, wonRight);

        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(mode);
        snapshot.state.isDoublesMatch = true;
        snapshot.state.doublesNameLeft1 = QStringLiteral("Ana");
        if (withRecords) {
            QList<MatchRecord> records = PanelFlow::initialMatchRecords();
            records[0].winner = MatchRecord::abcWinner;
            records[1].winner = MatchRecord::xyzWinner;
            records[2].winner = MatchRecord::abcWinner;
            snapshot.matchRecords = records;
        }
        storeSnapshot(snapshot);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        // Set before start-up, so the model holds values the restore has to overwrite. On a fresh
        // model the later checks for no doubles and the right counts would say less.
        fx.m().setIsDoublesMatch(true);
        fx.m().setMatchesWonLeft(5);
        fx.f().handleMainAppear();
        QCOMPARE(fx.f().appMode(), appMode);
        QCOMPARE(fx.f().rightPlayerNames().at(2), QStringLiteral("Zoe"));
        QCOMPARE(fx.m().teamNameLeft(), QStringLiteral("Norte"));
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(1));
        QVERIFY(!fx.m().isDoublesMatch());
        QCOMPARE(fx.defaults.boolValue(QStringLiteral("isDoublesMatch")),
                 std::optional<bool>(false));
        QCOMPARE(fx.m().doublesNameLeft1(), QString());
        QCOMPARE(fx.m().matchesWonLeft(), wonLeft);
        QCOMPARE(fx.m().matchesWonRight(), wonRight);

        // The restore writes the snapshot back once, now without doubles.
        QFile file(PanelFlow::savedEncounterFileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto written = EncounterSnapshot::fromJsonBytes(file.readAll());
        QVERIFY(written);
        QVERIFY(!written->state.isDoublesMatch);
        QCOMPARE(written->state.doublesNameLeft1, QString());
        // This holds for the row without records too: the file written back has them even when the
        // one read did not.
        QVERIFY(written->matchRecords);
    }

    // The matches won come back after a restart as the team row showed them, however they were
    // set: wins, the team card's buttons, the keys or a phone.
    void matchCountsComeBackAsShown_data()
    {
        QTest::addColumn<bool>("winFirstMatch");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");

        QTest::newRow("team card, 2-1")
            << false << QStringList {"card +L", "card +L", "card +R"} << qint64(2) << qint64(1);
        // The match won gives 1 and the three keys add 3, which makes 4–0 although a single record
        // has a winner.
        QTest::newRow("a win and three by the keys, 4-0")
            << true
            << QStringList {"key AddmatchesWonLeftShortcut", "key AddmatchesWonLeftShortcut",
                            "key AddmatchesWonLeftShortcut"}
            << qint64(4) << qint64(0);
        QTest::newRow("phone, 0-3")
            << false
            << QStringList {"phone addMatchRight", "phone addMatchRight", "phone addMatchRight"}
            << qint64(0) << qint64(3);
        // Winning gives 1–0 and the card takes it back to 0–0, while the first record keeps its
        // winner. A recount after the restart would give 1–0, so the counts themselves have to be
        // stored.
        QTest::newRow("a win taken back by hand, 0-0")
            << true << QStringList {"card -L"} << qint64(0) << qint64(0);
    }

    void matchCountsComeBackAsShown()
    {
        QFETCH(bool, winFirstMatch);
        QFETCH(QStringList, changes);
        QFETCH(qint64, left);
        QFETCH(qint64, right);

        QTemporaryDir settings;
        {
            // The first run ends with this scope. The second uses the same settings directory, so
            // settings and stored files both carry over.
            Fixture fx(settings.path());
            fx.f().handleMainAppear();
            fx.f().setControlPanelShown(true);
            fx.fillEncounter();
            if (winFirstMatch) {
                fx.warmUpAndStart();
                fx.playTeamMatch(ScoreSide::Left);
            }
            for (const QString &change : std::as_const(changes))
                changeMatchCount(fx, change);
            QCOMPARE(fx.m().matchesWonLeft(), left);
            QCOMPARE(fx.m().matchesWonRight(), right);
        }

        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QCOMPARE(fx.m().matchesWonLeft(), left);
        QCOMPARE(fx.m().matchesWonRight(), right);
        QVERIFY(hasMembers(
            parsedObject(fx.f().overlayStateJSON()),
            {{QStringLiteral("matchLeft"), left}, {QStringLiteral("matchRight"), right}}));
        // Resuming after start-up goes over the restored state again. The counts have to stay as
        // they are, neither added a second time nor worked out from the records.
        fx.f().resumeSavedSession();
        QCOMPARE(fx.m().matchesWonLeft(), left);
        QCOMPARE(fx.m().matchesWonRight(), right);
    }

    // A file of an earlier release (no counts in it) written after the decider: the counts come
    // from the results, the decider's win included, and no 3–3 question is asked.
    void anEarlierFileAfterTheDeciderCountsItsWin()
    {
        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(QStringLiteral("teamMatch"));
        snapshot.state.currentMatchIndex = 5;
        snapshot.state.isDoublesMatch = true;
        QList<MatchRecord> records = PanelFlow::initialMatchRecords();
        // Even positions go to abc and odd ones to xyz, three each, so the six regular matches
        // stand at 3–3. The decider appended below makes it 3–4.
        for (qsizetype i = 0; i < records.size(); ++i)
            records[i].winner = i % 2 == 0 ? MatchRecord::abcWinner : MatchRecord::xyzWinner;
        MatchRecord decider;
        decider.abcLetter = decider.xyzLetter = MatchRecord::doublesLetter;
        decider.winner = MatchRecord::xyzWinner;
        records.append(decider);
        snapshot.matchRecords = records;
        storeSnapshot(snapshot);
        ScoreSessionState session;
        // The session is that of the decider itself, finished in three sets, so it agrees with the
        // last record.
        session.currentMatch.setsRight = 3;
        session.currentMatch.setHistory = {{5, 11}, {5, 11}, {5, 11}};
        session.currentMatch.winner = ScoreSide::Right;
        session.currentMatch.state = ScoreMatchState::Finished;
        session.isSessionFinished = true;
        storeSession(session);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 4);
        fx.f().resumeSavedSession();
        // Counting the first six records alone would give 3–3, the score at which the decider
        // question is asked. With the seventh included there is nothing left to decide.
        QVERIFY(!fx.m().showDoublesDeciderPopup());
    }

    // The cards and the timeouts taken in the match under way come back after a restart: a used
    // timeout cannot be taken again and a second yellow card is still a red one. Those cleared
    // for the next match stay cleared.
    void cardsAndTimeoutsComeBackWithTheMatch_data()
    {
        QTest::addColumn<bool>("quickMatch");
        QTest::addColumn<bool>("nextMatchStarted");

        QTest::newRow("encounter match") << false << false;
        QTest::newRow("quick match") << true << false;
        QTest::newRow("encounter, cleared for the next match") << false << true;
    }

    void cardsAndTimeoutsComeBackWithTheMatch()
    {
        QFETCH(bool, quickMatch);
        QFETCH(bool, nextMatchStarted);
        constexpr ScoreSide L = ScoreSide::Left;
        constexpr ScoreSide R = ScoreSide::Right;

        QTemporaryDir settings;
        // Kept outside the block because the first fixture's clock is gone by the time the second
        // fixture needs its start time.
        std::chrono::milliseconds stoppedAt;
        {
            Fixture fx(settings.path());
            fx.f().handleMainAppear();
            if (quickMatch) {
                fx.f().dispatchRemoteCommand(QStringLiteral("/startQuickMatch?left=Eva&right=Luz"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            } else {
                fx.fillEncounter();
                fx.warmUpAndStart();
            }
            fx.f().addYellowCard(L);
            fx.f().setRedCard(R);
            fx.f().takeTimeout(R);
            // Lets the timeout run out and its popup close before the stop. What has to come back
            // is a used timeout, not a running one, which is why no running side is expected after
            // the restart.
            fx.advance(61s);
            QVERIFY(!fx.f().showTimeoutPopup());
            if (nextMatchStarted) {
                // Finishing the match and starting the next clears the cards and timeouts, and
                // those cleared values must be what the restart finds. An older save with the
                // first match's cards would fail this row.
                fx.playTeamMatch(L);
                fx.warmUpAndStart();
            } else {
                fx.points(L, 3);
            }
            stoppedAt = fx.clock.now();
        }

        // Starts the second clock 20 s after the first one stopped, as a program that had been
        // down for that long would see it.
        Fixture fx(settings.path(), stoppedAt + 20s);
        fx.f().handleMainAppear();
        const bool kept = !nextMatchStarted;
        QCOMPARE(fx.m().yellowCardsLeft(), kept ? 1 : 0);
        QCOMPARE(fx.m().redCardRight(), kept);
        QCOMPARE(fx.m().timeoutRightActive(), kept);
        QCOMPARE(fx.m().yellowCardsRight(), 0);
        QVERIFY(!fx.m().redCardLeft());
        QVERIFY(!fx.m().timeoutLeftActive());
        QCOMPARE(fx.m().timeoutRunningSide(), std::nullopt);
        QVERIFY(hasMembers(parsedObject(fx.f().overlayStateJSON()),
                           {{QStringLiteral("yellowCardsLeft"), kept ? 1 : 0},
                            {QStringLiteral("redCardRight"), kept},
                            {QStringLiteral("timeoutRight"), kept}}));

        QCOMPARE(fx.f().canTakeTimeout(R), !kept);
        // With the timeout already used, asking again must not open the popup. In the cleared row
        // it opens, and the cancel below closes it before the cards are tried.
        fx.f().requestTimeout(2);
        QCOMPARE(fx.f().showTimeoutPopup(), !kept);
        fx.f().cancelTimeout();
        // A kept card makes this the second yellow, 1 + 1 = 2, which turns on the red one. After
        // clearing it is the first, so the count is 1 and there is no red card.
        fx.f().addYellowCard(L);
        QCOMPARE(fx.m().yellowCardsLeft(), kept ? 2 : 1);
        QCOMPARE(fx.m().redCardLeft(), kept);
    }

    // From the first "/state" and "/remoteState" after a restart, before any operator action,
    // the overlay and the phones show the restored session: its server, its set boxes and its
    // format, and a started quick match as started, finished or not.
    void theDocumentsShowTheRestoredSessionAtOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<ScoreSessionState>("session");
        QTest::addColumn<QJsonObject>("state");
        QTest::addColumn<QJsonObject>("remoteState");

        const QString dash;
        // Eva leads 1–0 in sets after 11–7 and 3–2 in the second. The overlay has seven set boxes
        // with her 11 on the left; the phones have three, for best of 3, with the sides mirrored,
        // so their left row begins with 7. The server is mirrored likewise, "Derecha" against
        // "izquierda".
        ScoreSessionState secondSet;
        secondSet.matchFormat = ScoreMatchFormat::BestOf3;
        ScoreSingleMatchState &playing = secondSet.currentMatch;
        playing.leftPlayerName = QStringLiteral("Eva");
        playing.rightPlayerName = QStringLiteral("Luz");
        playing.pointsLeft = 3;
        playing.pointsRight = 2;
        playing.setsLeft = 1;
        playing.setHistory = {{11, 7}};
        playing.startingServerForSet = ScoreSide::Right;
        playing.currentServer = ScoreSide::Right;
        playing.state = ScoreMatchState::InProgress;
        // The phones' referee view of an unexchanged panel shows the sides the other way round.
        QTest::newRow("quick match in its second set")
            << QStringLiteral("quickMatch") << secondSet
            << QJsonObject {{QStringLiteral("service"), QStringLiteral("Derecha")},
                            {QStringLiteral("playerLeft"), QStringLiteral("Eva")},
                            {QStringLiteral("scoreLeft"), 3},
                            {QStringLiteral("setsArrayLeft"),
                             slotsOf({"11", dash, dash, dash, dash, dash, dash})},
                            {QStringLiteral("setsArrayRight"),
                             slotsOf({"7", dash, dash, dash, dash, dash, dash})}}
            << QJsonObject {{QStringLiteral("service"), QStringLiteral("izquierda")},
                            {QStringLiteral("isMatchInProgress"), true},
                            {QStringLiteral("showQuickStart"), false},
                            {QStringLiteral("visibleSetCount"), 3},
                            {QStringLiteral("setsArrayLeft"), slotsOf({"7", dash, dash})},
                            {QStringLiteral("setsArrayRight"), slotsOf({"11", dash, dash})}};

        // A copy, so names, format and server carry over from the row above and changes here leave
        // that row's session alone. A won match still has to report isMatchInProgress as true, or
        // the phones would offer the quick start again.
        ScoreSessionState won = secondSet;
        ScoreSingleMatchState &finished = won.currentMatch;
        finished.pointsLeft = 11;
        finished.pointsRight = 9;
        finished.setsLeft = 2;
        finished.setHistory = {{11, 7}, {11, 9}};
        finished.winner = ScoreSide::Left;
        finished.state = ScoreMatchState::Finished;
        won.isSessionFinished = true;
        QTest::newRow("quick match just won")
            << QStringLiteral("quickMatch") << won
            << QJsonObject {{QStringLiteral("service"), QStringLiteral("Derecha")},
                            {QStringLiteral("matchWinner"), QStringLiteral("left")},
                            {QStringLiteral("setsArrayLeft"),
                             slotsOf({"11", "11", dash, dash, dash, dash, dash})},
                            {QStringLiteral("setsArrayRight"),
                             slotsOf({"7", "9", dash, dash, dash, dash, dash})}}
            << QJsonObject {{QStringLiteral("isMatchInProgress"), true},
                            {QStringLiteral("showQuickStart"), false},
                            {QStringLiteral("matchFinished"), true},
                            {QStringLiteral("setsArrayLeft"), slotsOf({"7", "9", dash})}};

        // The format is left at its default, which gives the phones five boxes. The server is
        // already the one for the coming set, and canBeginSet is true because the match waits
        // between sets with no result to confirm.
        ScoreSessionState setBreak;
        ScoreSingleMatchState &waiting = setBreak.currentMatch;
        waiting.leftPlayerName = QStringLiteral("Bea");
        waiting.rightPlayerName = QStringLiteral("Xenia");
        waiting.setsRight = 1;
        waiting.setHistory = {{5, 11}};
        waiting.startingServerForSet = ScoreSide::Right;
        waiting.currentServer = ScoreSide::Right;
        waiting.state = ScoreMatchState::BetweenSets;
        QTest::newRow("encounter match between sets")
            << QStringLiteral("teamMatch") << setBreak
            << QJsonObject {{QStringLiteral("service"), QStringLiteral("Derecha")},
                            {QStringLiteral("setsArrayLeft"),
                             slotsOf({"5", dash, dash, dash, dash, dash, dash})},
                            {QStringLiteral("setsArrayRight"),
                             slotsOf({"11", dash, dash, dash, dash, dash, dash})}}
            << QJsonObject {
                   {QStringLiteral("service"), QStringLiteral("izquierda")},
                   {QStringLiteral("canBeginSet"), true},
                   {QStringLiteral("visibleSetCount"), 5},
                   {QStringLiteral("setsArrayLeft"), slotsOf({"11", dash, dash, dash, dash})}};
    }

    void theDocumentsShowTheRestoredSessionAtOnce()
    {
        QFETCH(QString, mode);
        QFETCH(ScoreSessionState, session);
        QFETCH(QJsonObject, state);
        QFETCH(QJsonObject, remoteState);
        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(mode);
        storeSnapshot(snapshot);
        storeSession(session);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // Both documents are read straight after start-up, with no engine action in between.
        // Values that are refreshed just on an engine change would still be the old ones here.
        QVERIFY(hasMembers(parsedObject(fx.f().overlayStateJSON()), state));
        QVERIFY(hasMembers(parsedObject(fx.f().remoteStateJSON()), remoteState));
        QCOMPARE(fx.m().currentService(), QStringLiteral("Derecha"));
        // The format on the model has to come from the session; the snapshot written above sets
        // none.
        QCOMPARE(fx.m().matchFormat(), matchFormatFromScore(session.matchFormat));
    }

    void aSetAwaitingConfirmationIsAskedAgain()
    {
        ScoreSessionState session;
        // With a result pending, the state is BetweenSets while 11–4 is still on the board. The
        // set is not counted yet, so setsLeft stays 0 and confirming it would not finish the
        // match.
        session.currentMatch.state = ScoreMatchState::BetweenSets;
        session.currentMatch.pointsLeft = 11;
        session.currentMatch.pointsRight = 4;
        session.currentMatch.pendingSetResult = ScorePendingSetResult {ScoreSide::Left, {11, 4}};
        storeSession(session);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        // Building the fixture loads the session but must not raise the question; that is left to
        // resumeSavedSession, once the panel is there to show it over.
        QVERIFY(!fx.f().showSetFinishedAlert());
        fx.f().handleMainAppear();
        // Not over the home screen the program opens on: over the panel, once resumed.
        QVERIFY(!fx.f().showControlPanel());
        QVERIFY(!fx.f().showSetFinishedAlert());
        fx.f().resumeSavedSession();
        QVERIFY(fx.f().showSetFinishedAlert());
        QVERIFY(!fx.f().pendingSetIsMatchFinish());
        fx.f().cancelSetFinished();
        // Declining the set takes back the point that ended it, so 11–4 becomes 10–4 and play goes
        // on.
        QCOMPARE(fx.match().pointsLeft, int64_t(10));
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
    }

    void setBreakEndingAfterTheSetStartedTouchesNothing()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
        // Starts the countdown on the model directly while the match is already in progress, as
        // when a set begins before its break is over.
        fx.m().startSetBreak(5);
        const ScoreSessionState before = fx.engine().state();
        QSignalSpy changes(&fx.engine(), &ScoreEngine::stateChanged);
        // With the file gone, a save would create it again. That catches even a save of identical
        // content, which comparing the bytes could not.
        QFile::remove(DataFolder::sessionFileURL());

        fx.advance(5s);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(0));
        QVERIFY(!fx.m().setBreakTimerRunning());
        QCOMPARE(fx.engine().state(), before);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!QFile::exists(DataFolder::sessionFileURL()));
    }

    void warmUpEndingWithNoMatchWaitingOnlyStopsTheClock()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // Goes past the flow and starts the model's countdown alone, so no match is waiting for
        // its first server when the time is up.
        fx.m().startWarmUp(3);
        fx.advance(3s);
        QVERIFY(!fx.m().warmUpTimerRunning());
        QVERIFY(!fx.f().showFirstServicePopup());
    }

    // The program is stopped without its normal shutdown and started again after `down`: the
    // sides, the countdowns and the mode are what they would have been without the stop, then
    // and after what comes next.
    void aRestartGoesOnWhereItStopped_data()
    {
        QTest::addColumn<Interrupted>("where");
        QTest::addColumn<int>("downSeconds");
        QTest::addColumn<Then>("then");

        using I = Interrupted;
        // The stop comes 20 s into the break, so 10 s down means returning at 30 s, with the
        // countdown still running. With 90 s down it would be 110 s, past its end, and the restart
        // has to act on a break that ran out meanwhile.
        QTest::newRow("set break, back within it") << I::SetBreak << 10 << Then::Wait;
        QTest::newRow("set break, back within it, set started from a phone")
            << I::SetBreak << 10 << Then::BeginSetFromAPhone;
        QTest::newRow("set break run out while down") << I::SetBreak << 90 << Then::Wait;
        // Returns 70 s into a warm-up that was stopped at 50 s; the row below returns at 350 s,
        // long after its end.
        QTest::newRow("warm-up, back within it") << I::WarmUp << 20 << Then::Wait;
        QTest::newRow("warm-up run out while down") << I::WarmUp << 300 << Then::Wait;
        QTest::newRow("quick match from a phone, first set")
            << I::PhoneQuickMatchFirstSet << 30 << Then::RightWinsTheSet;
        QTest::newRow("quick match from a phone, second set")
            << I::PhoneQuickMatchSecondSet << 30 << Then::RightWinsTheSet;
    }

    void aRestartGoesOnWhereItStopped()
    {
        QFETCH(Interrupted, where);
        QFETCH(int, downSeconds);
        QFETCH(Then, then);
        const std::chrono::milliseconds down = std::chrono::seconds(downSeconds);
        const velmora::test::UnsyncedDisk disk;

        QString expectedBack;
        QString expectedAfter;
        {
            QTemporaryDir settings;
            Fixture fx(settings.path());
            runUntilInterrupted(fx, where);
            // The reference run waits through the same span without stopping, so both runs are
            // compared at the same moment on the clock.
            fx.advance(down);
            expectedBack = whereThingsStand(fx);
            // The state is taken before and after this step. That separates a wrong restore from
            // one that looks right at first but goes wrong at the next event.
            carryOn(fx, then);
            expectedAfter = whereThingsStand(fx);
        }
        // The reference run has stored its own later state. Left in place, it would be restored by
        // the fixture below and spoil the comparison.
        clearStoredFiles();

        QTemporaryDir settings;
        std::chrono::milliseconds stoppedAt;
        {
            Fixture fx(settings.path());
            runUntilInterrupted(fx, where);
            // The scope ends without handleDisappear, so the restart has to manage with what was
            // saved while the match was running.
            stoppedAt = fx.clock.now();
        }
        Fixture fx(settings.path(), stoppedAt + down);
        fx.f().handleMainAppear();
        // A warm-up resumed on the home screen the program opens on asks its first server over
        // the panel, once the operator is back there.
        if (where == Interrupted::WarmUp)
            fx.f().setControlPanelShown(true);
        QCOMPARE(whereThingsStand(fx), expectedBack);
        carryOn(fx, then);
        QCOMPARE(whereThingsStand(fx), expectedAfter);
    }

    void theFlowLetsGoOfTheModelWhenItGoes()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("C")});
        fx.f().setRightPlayerNames({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
        fx.f().startWarmUp();
        // Destroys the flow while its warm-up is still counting in the model, which lives on in
        // the fixture. A callback left behind would be run on a destroyed object when the
        // countdown ends, so from here on the test uses the model alone.
        fx.flow.reset();
        // The model's countdown ends with nobody to call back.
        fx.advance(120s);
        QCOMPARE(fx.m().warmUpSecondsRemaining(), int64_t(0));
    }
};

VELMORA_TEST_MAIN(TestPanelFlowStartup)
#include "tst_panelflowstartup.moc"
