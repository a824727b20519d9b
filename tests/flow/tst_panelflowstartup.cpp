#include "FlowFixture.h"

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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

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

void runUntilInterrupted(Fixture &fx, Interrupted where)
{
    fx.f().handleMainAppear();
    switch (where) {
    case Interrupted::SetBreak:
        fx.fillEncounter();
        fx.warmUpAndStart();
        fx.winSet(ScoreSide::Left);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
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

void carryOn(Fixture &fx, Then then)
{
    switch (then) {
    case Then::Wait:
        fx.advance(120s);
        return;
    case Then::BeginSetFromAPhone:
        fx.f().dispatchRemoteCommand(QStringLiteral("beginSet"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return;
    case Then::RightWinsTheSet:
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
    fx.advance(0ms);
    const ScoreSingleMatchState &match = fx.match();
    PanelFlow &f = fx.f();
    const std::optional<PanelFlow::SidesAtNextSetStart> ends = f.sidesAtNextSetStart();
    const std::optional<QString> recorded = f.matchRecords().constFirst().winner;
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

} // namespace

Q_DECLARE_METATYPE(Interrupted)
Q_DECLARE_METATYPE(Then)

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
        QVERIFY(server.listeningPort() != 0);
        QCOMPARE(server.listenersOpened(), 1);

        // A second appearance repeats the start-up but does not open a second listener.
        fx.f().handleMainAppear();
        QCOMPARE(server.listenersOpened(), 1);
        QVERIFY(server.isListening());

        fx.f().handleDisappear();
        QVERIFY(!server.wantsToRun());
        QVERIFY(!server.isListening());
    }

    void theServerPortIsChosenBeforeStartUp()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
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
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::QuickMatch);
        QVERIFY(!fx.m().isTeamEncounter());
        QCOMPARE(fx.f().selectedScoreboard(), PanelFlow::ScoreboardType::Full);
    }

    void storedSwappedSidesKeepTheEngineOrderOnTheModel()
    {
        EncounterSnapshot snapshot;
        snapshot.state = snapshotState(QStringLiteral("teamMatch"));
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

        QTest::newRow("earlier release, no records")
            << QStringLiteral("teamMatch") << false << PanelFlow::AppMode::TeamMatch << qint64(0)
            << qint64(0);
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
        QVERIFY(written->matchRecords);
    }

    void aSetAwaitingConfirmationIsAskedAgain()
    {
        ScoreSessionState session;
        session.currentMatch.state = ScoreMatchState::BetweenSets;
        session.currentMatch.pointsLeft = 11;
        session.currentMatch.pointsRight = 4;
        session.currentMatch.pendingSetResult = ScorePendingSetResult {ScoreSide::Left, {11, 4}};
        storeSession(session);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        QVERIFY(!fx.f().showSetFinishedAlert());
        fx.f().handleMainAppear();
        QVERIFY(fx.f().showSetFinishedAlert());
        QVERIFY(!fx.f().pendingSetIsMatchFinish());
        fx.f().cancelSetFinished();
        QCOMPARE(fx.match().pointsLeft, int64_t(10));
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
    }

    void setBreakEndingAfterTheSetStartedTouchesNothing()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
        fx.m().startSetBreak(5);
        const ScoreSessionState before = fx.engine().state();
        QSignalSpy changes(&fx.engine(), &ScoreEngine::stateChanged);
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
        QTest::newRow("set break, back within it") << I::SetBreak << 10 << Then::Wait;
        QTest::newRow("set break, back within it, set started from a phone")
            << I::SetBreak << 10 << Then::BeginSetFromAPhone;
        QTest::newRow("set break run out while down") << I::SetBreak << 90 << Then::Wait;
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
            fx.advance(down);
            expectedBack = whereThingsStand(fx);
            carryOn(fx, then);
            expectedAfter = whereThingsStand(fx);
        }
        clearStoredFiles();

        QTemporaryDir settings;
        std::chrono::milliseconds stoppedAt;
        {
            Fixture fx(settings.path());
            runUntilInterrupted(fx, where);
            stoppedAt = fx.clock.now();
        }
        Fixture fx(settings.path(), stoppedAt + down);
        fx.f().handleMainAppear();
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
        fx.flow.reset();
        // The model's countdown ends with nobody to call back.
        fx.advance(120s);
        QCOMPARE(fx.m().warmUpSecondsRemaining(), int64_t(0));
    }
};

VELMORA_TEST_MAIN(TestPanelFlowStartup)
#include "tst_panelflowstartup.moc"
