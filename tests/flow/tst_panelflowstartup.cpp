#include "FlowFixture.h"

#include "flow/EncounterSnapshot.h"
#include "server/LocalCommandServer.h"

#include "IsolatedHome.h"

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

} // namespace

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
