/*
 * Drives a PanelFlow through the ways a match or an encounter is begun from the home screen: a
 * direct reset, a start parked behind a confirmation, a quick match with a chosen format, a
 * resumed session and a plain opening. The tests build up some state, take copies of it where it
 * has to survive, call a start method and compare the flow, the model and the engine, in several
 * tests with the stored files as well. The session and snapshot files are shared between tests, so
 * init() clears them first. A format chosen at home is applied one turn late, so the clock has to
 * be advanced by 0 ms before it can be seen.
 */
#include "FlowFixture.h"

#include "flow/EncounterSnapshot.h"

#include "IsolatedHome.h"

#include <QSignalSpy>

using namespace flowtest;

namespace {

using Mode = PanelFlow::AppMode;
constexpr ScoreSide L = ScoreSide::Left;

// A missing or unreadable file gives the same empty array as an empty one. Comparing the bytes
// before and after a call therefore also shows that no file with content has appeared or gone.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the file from disk instead of asking the flow, so a test sees what the next start of the
// program would find.
std::optional<EncounterSnapshot> storedSnapshot()
{
    return EncounterSnapshot::fromJsonBytes(fileBytes(PanelFlow::savedEncounterFileURL()));
}

std::optional<ScoreSessionState> storedSession()
{
    return ScoreSessionState::fromJsonBytes(fileBytes(DataFolder::sessionFileURL()));
}

// What the engine's current match shows before a start is asked for.
enum class Progress { None, Point, PendingSet, NameOnly };

// Builds on a fixture whose start-up has already run. The cases differ in what the engine holds: a
// running match at 1–0, a set won but not yet confirmed, or a name with no match started.
void makeProgress(Fixture &fx, Progress progress)
{
    switch (progress) {
    case Progress::None:
        break;
    case Progress::Point:
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.points(L, 1);
        break;
    case Progress::PendingSet:
        fx.engine().apply(ScoreAction::startMatch(L));
        // winSet stops short of the confirmation, so the result stays in pendingSetResult. The
        // check below guards that premise: with the set confirmed, the row would test a different
        // situation.
        fx.winSet(L);
        QVERIFY(fx.match().pendingSetResult);
        break;
    case Progress::NameOnly:
        // Writes the name straight into the engine without startMatch. This is the case that shows
        // a name alone is enough for a start to ask first.
        fx.f().writeEnginePlayerNames(QStringLiteral("Ana"), QString());
        break;
    }
}

// An encounter well under way, with everything a new start has to clear or keep.
void fillEverything(Fixture &fx)
{
    // Start-up comes first because it can restore the panel from stored files and reset doubles
    // and counts. The values set below then stand on top of whatever it did.
    fx.f().handleMainAppear();
    fx.fillEncounter();
    fx.m().setNameLeft(QStringLiteral("Ana"));
    fx.m().setNameRight(QStringLiteral("Xenia"));
    fx.m().setDoublesNameLeft1(QStringLiteral("Ana"));
    fx.m().setDoublesNameRight2(QStringLiteral("Zoe"));
    fx.m().setIsDoublesMatch(true);
    // The counts deliberately disagree with the records, where one match has a winner. A quick
    // start keeps those records, so a recount would give 1–0; the 0–0 expected later shows that
    // the counts themselves were reset.
    fx.m().setMatchesWonLeft(3);
    fx.m().setMatchesWonRight(2);
    fx.m().setLastFinishedMatch(FinishedMatchSummary {});
    fx.m().setYellowCardsLeft(1);
    fx.f().setCurrentMatchIndex(4);
    fx.f().swapSides();
    // The list is a copy, so the changed first record takes effect only when the whole list is
    // handed back through setMatchRecords.
    QList<MatchRecord> records = fx.f().matchRecords();
    records[0].abcSets = {11, 11, 11};
    records[0].xyzSets = {5, 7, 9};
    records[0].winner = MatchRecord::abcWinner;
    fx.f().setMatchRecords(records);
    fx.f().setPendingMatchToInsert(
        PanelFlow::LetterPair {QStringLiteral("C"), QStringLiteral("Y")});
    fx.f().setIsButtonEnabled(false);
    // Simple is what a team start ends with anyway, so it is the quick match row, expecting Full,
    // that shows the scoreboard being switched.
    fx.f().setSelectedScoreboard(PanelFlow::ScoreboardType::Simple);
    fx.engine().apply(ScoreAction::startMatch(L));
    fx.points(L, 3);
}

// The size check matters twice: all_of is true for an empty list, and an encounter with a decider
// appended has seven records. Letters are not looked at, so a list with another order of pairings
// still counts as fresh.
bool recordsAreFresh(const QList<MatchRecord> &records)
{
    if (records.size() != 6)
        return false;
    return std::all_of(records.begin(), records.end(), [](const MatchRecord &record) {
        return !record.winner && record.abcSets.isEmpty() && record.xyzSets.isEmpty();
    });
}

} // namespace

// Lets addColumn and QFETCH carry the enums. The macro specialises a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Progress)
Q_DECLARE_METATYPE(PanelFlow::AppMode)

class TestPanelFlowStart final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row as well as each test function, so files written by
    // one row cannot be restored by the next row's fixture.
    void init() { clearStoredFiles(); }

    // What a start clears and keeps, per mode.
    void startModeResetsForTheMode_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("quick match") << Mode::QuickMatch;
        QTest::newRow("team encounter") << Mode::TeamMatch;
    }

    void startModeResetsForTheMode()
    {
        QFETCH(Mode, mode);
        // Declared before the fixture so that it is destroyed after it: the settings file has to
        // outlive the objects that write to it.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fillEverything(fx);
        // Created after fillEverything, so it counts the signals of the start alone. The count of
        // 1 expected below means the panel opens once, without closing and reopening on the way.
        QSignalSpy shown(&fx.f(), &PanelFlow::showControlPanelChanged);

        fx.f().startMode(mode);

        const bool team = mode == Mode::TeamMatch;
        QCOMPARE(fx.f().appMode(), mode);
        QCOMPARE(fx.m().isTeamEncounter(), team);
        QVERIFY(fx.f().showControlPanel());
        QCOMPARE(shown.count(), 1);

        // Both modes: names, counts, doubles, cards, sides and the engine start afresh.
        QCOMPARE(fx.m().nameLeft(), QString());
        QCOMPARE(fx.m().nameRight(), QString());
        QCOMPARE(fx.m().doublesNameLeft1(), QString());
        QCOMPARE(fx.m().doublesNameRight2(), QString());
        QVERIFY(!fx.m().isDoublesMatch());
        // A second UserDefaults object reads the file anew. The check therefore needs an explicit
        // false on disk; a reset held just in the model's memory would not pass.
        QCOMPARE(UserDefaults(settings.path() + QStringLiteral("/settings.json"))
                     .value(QStringLiteral("isDoublesMatch")),
                 QJsonValue(false));
        QCOMPARE(fx.m().matchesWonLeft(), 0);
        QCOMPARE(fx.m().matchesWonRight(), 0);
        QCOMPARE(fx.m().lastFinishedMatch(), std::nullopt);
        QCOMPARE(fx.m().yellowCardsLeft(), 0);
        QVERIFY(!fx.f().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Standard);
        QCOMPARE(fx.engine().state(), ScoreSessionState {});
        QCOMPARE(storedSession(), ScoreSessionState {});

        // A quick match keeps the encounter's teams and lineups; an encounter starts empty,
        // with no result of the last one left behind.
        const QStringList empty3 {QString(), QString(), QString()};
        QCOMPARE(fx.f().leftPlayerNames(), team ? empty3 : QStringList({"Ana", "Bea", "Carla"}));
        QCOMPARE(fx.m().teamNameRight(), team ? QString() : QStringLiteral("Club Sur"));
        QCOMPARE(fx.f().currentMatchIndex(), team ? 0 : 4);
        QCOMPARE(recordsAreFresh(fx.f().matchRecords()), team);
        // recordsAreFresh is also false for a list of the wrong length, so this confirms that the
        // played result itself was kept.
        if (!team)
            QVERIFY(fx.f().matchRecords().first().winner);
        QCOMPARE(fx.f().selectedScoreboard(),
                 team ? PanelFlow::ScoreboardType::Simple : PanelFlow::ScoreboardType::Full);
        if (team) {
            QVERIFY(fx.f().isButtonEnabled());
            QCOMPARE(fx.f().pendingMatchToInsert(), std::nullopt);
        }

        // The snapshot holds the state just set up.
        const std::optional<EncounterSnapshot> snapshot = storedSnapshot();
        QVERIFY(snapshot);
        // The save has to come after the reset. A snapshot taken earlier would hold the old mode
        // or lineup, and resuming would bring them back.
        QCOMPARE(snapshot->state.appModeRawValue, PanelFlow::rawValue(mode));
        QCOMPARE(snapshot->state.leftPlayerNames, fx.f().leftPlayerNames());
        QCOMPARE(snapshot->state.teamNameLeft, fx.m().teamNameLeft());
        QVERIFY(snapshot->matchRecords);
        QCOMPARE(recordsAreFresh(*snapshot->matchRecords), team);
    }

    // The home screen's starts: at once without progress, else only after the confirmation.
    void startPaths_data()
    {
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("confirm");

        // No question opens in this row, yet confirm has to be true: false would take the test
        // into the cancelled branch, which expects the panel to stay closed.
        QTest::newRow("nothing played: quick at once")
            << Progress::None << Mode::QuickMatch << true;
        QTest::newRow("nothing played: team at once") << Progress::None << Mode::TeamMatch << true;
        QTest::newRow("a point, quick, cancelled") << Progress::Point << Mode::QuickMatch << false;
        QTest::newRow("a point, team, confirmed") << Progress::Point << Mode::TeamMatch << true;
        QTest::newRow("a pending set, team, cancelled")
            << Progress::PendingSet << Mode::TeamMatch << false;
        QTest::newRow("a pending set, quick, confirmed")
            << Progress::PendingSet << Mode::QuickMatch << true;
        QTest::newRow("only a name, quick, cancelled")
            << Progress::NameOnly << Mode::QuickMatch << false;
        QTest::newRow("only a name, quick, confirmed")
            << Progress::NameOnly << Mode::QuickMatch << true;
    }

    void startPaths()
    {
        QFETCH(Progress, progress);
        QFETCH(Mode, mode);
        QFETCH(bool, confirm);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        makeProgress(fx, progress);
        // Brings the snapshot file up to date before its bytes are copied, so a difference found
        // later comes from the start or its cancellation.
        fx.f().saveEncounterState();
        // The values differ from a freshly reset engine, which plays to 11. Doubles, 21 points and
        // best of 3 can each be recognised again at the end.
        const QuickMatchConfiguration format {true, 21, 3};

        const ScoreSessionState sessionBefore = fx.engine().state();
        const QByteArray sessionFile = fileBytes(DataFolder::sessionFileURL());
        const QByteArray snapshotFile = fileBytes(PanelFlow::savedEncounterFileURL());
        const QStringList lineupBefore = fx.f().leftPlayerNames();

        if (mode == Mode::QuickMatch)
            fx.f().startQuickMatchFromHome(format);
        else
            fx.f().requestStart(mode);

        // The lineups were filled in for each row, and the row with no progress still starts at
        // once. Names in the encounter's lineup are therefore not progress; what the engine's
        // current match holds is.
        const bool asks = progress != Progress::None;
        QCOMPARE(fx.f().showDiscardSavedSessionAlert(), asks);
        if (asks) {
            // Nothing has changed while the question is open, whatever the clock does.
            fx.advance(0ms);
            QCOMPARE(fx.f().pendingStartMode(), mode);
            QCOMPARE(fx.engine().state(), sessionBefore);
            QVERIFY(!fx.f().showControlPanel());
            if (confirm)
                fx.f().confirmDiscardSavedSession();
            else
                fx.f().cancelDiscardSavedSession();
            QVERIFY(!fx.f().showDiscardSavedSessionAlert());
            // Both answers have to empty both parked values. A leftover would let a later
            // confirmation start something that was not asked for.
            QCOMPARE(fx.f().pendingStartMode(), std::nullopt);
            QCOMPARE(fx.f().pendingQuickMatchConfiguration(), std::nullopt);
        }

        if (!confirm) {
            // Lets queued work run before comparing, so a start or a save that was merely
            // postponed would show up here.
            fx.advance(0ms);
            QCOMPARE(fx.engine().state(), sessionBefore);
            QCOMPARE(fileBytes(DataFolder::sessionFileURL()), sessionFile);
            QCOMPARE(fileBytes(PanelFlow::savedEncounterFileURL()), snapshotFile);
            QCOMPARE(fx.f().leftPlayerNames(), lineupBefore);
            QVERIFY(!fx.f().showControlPanel());
            return;
        }

        QVERIFY(fx.f().showControlPanel());
        QCOMPARE(fx.f().appMode(), mode);
        if (mode == Mode::TeamMatch) {
            QCOMPARE(fx.engine().state(), ScoreSessionState {});
            QCOMPARE(fx.f().leftPlayerNames(), QStringList({QString(), QString(), QString()}));
            return;
        }
        // The chosen format reaches the quick match on the next turn, in the engine, its file
        // and the model alike.
        QCOMPARE(fx.engine().state().pointsToWinSet, 11);
        // Until this turn the engine has the 11 points of its reset; the queued format then makes
        // it 21. In the opposite order the reset would wipe out the chosen format.
        fx.advance(0ms);
        QCOMPARE(fx.engine().state().mode, ScoreSessionMode::Simple);
        QCOMPARE(fx.engine().state().pointsToWinSet, 21);
        QCOMPARE(fx.engine().state().matchFormat, ScoreMatchFormat::BestOf3);
        QCOMPARE(storedSession()->pointsToWinSet, 21);
        QCOMPARE(storedSession()->matchFormat, ScoreMatchFormat::BestOf3);
        QVERIFY(fx.m().isDoublesMatch());
        QCOMPARE(fx.m().matchFormat(), MatchFormat::BestOf3);
        QCOMPARE(fx.f().leftPlayerNames(), lineupBefore);
    }

    void confirmWithoutAParkedStartOnlyCloses()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        makeProgress(fx, Progress::Point);
        const ScoreSessionState before = fx.engine().state();
        // Opens the question through its setter, so no mode is parked behind it. Confirming must
        // not take that for permission to discard the running 1–0 match.
        fx.f().setShowDiscardSavedSessionAlert(true);

        fx.f().confirmDiscardSavedSession();

        QVERIFY(!fx.f().showDiscardSavedSessionAlert());
        QCOMPARE(fx.engine().state(), before);
        QVERIFY(!fx.f().showControlPanel());
    }

    // Points and best-of as the set-up may hand them, out-of-range values included.
    void quickMatchConfiguration_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("bestOf");
        QTest::addColumn<int>("expectedPoints");
        QTest::addColumn<ScoreMatchFormat>("expectedFormat");

        QTest::newRow("21, best of 3") << 21 << 3 << 21 << ScoreMatchFormat::BestOf3;
        QTest::newRow("7, best of 1") << 7 << 1 << 7 << ScoreMatchFormat::BestOf1;
        QTest::newRow("15, best of 7") << 15 << 7 << 15 << ScoreMatchFormat::BestOf7;
        // A length that is not accepted leaves the engine's value alone, here 11. Best-of has a
        // fixed fallback instead: 4 and 0 both become best of 5, whatever lies nearest.
        QTest::newRow("9 points keep the engine's") << 9 << 5 << 11 << ScoreMatchFormat::BestOf5;
        QTest::newRow("best of 4 is best of 5") << 11 << 4 << 11 << ScoreMatchFormat::BestOf5;
        QTest::newRow("best of 0 is best of 5") << 7 << 0 << 7 << ScoreMatchFormat::BestOf5;
    }

    void quickMatchConfiguration()
    {
        QFETCH(int, points);
        QFETCH(int, bestOf);
        QFETCH(int, expectedPoints);
        QFETCH(ScoreMatchFormat, expectedFormat);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // Puts the engine in the other mode first, so that Simple below is a change made by the
        // call. Unlike the start from home, this direct call takes effect at once, in the session
        // file too, with no clock advance.
        fx.engine().apply(ScoreAction::setMode(ScoreSessionMode::Team));

        fx.f().applyQuickMatchConfiguration(false, points, bestOf);

        QCOMPARE(fx.engine().state().mode, ScoreSessionMode::Simple);
        QCOMPARE(fx.engine().state().pointsToWinSet, expectedPoints);
        QCOMPARE(fx.engine().state().matchFormat, expectedFormat);
        QCOMPARE(storedSession(), fx.engine().state());
        QCOMPARE(toScoreMatchFormat(fx.m().matchFormat()), expectedFormat);
        // There are seven blank set boxes whatever the format, even for best of 1.
        QCOMPARE(fx.m().setsLeft(), QStringList(7, QString()));
    }

    // "Seguir donde lo dejé": the snapshot's panel state comes back over the engine's session
    // as it was, or the panel opens unchanged when there is no snapshot.
    void resumeSavedSession_data()
    {
        QTest::addColumn<bool>("withSnapshot");
        QTest::newRow("with a snapshot") << true;
        QTest::newRow("without one") << false;
    }

    void resumeSavedSession()
    {
        QFETCH(bool, withSnapshot);
        {
            QTemporaryDir settings;
            Fixture earlier(settings.path());
            earlier.f().handleMainAppear();
            earlier.fillEncounter();
            earlier.f().setCurrentMatchIndex(2);
            earlier.engine().apply(ScoreAction::startMatch(L));
            earlier.points(L, 4);
        }
        // Removes the snapshot alone. The session file stays, so the engine still comes back with
        // 4 points and just the panel's part is missing.
        if (!withSnapshot)
            QFile::remove(PanelFlow::savedEncounterFileURL());

        QTemporaryDir settings;
        Fixture fx(settings.path());
        // The engine has loaded the stored session by the time the fixture exists.
        // handleMainAppear is left out on purpose: resumeSavedSession has to restore the snapshot
        // by itself.
        const ScoreSessionState restored = fx.engine().state();
        const QString teamNameBefore = fx.m().teamNameLeft();
        QCOMPARE(restored.currentMatch.pointsLeft, 4);
        fx.f().resumeSavedSession();

        QVERIFY(fx.f().showControlPanel());
        QCOMPARE(fx.engine().state(), restored);
        QCOMPARE(fx.f().currentMatchIndex(), withSnapshot ? 2 : 0);
        QCOMPARE(fx.m().teamNameLeft(),
                 withSnapshot ? QStringLiteral("Club Norte") : teamNameBefore);
        QCOMPARE(fx.f().leftPlayerNames().first(),
                 withSnapshot ? QStringLiteral("Ana") : QString());
    }

    void openControlPanelResetsNothing()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().startMode(Mode::QuickMatch);
        fx.f().setControlPanelShown(false);
        fx.m().setNameLeft(QStringLiteral("Ana"));
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.points(L, 2);

        fx.f().openControlPanel();

        // Opening leaves names and points alone but does switch the mode: the quick match started
        // above is shown as a team match, and the model's flag follows.
        QCOMPARE(fx.f().appMode(), Mode::TeamMatch);
        QVERIFY(fx.f().showControlPanel());
        QCOMPARE(fx.match().pointsLeft, 2);
        QVERIFY(fx.m().isTeamEncounter());
    }
};

VELMORA_TEST_MAIN(TestPanelFlowStart)
#include "tst_panelflowstart.moc"
