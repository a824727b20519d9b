#include "FlowFixture.h"

#include "IsolatedHome.h"
#include "JsonChecks.h"
#include "LegalScore.h"

#include <QJsonArray>

#include <memory>

using namespace flowtest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;
using Mode = PanelFlow::AppMode;

// Runs the work queued for the next turn of the event loop, as the server's deferred commands.
void nextTurn()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int64_t pointsOf(const ScoreSingleMatchState &match, ScoreSide side)
{
    return side == L ? match.pointsLeft : match.pointsRight;
}

int64_t setsOf(const ScoreSingleMatchState &match, ScoreSide side)
{
    return side == L ? match.setsLeft : match.setsRight;
}

// The table plays thousands of points, each written at once as the program does. What it checks
// is what the files and the displays say, not that the disk keeps them through a power cut: the
// flush to the disk is left out.
class DiskWithoutFlush final : public AtomicFile::SystemCalls
{
public:
    DiskWithoutFlush()
        : m_previous(AtomicFile::setSystemCalls(this))
    { }
    ~DiskWithoutFlush() override { AtomicFile::setSystemCalls(m_previous); }
    DiskWithoutFlush(const DiskWithoutFlush &) = delete;
    DiskWithoutFlush &operator=(const DiskWithoutFlush &) = delete;

    int fdatasync(int) override { return 0; }

private:
    AtomicFile::SystemCalls *m_previous;
};

// --- A point taken back while a set waits ----------------------------------------------------

// The won set waiting for its confirmation.
enum class Situation {
    // Quick match, first set won 11–0 by the left side.
    QuickFirstSet,
    // Quick match, the right side's third set won 11–9: it wins the match.
    QuickMatchEnd,
    // Encounter's first match, first set won 11–5 by the left side.
    TeamFirstSet,
    // Encounter's first match, the right side's third set won 13–11: it wins the match.
    TeamMatchEnd,
};

// Where the points come from. Phones, button panels and keys name the sides as the panel shows
// them; "swapped" rows show them exchanged.
enum class Way { Panel, Phone, PhoneSwapped, Keys, KeysSwapped };

// The referee's correction, always before the set is confirmed.
enum class Minus { Winner, Other, WinnerTwice };

// What follows the correction: the set-end question answered (the panel's "Continuar" or
// "Confirmar partido", a phone's acknowledgement), "Cancelar", or a point for the set's winner.
enum class Then { Confirm, Cancel, WinnerPoint };

struct PendingSet
{
    ScoreSide winner;
    int64_t winnerPoints;
    int64_t loserPoints;
    bool decidesMatch;
};

PendingSet pendingSetOf(Situation situation)
{
    switch (situation) {
    case Situation::QuickFirstSet:
        return {L, 11, 0, false};
    case Situation::QuickMatchEnd:
        return {R, 11, 9, true};
    case Situation::TeamFirstSet:
        return {L, 11, 5, false};
    case Situation::TeamMatchEnd:
        return {R, 13, 11, true};
    }
    return {};
}

// Plays the points of a set up to the won set: a set won at deuce goes point for point to the
// loser's score first.
void playSetTo(Fixture &fx, const PendingSet &set)
{
    const ScoreSide loser = otherSide(set.winner);
    if (set.winnerPoints == 11) {
        fx.points(loser, int(set.loserPoints));
        fx.points(set.winner, 11);
        return;
    }
    for (int64_t i = 0; i < set.loserPoints; ++i) {
        fx.points(L, 1);
        fx.points(R, 1);
    }
    fx.points(set.winner, 2);
}

// The first match of an encounter after its warm-up, or a quick match Ana–Bea, as the panel
// starts them; the left side serves.
void startMatch(Fixture &fx, bool team)
{
    fx.f().handleMainAppear();
    if (team) {
        fx.f().startMode(Mode::TeamMatch);
        fx.fillEncounter();
        fx.warmUpAndStart();
    } else {
        fx.f().startMode(Mode::QuickMatch);
        fx.m().setNameLeft(QStringLiteral("Ana"));
        fx.m().setNameRight(QStringLiteral("Bea"));
        QVERIFY(fx.f().activateControl(MatchControl::Kind::QuickStart));
    }
}

void enter(Fixture &fx, Situation situation)
{
    const bool team = situation == Situation::TeamFirstSet || situation == Situation::TeamMatchEnd;
    startMatch(fx, team);
    const PendingSet set = pendingSetOf(situation);
    if (set.decidesMatch) {
        // Two sets to the same side first; the ends change after each and are back as they
        // started.
        for (int i = 0; i < 2; ++i) {
            fx.winSet(set.winner, 0);
            fx.f().confirmSetFinished();
            if (team)
                fx.advance(60s);
        }
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QVERIFY(!fx.f().isSwapped());
    }
    playSetTo(fx, set);
    QVERIFY(fx.match().pendingSetResult);
}

bool isSwappedWay(Way way)
{
    return way == Way::PhoneSwapped || way == Way::KeysSwapped;
}

void point(Fixture &fx, Way way, ScoreSide side, bool add)
{
    const ScoreSide shown = isSwappedWay(way) ? otherSide(side) : side;
    const bool left = shown == L;
    switch (way) {
    case Way::Panel:
        if (add)
            fx.f().addPointFromPanel(side);
        else
            fx.f().subtractPointFromPanel(side);
        return;
    case Way::Phone:
    case Way::PhoneSwapped:
        fx.f().dispatchRemoteCommand(
            (add ? QStringLiteral("addPoint") : QStringLiteral("subtractPoint"))
            + (left ? QStringLiteral("Left") : QStringLiteral("Right")));
        nextTurn();
        return;
    case Way::Keys:
    case Way::KeysSwapped:
        // The exact names the global keys post, the lower-case "s" of the right one included.
        QVERIFY(fx.f().handleCommandNotification(
            add ? (left ? QStringLiteral("AddPointLeftShortcut")
                        : QStringLiteral("AddPointRightShortcut"))
                : (left ? QStringLiteral("SubtractPointLeftShortcut")
                        : QStringLiteral("subtractPointRightShortcut"))));
        return;
    }
}

void confirm(Fixture &fx, Way way)
{
    if (way == Way::Phone || way == Way::PhoneSwapped) {
        fx.f().dispatchRemoteCommand(QStringLiteral("ackSetFinished"));
        nextTurn();
    } else {
        fx.f().confirmSetFinished();
    }
}

// Where the match stands after a step: the winner's points counted from the set's final score,
// whether the won set still waits, and whether it went into the record.
struct Expected
{
    int64_t winnerPointsDelta;
    bool pending;
    bool recorded = false;
};

// The score, the recorded sets, the sets after the waiting one, the question on the panel and on
// the phones, and the overlay's "/state" all tell the same match.
void checkAgreement(Fixture &fx, const PendingSet &set, const QList<ScoreSetScore> &historyBefore,
                    const Expected &expected)
{
    const ScoreSingleMatchState &match = fx.match();
    const ScoreSide loser = otherSide(set.winner);
    const bool nextSet = expected.recorded && !set.decidesMatch;
    QCOMPARE(pointsOf(match, set.winner),
             nextSet ? 0 : set.winnerPoints + expected.winnerPointsDelta);
    QCOMPARE(pointsOf(match, loser), nextSet ? 0 : set.loserPoints);

    QCOMPARE(match.pendingSetResult.has_value(), expected.pending);
    if (expected.pending) {
        QCOMPARE(match.pendingSetResult->winner, set.winner);
        QCOMPARE(match.pendingSetResult->finalScore,
                 (ScoreSetScore {match.pointsLeft, match.pointsRight}));
    }
    const ScoreSetScore finalScore = set.winner == L
        ? ScoreSetScore {set.winnerPoints, set.loserPoints}
        : ScoreSetScore {set.loserPoints, set.winnerPoints};
    QList<ScoreSetScore> history = historyBefore;
    if (expected.recorded)
        history.append(finalScore);
    QCOMPARE(match.setHistory, history);
    const int64_t winnerSetsBefore = historyBefore.size();
    QCOMPARE(setsOf(match, set.winner), winnerSetsBefore + (expected.recorded ? 1 : 0));
    QCOMPARE(setsOf(match, loser), int64_t(0));
    QCOMPARE(match.winner.has_value(), expected.recorded && set.decidesMatch);

    // The panel's question is open exactly while the set waits, under its right title.
    QCOMPARE(fx.f().showSetFinishedAlert(), expected.pending);
    QCOMPARE(fx.f().pendingSetIsMatchFinish(), expected.pending && set.decidesMatch);
    if (expected.pending) {
        QCOMPARE(fx.f().setFinishedAlertTitle(),
                 set.decidesMatch ? QStringLiteral("Fin de partido")
                                  : QStringLiteral("Fin de set"));
    }

    // The overlay shows a waiting set as played: its score is the score on show.
    QJsonArray shownHistory;
    for (const ScoreSetScore &played : history)
        shownHistory.append(QJsonArray {qint64(played.left), qint64(played.right)});
    if (expected.pending)
        shownHistory.append(QJsonArray {qint64(match.pointsLeft), qint64(match.pointsRight)});
    const int64_t waiting = expected.pending ? 1 : 0;
    const int64_t setsAfterWinner = setsOf(match, set.winner) + waiting;
    QVERIFY(hasMembers(
        parsedObject(fx.f().overlayStateJSON()),
        {{QStringLiteral("scoreLeft"), qint64(match.pointsLeft)},
         {QStringLiteral("scoreRight"), qint64(match.pointsRight)},
         {QStringLiteral("setHistory"), shownHistory},
         {QStringLiteral("setsAfterLeft"), qint64(set.winner == L ? setsAfterWinner : 0)},
         {QStringLiteral("setsAfterRight"), qint64(set.winner == R ? setsAfterWinner : 0)},
         {QStringLiteral("matchFinished"), expected.recorded && set.decidesMatch}}));
    // The phones ask about a set that does not end the match.
    QVERIFY(hasMembers(parsedObject(fx.f().remoteStateJSON()),
                       {{QStringLiteral("setFinished"), expected.pending && !set.decidesMatch}}));
}

// The outcome of each correction and of what follows it, counted from the won set's final score.
struct Course
{
    Expected afterFirstMinus;
    std::optional<Expected> afterSecondMinus;
    Expected afterThen;
};

Course courseOf(Minus minus, Then then)
{
    const Expected reopened {-1, false};
    const Expected waits {0, true};
    switch (minus) {
    case Minus::Winner:
        // The winning point is taken back once; play goes on from there.
        switch (then) {
        case Then::Confirm:
        case Then::Cancel:
            return {reopened, std::nullopt, reopened};
        case Then::WinnerPoint:
            return {reopened, std::nullopt, waits};
        }
        break;
    case Minus::Other:
        // Changes nothing: the set still waits with its final score.
        switch (then) {
        case Then::Confirm:
            return {waits, std::nullopt, {0, false, true}};
        case Then::Cancel:
            return {waits, std::nullopt, reopened};
        case Then::WinnerPoint:
            return {waits, std::nullopt, waits};
        }
        break;
    case Minus::WinnerTwice: {
        // The second -1 is an ordinary one in the reopened set.
        const Expected twice {-2, false};
        switch (then) {
        case Then::Confirm:
        case Then::Cancel:
            return {reopened, twice, twice};
        case Then::WinnerPoint:
            return {reopened, twice, {-1, false}};
        }
        break;
    }
    }
    return {};
}

// --- "Resetear Sets" from the panel and from a phone -----------------------------------------

enum class ResetMoment {
    // A quick match won 3–0 by the left side, its end options on show.
    QuickWon,
    // The first encounter match won 3–0 by the left team, counted and recorded.
    TeamWon,
    // A quick match in its second set, the ends changed after the first.
    QuickSecondSet,
    // The first encounter match's first set confirmed, its set break and change of ends waiting.
    TeamSetBreak,
    // A quick match with its first set waiting for confirmation.
    QuickPendingSet,
};

void enterReset(Fixture &fx, ResetMoment moment)
{
    const bool team = moment == ResetMoment::TeamWon || moment == ResetMoment::TeamSetBreak;
    startMatch(fx, team);
    switch (moment) {
    case ResetMoment::QuickWon:
        for (int set = 0; set < 3; ++set) {
            fx.winSet(L, 4);
            fx.f().confirmSetFinished();
        }
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        QVERIFY(fx.f().showQuickMatchEndOptions());
        break;
    case ResetMoment::TeamWon:
        fx.playTeamMatch(L);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        break;
    case ResetMoment::QuickSecondSet:
        fx.winSet(L, 4);
        fx.f().confirmSetFinished();
        fx.points(R, 3);
        QVERIFY(fx.f().isSwapped());
        break;
    case ResetMoment::TeamSetBreak:
        fx.winSet(L, 4);
        fx.f().confirmSetFinished();
        QVERIFY(fx.f().sidesAtNextSetStart());
        QCOMPARE(fx.m().setBreakSecondsRemaining(), PanelFlow::setBreakSeconds);
        break;
    case ResetMoment::QuickPendingSet:
        fx.winSet(L, 4);
        QVERIFY(fx.f().showSetFinishedAlert());
        break;
    }
}

// Everything a reset of the sets may touch: the whole session, the flow's own flags, what the
// model shows, and the encounter's records.
QStringList resetFields(Fixture &fx)
{
    const PanelFlow &f = fx.f();
    const ScoreboardModel &m = fx.m();
    const auto yesNo
        = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    const auto sides = f.sidesAtNextSetStart();
    QStringList parts {
        QStringLiteral("session=") + QString::fromUtf8(fx.engine().state().toJsonBytes()),
        QStringLiteral("handledFinish=") + yesNo(f.hasHandledCurrentMatchFinish()),
        QStringLiteral("handledSets=") + QString::number(f.handledSetCount()),
        QStringLiteral("setQuestion=") + yesNo(f.showSetFinishedAlert()),
        QStringLiteral("matchQuestion=") + yesNo(f.pendingSetIsMatchFinish()),
        QStringLiteral("nextSetSides=")
            + (sides ? QString::number(sides->setCount) + u'/' + yesNo(sides->swapped)
                     : QStringLiteral("none")),
        QStringLiteral("swapped=") + yesNo(f.isSwapped()),
        QStringLiteral("endOptions=") + yesNo(f.showQuickMatchEndOptions()),
        QStringLiteral("dismissed=") + yesNo(f.matchFinishPopupDismissed()),
        QStringLiteral("buttons=") + yesNo(f.isButtonEnabled()),
        QStringLiteral("matches=") + QString::number(m.matchesWonLeft()) + u'-'
            + QString::number(m.matchesWonRight()),
        QStringLiteral("slots=") + m.setsLeft().join(u',') + u'|' + m.setsRight().join(u','),
        QStringLiteral("interlude=") + rawValue(m.intermedioMode()),
        QStringLiteral("break=") + QString::number(m.setBreakSecondsRemaining()),
        QStringLiteral("lastMatch=") + yesNo(m.lastFinishedMatch().has_value()),
        QStringLiteral("records=") + recordsText(f.matchRecords()),
    };
    return parts;
}

// The restarted match played again and won 3–0 by the right side, each set confirmed on the
// panel; the set breaks of an encounter run out on the clock.
void replayWonByTheRight(Fixture &fx)
{
    fx.advance(60s);
    for (int set = 0; set < 3; ++set) {
        fx.winSet(R, 2);
        fx.f().confirmSetFinished();
        fx.advance(60s);
    }
    QCOMPARE(fx.match().winner, R);
}

struct ResetOutcome
{
    QStringList afterReset;
    QStringList afterReplay;
};

ResetOutcome resetSetsBy(const QString &settingsFolder, ResetMoment moment, bool fromAPhone)
{
    clearStoredFiles();
    Fixture fx(settingsFolder);
    enterReset(fx, moment);
    if (QTest::currentTestFailed())
        return {};
    if (fromAPhone) {
        fx.f().dispatchRemoteCommand(QStringLiteral("resetSets"));
        nextTurn();
    } else {
        fx.f().askResetSets();
        fx.f().confirmResetSets();
    }
    ResetOutcome outcome;
    outcome.afterReset = resetFields(fx);
    replayWonByTheRight(fx);
    outcome.afterReplay = resetFields(fx);
    return outcome;
}

// --- A point of the trailing side taken back at deuce ----------------------------------------

// A set level at deuce, then a point for the leader: the engine's left leads 11–10 or 12–11, the
// right 10–11; in an encounter the first match's first set runs on to 14–13.
struct DeuceScore
{
    bool team;
    int left;
    int right;
};

// The score the set shows, how each display reads it, and the question on the panel and the
// phones: a won score is never in play, a waiting set is asked about everywhere.
void checkNoWonScoreInPlay(Fixture &fx)
{
    const QString illegal = illegalScore(fx.engine().state());
    QVERIFY2(illegal.isEmpty(), qPrintable(illegal));
    const ScoreSingleMatchState &match = fx.match();
    const bool waiting = match.pendingSetResult.has_value();
    QCOMPARE(fx.f().showSetFinishedAlert(), waiting);
    QVERIFY(hasMembers(parsedObject(fx.f().overlayStateJSON()),
                       {{QStringLiteral("scoreLeft"), qint64(match.pointsLeft)},
                        {QStringLiteral("scoreRight"), qint64(match.pointsRight)}}));
    QVERIFY(hasMembers(parsedObject(fx.f().remoteStateJSON()),
                       {{QStringLiteral("setFinished"), waiting}}));
}

} // namespace

Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Minus)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(ResetMoment)
Q_DECLARE_METATYPE(DeuceScore)

class TestPanelFlowCorrections final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_disk = std::make_unique<DiskWithoutFlush>(); }
    void cleanupTestCase() { m_disk.reset(); }
    void init() { clearStoredFiles(); }

    // A referee's -1 while a won set waits for its confirmation, from every way a point comes
    // in, then the question answered either way or play going on.
    void pointTakenBackWhileASetWaits_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<Way>("way");
        QTest::addColumn<Minus>("minus");
        QTest::addColumn<Then>("then");

        const QList<std::pair<Situation, const char *>> situations {
            {Situation::QuickFirstSet, "quick 11-0"},
            {Situation::QuickMatchEnd, "quick match end 9-11"},
            {Situation::TeamFirstSet, "encounter 11-5"},
            {Situation::TeamMatchEnd, "encounter match end 11-13"},
        };
        const QList<std::pair<Way, const char *>> ways {
            {Way::Panel, "panel"},
            {Way::Phone, "phone"},
            {Way::PhoneSwapped, "phone swapped"},
            {Way::Keys, "keys"},
            {Way::KeysSwapped, "keys swapped"},
        };
        const QList<std::pair<Minus, const char *>> minuses {
            {Minus::Winner, "-1 winner"},
            {Minus::Other, "-1 other"},
            {Minus::WinnerTwice, "-1 winner twice"},
        };
        const QList<std::pair<Then, const char *>> thens {
            {Then::Confirm, "confirm"},
            {Then::Cancel, "cancel"},
            {Then::WinnerPoint, "+1 winner"},
        };
        for (const auto &[situation, situationName] : situations) {
            for (const auto &[way, wayName] : ways) {
                for (const auto &[minus, minusName] : minuses) {
                    for (const auto &[then, thenName] : thens) {
                        QTest::addRow("%s, %s: %s, then %s", situationName, wayName, minusName,
                                      thenName)
                            << situation << way << minus << then;
                    }
                }
            }
        }
    }

    void pointTakenBackWhileASetWaits()
    {
        QFETCH(Situation, situation);
        QFETCH(Way, way);
        QFETCH(Minus, minus);
        QFETCH(Then, then);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, situation);
        if (QTest::currentTestFailed())
            return;
        fx.f().setIsSwapped(isSwappedWay(way));

        const PendingSet set = pendingSetOf(situation);
        const QList<ScoreSetScore> history = fx.match().setHistory;
        const Course course = courseOf(minus, then);
        checkAgreement(fx, set, history, {0, true});
        if (QTest::currentTestFailed())
            return;

        const ScoreSessionState waiting = fx.engine().state();
        point(fx, way, minus == Minus::Other ? otherSide(set.winner) : set.winner, false);
        checkAgreement(fx, set, history, course.afterFirstMinus);
        if (QTest::currentTestFailed())
            return;
        if (minus == Minus::Other)
            QCOMPARE(fx.engine().state(), waiting);
        if (course.afterSecondMinus) {
            point(fx, way, set.winner, false);
            checkAgreement(fx, set, history, *course.afterSecondMinus);
            if (QTest::currentTestFailed())
                return;
        }

        switch (then) {
        case Then::Confirm:
            confirm(fx, way);
            break;
        case Then::Cancel:
            fx.f().cancelSetFinished();
            break;
        case Then::WinnerPoint:
            point(fx, way, set.winner, true);
            break;
        }
        checkAgreement(fx, set, history, course.afterThen);
    }

    // A -1 for the trailing side at deuce leaves a score that has won the set: the set ends
    // there, from every way a point comes in, and only a legal set is ever recorded.
    void trailingPointTakenBackAtDeuce_data()
    {
        QTest::addColumn<DeuceScore>("score");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("then");

        const QList<std::pair<DeuceScore, const char *>> scores {
            {{false, 11, 10}, "quick 11-10"},
            {{false, 12, 11}, "quick 12-11"},
            {{false, 10, 11}, "quick 10-11"},
            {{true, 14, 13}, "encounter 14-13"},
        };
        const QList<std::pair<Way, const char *>> ways {
            {Way::Panel, "panel"},
            {Way::Phone, "phone"},
            {Way::PhoneSwapped, "phone swapped"},
            {Way::KeysSwapped, "keys swapped"},
        };
        const QStringList thens {QStringLiteral("+1 leader"), QStringLiteral("+1 other"),
                                 QStringLiteral("confirm"), QStringLiteral("cancel")};
        for (const auto &[score, scoreName] : scores) {
            for (const auto &[way, wayName] : ways) {
                for (const QString &then : thens) {
                    QTest::addRow("%s, %s: -1 trailing, then %s", scoreName, wayName,
                                  qPrintable(then))
                        << score << way << then;
                }
            }
        }
    }

    void trailingPointTakenBackAtDeuce()
    {
        QFETCH(DeuceScore, score);
        QFETCH(Way, way);
        QFETCH(QString, then);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startMatch(fx, score.team);
        if (QTest::currentTestFailed())
            return;
        fx.f().setIsSwapped(isSwappedWay(way));
        const int level = std::min(score.left, score.right);
        for (int i = 0; i < level; ++i) {
            fx.points(L, 1);
            fx.points(R, 1);
        }
        fx.points(L, score.left - level);
        fx.points(R, score.right - level);
        const ScoreSide leader = score.left > score.right ? L : R;
        checkNoWonScoreInPlay(fx);
        QVERIFY(!fx.match().pendingSetResult);

        point(fx, way, otherSide(leader), false);
        checkNoWonScoreInPlay(fx);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fx.match().pendingSetResult);
        QCOMPARE(fx.match().pendingSetResult->winner, leader);
        QCOMPARE(fx.f().setFinishedAlertTitle(), QStringLiteral("Fin de set"));

        if (then == QLatin1String("+1 leader"))
            point(fx, way, leader, true);
        else if (then == QLatin1String("+1 other"))
            point(fx, way, otherSide(leader), true);
        else if (then == QLatin1String("confirm"))
            confirm(fx, way);
        else
            fx.f().cancelSetFinished();
        checkNoWonScoreInPlay(fx);
        if (QTest::currentTestFailed())
            return;

        // Play on until the set is recorded: it is a legal set, won by the side that led.
        for (int guard = 0; guard < 10 && fx.match().setHistory.isEmpty(); ++guard) {
            if (fx.match().pendingSetResult)
                confirm(fx, way);
            else
                point(fx, way, leader, true);
            checkNoWonScoreInPlay(fx);
        }
        QCOMPARE(fx.match().setHistory.size(), 1);
        QCOMPARE(leader == L ? fx.match().setsLeft : fx.match().setsRight, int64_t(1));
    }

    // A phone's or button panel's "/resetSets" resets what the panel's "Resetear Sets" does, and
    // the match played again is counted and recorded like the first time.
    void resetSetsFromAPhoneAsFromThePanel_data()
    {
        QTest::addColumn<ResetMoment>("moment");
        QTest::newRow("quick match won") << ResetMoment::QuickWon;
        QTest::newRow("encounter match won") << ResetMoment::TeamWon;
        QTest::newRow("quick match, second set") << ResetMoment::QuickSecondSet;
        QTest::newRow("encounter set break") << ResetMoment::TeamSetBreak;
        QTest::newRow("quick match, set waiting") << ResetMoment::QuickPendingSet;
    }

    void resetSetsFromAPhoneAsFromThePanel()
    {
        QFETCH(ResetMoment, moment);
        QTemporaryDir panelSettings;
        const ResetOutcome panel = resetSetsBy(panelSettings.path(), moment, false);
        QTemporaryDir phoneSettings;
        const ResetOutcome phone = resetSetsBy(phoneSettings.path(), moment, true);

        QCOMPARE(phone.afterReset, panel.afterReset);
        QCOMPARE(phone.afterReplay, panel.afterReplay);
        // The replayed match counts, whatever the reset counted before.
        QVERIFY(panel.afterReplay.contains(QStringLiteral("handledFinish=yes")));
        const bool won = moment == ResetMoment::QuickWon || moment == ResetMoment::TeamWon;
        const bool team = moment == ResetMoment::TeamWon || moment == ResetMoment::TeamSetBreak;
        const QString matches = QStringLiteral("matches=%1-1").arg(won && !team ? 1 : 0);
        QVERIFY2(panel.afterReplay.contains(matches), qPrintable(panel.afterReplay.join(u' ')));
    }

private:
    std::unique_ptr<DiskWithoutFlush> m_disk;
};

VELMORA_TEST_MAIN(TestPanelFlowCorrections)
#include "tst_panelflowcorrections.moc"
