/*
 * Drives a panel through the text commands that phones and button panels send, and checks what
 * they change, when they change it, and what must stay as it was. A test builds a Fixture, brings
 * it to one named Situation with enter(), and hands commands to dispatchRemoteCommand(), or to the
 * local HTTP server when two clients are needed. Deferred commands wait in the Qt event queue
 * until nextTurn() delivers them, so a test that looks before and after that call sees both
 * moments. Results are compared through describe(), which flattens the panel, model and match into
 * one line, and through the engine's session where the line is too coarse. The tables of
 * commandCases() serve both the behaviour test and the test that no command name goes untried.
 */
#include "FlowFixture.h"

#include "flow/RemoteCommand.h"
#include "server/LocalCommandServer.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

using namespace flowtest;

namespace {

// The match situations the commands are tried in.
enum class Situation {
    // A team encounter shown for the first time: nothing played.
    Fresh,
    // A quick match Ana–Bea at 3–2, one match won each, a yellow card on the left, a slide,
    // the remotes in normal mode.
    Quick,
    // The same while a set result is being processed.
    QuickProcessing,
    // The quick match with the left side's set at 11–5 awaiting confirmation.
    PendingSet,
    // The quick match with the left side's timeout running.
    TimeoutRunning,
    // The quick match won 3–0 by the left side.
    QuickMatchWon,
    // A quick match chosen, no names typed yet.
    QuickWithoutNames,
    // A team encounter with both lineups, before the first warm-up.
    TeamReady,
    // The first match's warm-up running.
    WarmingUp,
    // The warm-up over, the panel asking who serves first.
    FirstServiceOpen,
    // The first encounter match started with the left side serving, no point played yet, a
    // yellow card on the right.
    TeamMatchStarted,
    // The first set of the first encounter match won, awaiting confirmation.
    TeamPendingSet,
    // The first set of the first encounter match confirmed, the set break running.
    SetBreak,
    // The first encounter match won 3–0 by the left side.
    TeamMatchWon,
    // The first encounter match won, its next match's lineup places emptied, and "Siguiente
    // partido" sent from a phone: the panel asks who serves first with nobody on the scoreboard.
    NextMatchWithoutPlayers,
};

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Boolean arguments convert to 0 or 1, so the flags of describe() read like counts: a red card on
// the left alone gives 1-0.
QString pair(int64_t left, int64_t right)
{
    return QString::number(left) + u'-' + QString::number(right);
}

// What a command can change, in one line, so a table can name the expected change as a piece of
// it.
QString describe(Fixture &fx)
{
    // The three references look at the same fixture, so the line mixes the engine's match, the
    // model behind the scoreboard and the panel's own flags. A disagreement between them shows up,
    // for instance when names= and shown= differ.
    const ScoreSingleMatchState &match = fx.match();
    const ScoreboardModel &m = fx.m();
    PanelFlow &f = fx.f();
    const std::optional<ScoreSide> running = m.timeoutRunningSide();
    // The order of the parts is part of the contract. Expected fragments are searched with
    // contains() and often span neighbours, such as "sets=1-0 state=inProgress", so moving or
    // inserting a part breaks them. A fragment that ends in a number or a name also matches a
    // longer one: "points=1-1" would be found in "points=1-11". Let a fragment run on into the
    // next part where that could mislead.
    QStringList parts {
        QStringLiteral("points=") + pair(match.pointsLeft, match.pointsRight),
        QStringLiteral("sets=") + pair(match.setsLeft, match.setsRight),
        QStringLiteral("state=") + rawValue(match.state),
        QStringLiteral("server=") + rawValue(match.currentServer),
        QStringLiteral("pending=") + yesNo(match.pendingSetResult.has_value()),
        QStringLiteral("names=") + match.leftPlayerName + u'|' + match.rightPlayerName,
        QStringLiteral("shown=") + m.nameLeft() + u'|' + m.nameRight(),
        QStringLiteral("matches=") + pair(m.matchesWonLeft(), m.matchesWonRight()),
        QStringLiteral("yellow=") + pair(m.yellowCardsLeft(), m.yellowCardsRight()),
        QStringLiteral("red=") + pair(m.redCardLeft(), m.redCardRight()),
        QStringLiteral("timeouts=") + pair(m.timeoutLeftActive(), m.timeoutRightActive()),
        QStringLiteral("running=") + (running ? rawValue(*running) : QStringLiteral("none")),
        QStringLiteral("swapped=") + yesNo(f.isSwapped()),
        QStringLiteral("view=") + PanelFlow::rawValue(f.selectedFullViewType()),
        QStringLiteral("mode=") + PanelFlow::rawValue(f.appMode()),
        QStringLiteral("remote=") + PanelFlow::rawValue(f.remoteViewMode()),
        QStringLiteral("interlude=") + rawValue(m.intermedioMode()),
        QStringLiteral("ads=") + yesNo(m.adPanelVisible()),
        QStringLiteral("firstService=") + yesNo(f.showFirstServicePopup()),
        QStringLiteral("dismissed=") + yesNo(f.matchFinishPopupDismissed()),
        QStringLiteral("matchIndex=") + QString::number(f.currentMatchIndex()),
        QStringLiteral("started=") + yesNo(f.quickMatchStarted()),
        QStringLiteral("break=") + QString::number(m.setBreakSecondsRemaining()),
        QStringLiteral("warmUp=") + QString::number(m.warmUpSecondsRemaining()),
    };
    return parts.join(u' ');
}

// Runs the work queued for the next turn of the event loop, and nothing else.
void nextTurn()
{
    // A null receiver means the queued calls of every object in this thread, and the MetaCall
    // filter leaves out timer and socket events. Countdowns therefore do not move here, and a
    // change seen after this call comes from queued work.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Starts the match directly through the engine instead of with the startQuickMatch command, so the
// situations built on it do not depend on a command under test. The engine knows nothing of the
// panel's started flag, which is why it is set separately at the end.
void startQuick(Fixture &fx)
{
    fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
    fx.engine().apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana")));
    fx.engine().apply(ScoreAction::setRightPlayerName(QStringLiteral("Bea")));
    fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
    fx.f().setQuickMatchStarted(true);
}

// Expects a fresh Fixture over cleared stored files. Related situations share one path of steps
// and leave it at different points, so a step added to a path also reaches the situations that
// return further down.
void enter(Fixture &fx, Situation situation)
{
    fx.f().handleMainAppear();
    // No client connects here: the end-to-end test talks to the server.
    fx.f().commandServer().stop();

    switch (situation) {
    case Situation::Fresh:
        return;
    case Situation::QuickWithoutNames:
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        return;
    case Situation::Quick:
    case Situation::QuickProcessing:
    case Situation::PendingSet:
    case Situation::TimeoutRunning:
    case Situation::QuickMatchWon:
        startQuick(fx);
        // The starting score is uneven on purpose of the table: from 3-2 a point for either side
        // gives a different result, 4-2 or 3-3, so a command that scores for the wrong side cannot
        // pass.
        fx.points(ScoreSide::Left, 3);
        fx.points(ScoreSide::Right, 2);
        // One match won each leaves room to subtract on both sides, and the single yellow card
        // makes the next one on the left the second. The slide gives toggleSlides something to
        // show. Changing these values changes the expectations in commandCases().
        fx.m().setMatchesWonLeft(1);
        fx.m().setMatchesWonRight(1);
        fx.m().setYellowCardsLeft(1);
        fx.m().setSlideFiles({QStringLiteral("a.png")});
        // With the remotes already in normal mode, switching to referee is a visible change. The
        // command for normal mode has to be tried elsewhere for the same reason, in Fresh.
        fx.f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
        if (situation == Situation::QuickProcessing)
            fx.f().setIsSetProcessing(true);
        // Eight points on top of the three make 11-2, which ends a set played to 11. The set is
        // not counted yet: the result stays pending until somebody confirms it.
        if (situation == Situation::PendingSet)
            fx.points(ScoreSide::Left, 8);
        if (situation == Situation::TimeoutRunning)
            fx.f().requestTimeout(1);
        // The first pass of the loop only confirms the set that the eight points have just ended.
        // The second and third passes win a set first and then confirm it, so three confirmed sets
        // decide the best of five.
        if (situation == Situation::QuickMatchWon) {
            fx.points(ScoreSide::Left, 8);
            for (int set = 0; set < 3; ++set) {
                if (set > 0)
                    fx.winSet(ScoreSide::Left);
                fx.f().confirmSetFinished();
            }
        }
        return;
    case Situation::TeamReady:
    case Situation::WarmingUp:
    case Situation::FirstServiceOpen:
    case Situation::TeamMatchStarted:
    case Situation::TeamPendingSet:
    case Situation::SetBreak:
    case Situation::TeamMatchWon:
    case Situation::NextMatchWithoutPlayers:
        // The encounter situations follow the course of a match: lineups, warm-up, the question of
        // who serves, play, set end. Each one returns as soon as its own stage is reached.
        fx.fillEncounter();
        if (situation == Situation::TeamReady)
            return;
        fx.f().startWarmUp();
        if (situation == Situation::WarmingUp)
            return;
        // Moves the fixture's time to the end of the warm-up, which is what opens the
        // first-service question. No command is involved, so startWarmedMatch can be tried
        // separately from the running warm-up.
        fx.advance(120s);
        if (situation == Situation::FirstServiceOpen)
            return;
        fx.f().chooseFirstServer(ScoreSide::Left);
        if (situation == Situation::TeamMatchStarted) {
            // The card gives the situation something to lose. At 0-0 a repeated start of the same
            // match would be hard to tell from the first, but one that cleared the cards would
            // turn yellow=0-1 into yellow=0-0.
            fx.f().addYellowCard(ScoreSide::Right);
            return;
        }
        if (situation == Situation::TeamMatchWon) {
            fx.playTeamMatch(ScoreSide::Left);
            return;
        }
        // The lineups are emptied after the first match is over but before it is acknowledged,
        // because the acknowledgement is what moves on to the next match and takes its players
        // from the lineups.
        if (situation == Situation::NextMatchWithoutPlayers) {
            fx.playTeamMatch(ScoreSide::Left);
            // The second match is B–X.
            fx.f().setLeftPlayerNames({QStringLiteral("Ana"), QString(), QStringLiteral("Carla")});
            // B is the second place on the left and X the first on the right, so those two places
            // are blanked and the others keep their names. Only the coming match lacks players,
            // not the whole encounter.
            fx.f().setRightPlayerNames({QString(), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
            fx.f().dispatchRemoteCommand(QStringLiteral("ackMatchFinished"));
            // The acknowledgement is a deferred command. Without this turn the situation would
            // still be the finished first match, with no question open.
            nextTurn();
            return;
        }
        // Two situations get this far. TeamPendingSet stops with the set won but unconfirmed, and
        // SetBreak adds the confirmation, which in an encounter starts the break, while a quick
        // match goes straight on to the next set.
        fx.winSet(ScoreSide::Left);
        if (situation == Situation::SetBreak)
            fx.f().confirmSetFinished();
        return;
    }
}

// Everything an acknowledgement could change, besides the line of describe(): the engine's
// session, the encounter's records and position.
QString recordsOf(Fixture &fx)
{
    return recordsText(fx.f().matchRecords());
}

// Sends one request from each of `clients` loopback connections, all connected before any
// sends, and waits until the server has closed them all.
void sendFromClientsAtOnce(quint16 port, const QByteArray &target, int clients)
{
    // Declared before the loop, so destroyed after it. The loop is the context object of the
    // lambdas below, and its destruction drops their connections, so a socket that disconnects
    // while being destroyed cannot reach counters that are already out of scope.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QEventLoop loop;
    int connected = 0;
    int closed = 0;
    for (int i = 0; i < clients; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // Counts connections and does nothing until the last one is up, then writes to all the
        // sockets in one go. With two clients the first connection only raises the count to 1 and
        // the second sends both requests. The server thus has both connections open before it can
        // answer either.
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, [&] {
            if (++connected < clients)
                return;
            for (const auto &each : sockets)
                each->write("GET /" + target + " HTTP/1.1\r\n\r\n");
        });
        // The client never closes a connection itself, so a disconnection here means the server
        // has finished with that request.
        QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
            if (++closed == clients)
                loop.quit();
        });
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        sockets.push_back(std::move(socket));
    }
    // An upper limit of ten seconds, so a server that leaves a connection open makes the test fail
    // instead of hang.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    // Connecting starts only after every socket is stored and wired up, because the connected
    // handler walks the whole vector.
    for (const auto &socket : sockets)
        socket->connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    // A failing QCOMPARE returns from this helper only. The test that called it is marked as
    // failed but carries on with its next line.
    QCOMPARE(closed, clients);
}

// One command tried in one situation: the piece of describe() it must bring about.
struct CommandCase
{
    // Becomes the name of the data row, so it should be unique in the table to tell failures
    // apart.
    const char *tag;
    // Passed to the dispatcher as it stands: either a bare command name or a path with a leading
    // slash and a query. RemoteCommand::parse() yields the plain name for both.
    QString target;
    Situation situation;
    // Whether the sides are exchanged after the situation is set up and before the command is
    // sent.
    bool swapped;
    // True when nothing may change until the next turn of the event loop, false when the change
    // must be there as soon as the dispatcher returns.
    bool deferred;
    // Must be absent from describe() before the command, otherwise the row proves nothing and the
    // test rejects it.
    QString change;
};

// The one table of commands that act. A new command needs a row here, and the totals in
// everyNameIsTried() have to follow it.
QList<CommandCase> commandCases()
{
    QList<CommandCase> cases;
    const auto row = [&cases](const char *tag, const QString &target, Situation situation,
                              bool swapped, bool deferred, const QString &change) {
        cases.append({tag, target, situation, swapped, deferred, change});
    };
    using S = Situation;
    row("toggleSlides", "toggleSlides", S::Quick, false, true, "ads=yes");
    row("beginSet", "beginSet", S::SetBreak, false, true, "state=inProgress");
    row("warmUp", "warmUp", S::TeamReady, false, true, "interlude=warmup");
    row("startWarmedMatch", "startWarmedMatch", S::WarmingUp, false, true, "firstService=yes");
    row("warmUpOrStart starts", "warmUpOrStart", S::TeamReady, false, true, "interlude=warmup");
    row("warmUpOrStart ends", "warmUpOrStart", S::WarmingUp, false, true, "firstService=yes");
    // Tried from Fresh, where no match is running and no name is set, so the state and both names
    // have to come from the command.
    row("startQuickMatch", "/startQuickMatch?left=Eva&right=Luz&code=000000", S::Fresh, false, true,
        "state=inProgress server=left pending=no names=Eva|Luz shown=Eva|Luz");
    // The match score, the sets and the cards start over, but the names and the tally of matches
    // stay: yellow goes from 1-0 to 0-0 while matches remains 1-1. That tally is what separates
    // playing again from starting from nothing.
    row("resetQuickKeepNames", "resetQuickKeepNames", S::Quick, false, true,
        "points=0-0 sets=0-0 state=inProgress server=left pending=no names=Ana|Bea "
        "shown=Ana|Bea matches=1-1 yellow=0-0");
    row("resetQuickMatchAll", "resetQuickMatchAll", S::Quick, false, true,
        "points=0-0 sets=0-0 state=notStarted server=left pending=no names=| shown=|");
    row("dismissMatchFinished", "dismissMatchFinished", S::Quick, false, true, "dismissed=yes");
    // Acknowledging a won quick match clears it, names included. The same command after an
    // encounter match, in the next row, moves on to match index 1 and asks who serves first.
    row("ackMatchFinished quick", "ackMatchFinished", S::QuickMatchWon, false, true,
        "state=notStarted server=left pending=no names=| shown=|");
    row("ackMatchFinished team", "ackMatchFinished", S::TeamMatchWon, false, true,
        "firstService=yes dismissed=no matchIndex=1");
    row("setRemoteModeNormal", "setRemoteModeNormal", S::Fresh, false, false, "remote=normal");
    row("setRemoteModeReferee", "setRemoteModeReferee", S::Quick, false, false, "remote=referee");
    row("addPointLeft", "addPointLeft", S::Quick, false, false, "points=4-2");
    // Left and right in the point commands mean the sides as they are shown. With the sides
    // swapped, the left button scores for the match's right player: 3-2 becomes 3-3, where the
    // unswapped row gives 4-2.
    row("addPointLeft swapped", "addPointLeft", S::Quick, true, false, "points=3-3");
    row("subtractPointLeft", "subtractPointLeft", S::Quick, false, false, "points=2-2");
    row("subtractPointLeft swapped", "subtractPointLeft", S::Quick, true, false, "points=3-1");
    row("addPointRight", "addPointRight", S::Quick, false, false, "points=3-3");
    row("addPointRight swapped", "addPointRight", S::Quick, true, false, "points=4-2");
    row("subtractPointRight", "subtractPointRight", S::Quick, false, false, "points=3-1");
    row("subtractPointRight swapped", "subtractPointRight", S::Quick, true, false, "points=2-2");
    row("addMatchLeft", "addMatchLeft", S::Quick, false, false, "matches=2-1");
    // The tally of matches does not follow the swap: addMatchLeft gives 2-1 with or without it,
    // unlike the point, card and timeout commands.
    row("addMatchLeft swapped", "addMatchLeft", S::Quick, true, false, "matches=2-1");
    row("subtractMatchLeft", "subtractMatchLeft", S::Quick, false, false, "matches=0-1");
    row("addMatchRight", "addMatchRight", S::Quick, false, false, "matches=1-2");
    row("subtractMatchRight swapped", "subtractMatchRight", S::Quick, true, false, "matches=1-0");
    row("setFirstServiceLeft", "setFirstServiceLeft", S::FirstServiceOpen, false, false,
        "state=inProgress server=left");
    row("setFirstServiceRight", "setFirstServiceRight", S::FirstServiceOpen, false, false,
        "state=inProgress server=right");
    // The first server is also chosen by the side as shown, so the right button on a swapped panel
    // makes the match's left player serve.
    row("setFirstServiceRight swapped", "setFirstServiceRight", S::FirstServiceOpen, true, false,
        "state=inProgress server=left");
    // While the question is open a point command names the server instead of scoring. The fragment
    // includes points=0-0 to prove that the answer was not also counted as a point.
    row("first-service question answered by addPointRight", "addPointRight", S::FirstServiceOpen,
        false, false, "points=0-0 sets=0-0 state=inProgress server=right");
    row("first-service question answered by addPointLeft swapped", "addPointLeft",
        S::FirstServiceOpen, true, false, "points=0-0 sets=0-0 state=inProgress server=right");
    row("changeService", "changeService", S::Quick, false, false, "server=right");
    row("changeViews", "changeViews", S::Quick, false, false, "swapped=yes view=Intercambiada");
    row("changeViews back", "changeViews", S::Quick, true, false, "swapped=no view=Normal");
    // Does the same as confirmOrBeginSet in the next row but at once, so the two commands differ
    // in their timing for the same pending set. In a quick match play resumes without a break.
    row("ackSetFinished", "ackSetFinished", S::PendingSet, false, false,
        "sets=1-0 state=inProgress");
    row("confirmOrBeginSet confirms", "confirmOrBeginSet", S::PendingSet, false, true,
        "sets=1-0 state=inProgress");
    row("confirmOrBeginSet begins", "confirmOrBeginSet", S::SetBreak, false, true,
        "state=inProgress");
    row("timeoutLeft", "timeoutLeft", S::Quick, false, false, "timeouts=1-0 running=left");
    row("timeoutLeft swapped", "timeoutLeft", S::Quick, true, false, "timeouts=0-1 running=right");
    row("timeoutRight", "timeoutRight", S::Quick, false, false, "timeouts=0-1 running=right");
    // Cancelling stops the running timeout without giving it back, so only running= is expected to
    // change. The timeouts= flag stays set, as deferredCommandsReadTheStateWhenTheyRun() checks.
    row("cancelTimeout", "cancelTimeout", S::TimeoutRunning, false, true, "running=none");
    // The left side already has one yellow card, so this one makes 2-0 and brings the red flag
    // with it. In the swapped row the card goes to the right side, which had none: 1-1 and no red.
    row("yellowCardLeft (second yellow is red)", "yellowCardLeft", S::Quick, false, false,
        "yellow=2-0 red=1-0");
    row("yellowCardLeft swapped", "yellowCardLeft", S::Quick, true, false, "yellow=1-1 red=0-0");
    row("yellowCardRight", "yellowCardRight", S::Quick, false, false, "yellow=1-1 red=0-0");
    row("redCardLeft", "redCardLeft", S::Quick, false, false, "yellow=1-0 red=1-0");
    row("redCardLeft swapped", "redCardLeft", S::Quick, true, false, "yellow=1-0 red=0-1");
    row("redCardRight", "redCardRight", S::Quick, false, false, "red=0-1");
    row("resetScore", "resetScore", S::Quick, false, false, "points=0-0");
    // Starts from 11-2 with a result pending, so the reset has to drop the unconfirmed set as well
    // as the points. The match keeps running.
    row("resetSets", "resetSets", S::PendingSet, false, false,
        "points=0-0 sets=0-0 state=inProgress server=left pending=no");
    // Also takes back the timeouts: the one that is running stops, and the side's used flag
    // returns to 0, which cancelTimeout does not do.
    row("clearCards", "clearCards", S::TimeoutRunning, false, false,
        "yellow=0-0 red=0-0 timeouts=0-0 running=none");
    row("cancelQuickMatch", "cancelQuickMatch", S::Quick, false, true,
        "state=notStarted server=left pending=no names=| shown=|");
    return cases;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum inside a QVariant. The macro belongs at global
// scope, so it stands after the unnamed namespace is closed and before the class that uses it.
Q_DECLARE_METATYPE(Situation)

class TestRemoteCommands final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Held from before the first test until after the last one, as cleanupTestCase() releases it,
    // so every fixture of the run lives within its lifetime.
    void initTestCase() { m_disk = std::make_unique<velmora::test::UnsyncedDisk>(); }
    void cleanupTestCase() { m_disk.reset(); }
    // Qt Test calls this before each data row, not just before each test function, so a session
    // stored by one row is not there for the next.
    void init() { clearStoredFiles(); }

    // Guards the other tests: if enter() stopped producing a situation, a row expecting no change
    // could pass for the wrong reason.
    void situationsAreWhatTheyClaim()
    {
        // Clears the stored files itself, since init() runs once for the whole function while each
        // check builds a new fixture. A failure returns from the lambda only, so the remaining
        // checks still run.
        const auto check = [](Situation situation, const QString &fragment) {
            clearStoredFiles();
            QTemporaryDir settings;
            Fixture fx(settings.path());
            enter(fx, situation);
            QVERIFY2(describe(fx).contains(fragment), qPrintable(describe(fx)));
        };
        check(Situation::Quick, "points=3-2 sets=0-0 state=inProgress server=left pending=no");
        check(Situation::PendingSet, "sets=0-0 state=betweenSets server=left pending=yes");
        check(Situation::TimeoutRunning, "timeouts=1-0 running=left");
        check(Situation::WarmingUp, "interlude=warmup");
        // Two checks for one situation, because state= and firstService= are not neighbours in the
        // line and one fragment cannot cover both.
        check(Situation::FirstServiceOpen, "state=notStarted");
        check(Situation::FirstServiceOpen, "firstService=yes");
        check(Situation::SetBreak, "sets=1-0 state=betweenSets");
        check(Situation::QuickWithoutNames, "state=notStarted");
        check(Situation::QuickWithoutNames, "names=| shown=| matches=0-0");
        check(Situation::TeamReady, "state=notStarted");
        check(Situation::TeamReady, "names=| shown=|");
        check(Situation::NextMatchWithoutPlayers, "points=0-0 sets=0-0");
        check(Situation::NextMatchWithoutPlayers, "names=| shown=|");
        check(Situation::NextMatchWithoutPlayers, "firstService=yes");
    }

    // A match is never started for nobody: with no players on the scoreboard, no answer to the
    // first service starts one, whether it comes from a phone or a button panel (its own
    // command, or a point while the question is open) or from the panel's question.
    void noMatchStartsForNobody_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("answer");

        const struct
        {
            const char *when;
            Situation situation;
        } situations[] = {
            {"an encounter before its first players are in", Situation::TeamReady},
            {"a quick match without names", Situation::QuickWithoutNames},
            {"the question over an empty next match", Situation::NextMatchWithoutPlayers},
        };
        // The first four are command names. The last two are labels for this test alone: they
        // stand for the panel's own buttons and are recognised by how they end.
        const char *answers[]
            = {"setFirstServiceLeft", "setFirstServiceRight",       "addPointLeft",
               "addPointRight",       "the panel's Saca izquierda", "the panel's Saca derecha"};
        for (const auto &s : situations) {
            // Three situations times six answers give 18 rows.
            for (const char *answer : answers)
                QTest::addRow("%s, %s", answer, s.when) << s.situation << QString::fromUtf8(answer);
        }
    }

    void noMatchStartsForNobody()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, answer);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, situation);
        // The line and the whole session are both kept, because describe() leaves out parts of the
        // session such as the set history and the match format.
        const QString before = describe(fx);
        const ScoreSessionState session = fx.engine().state();
        if (answer.endsWith(u"izquierda"))
            fx.f().firstServiceLeftAction();
        else if (answer.endsWith(u"derecha"))
            fx.f().firstServiceRightAction();
        else
            fx.f().dispatchRemoteCommand(answer);
        // Gives queued work its chance to run, so that a match started late would be noticed too.
        nextTurn();
        QCOMPARE(describe(fx), before);
        QCOMPARE(fx.engine().state(), session);
    }

    // Every command reaches its action: the immediate ones before the dispatcher returns (the
    // server answers after that), the deferred ones only on the next turn of the event loop.
    void everyCommandActsAtItsTime_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<bool>("deferred");
        QTest::addColumn<QString>("change");
        for (const CommandCase &c : commandCases())
            QTest::newRow(c.tag) << c.target << c.situation << c.swapped << c.deferred << c.change;
    }

    void everyCommandActsAtItsTime()
    {
        QFETCH(QString, target);
        QFETCH(Situation, situation);
        QFETCH(bool, swapped);
        QFETCH(bool, deferred);
        QFETCH(QString, change);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, situation);
        // Called for unswapped rows as well, which puts the panel in a known position whatever the
        // situation left behind. It has to come before the snapshot, or the swap itself would
        // count as a change.
        fx.f().applySideSwap(swapped);
        const QString before = describe(fx);
        QVERIFY2(!before.contains(change), qPrintable(before));

        fx.f().dispatchRemoteCommand(target);
        // Taken before the event loop gets a turn. A deferred command must leave the whole line
        // untouched at this point, not merely lack the expected fragment.
        const QString atOnce = describe(fx);
        if (deferred)
            QCOMPARE(atOnce, before);
        else
            QVERIFY2(atOnce.contains(change), qPrintable(atOnce));

        nextTurn();
        // Checked for immediate commands too: their change has to survive the queued work that
        // follows.
        QVERIFY2(describe(fx).contains(change), qPrintable(describe(fx)));
    }

    // Keeps commandCases() complete. The two totals catch a command added to or dropped from the
    // table, and the loop over the server's paths catches one that the server offers but no row
    // tries.
    void everyNameIsTried()
    {
        QStringList tried;
        QStringList deferred;
        for (const CommandCase &c : commandCases()) {
            const QString name = RemoteCommand::parse(c.target).name;
            tried.append(name);
            if (c.deferred)
                deferred.append(name);
        }
        tried.removeDuplicates();
        deferred.removeDuplicates();
        // Distinct names, not rows: addPointLeft, for example, has several rows and counts once. A
        // command moved between immediate and deferred changes the second total alone.
        QCOMPARE(tried.size(), 37);
        QCOMPARE(deferred.size(), 13);
        // The server lists paths with a leading slash, which mid(1) removes to match the parsed
        // names.
        for (const QString &path : LocalCommandServer::commandPaths())
            QVERIFY2(tried.contains(path.mid(1)), qPrintable(path));
        // Asked for by name, so they stay covered whether or not the server's list contains them.
        for (const char *name : {"startQuickMatch", "setRemoteModeNormal", "setRemoteModeReferee"})
            QVERIFY(tried.contains(QString::fromLatin1(name)));
    }

    // Commands that are unknown or come at the wrong moment. Each row pairs one with a situation
    // where its precondition does not hold, though many of them act in the situations of
    // commandCases().
    void commandsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Situation>("situation");

        using S = Situation;
        QTest::newRow("unknown name") << "launchRockets" << S::Quick;
        QTest::newRow("case counts") << "AddPointLeft" << S::Quick;
        QTest::newRow("empty") << "" << S::Quick;
        QTest::newRow("first service after the first point") << "setFirstServiceLeft" << S::Quick;
        // Fresh has no matches won, so this pins the lower limit: the tally stays 0-0 instead of
        // going negative.
        QTest::newRow("subtractMatchLeft at zero") << "subtractMatchLeft" << S::Fresh;
        QTest::newRow("subtractMatchRight at zero") << "subtractMatchRight" << S::Fresh;
        QTest::newRow("changeService while a set is processed")
            << "changeService" << S::QuickProcessing;
        QTest::newRow("changeViews while a set is processed")
            << "changeViews" << S::QuickProcessing;
        QTest::newRow("timeout while a set is processed") << "timeoutLeft" << S::QuickProcessing;
        QTest::newRow("a point while the set awaits confirmation")
            << "addPointLeft" << S::PendingSet;
        // The add commands answer the open question, the subtract ones do not. The score is 0-0
        // here, so there is no point to take away either.
        QTest::newRow("subtract does not answer the first-service question")
            << "subtractPointRight" << S::FirstServiceOpen;
        QTest::newRow("beginSet outside a set break") << "beginSet" << S::Quick;
        QTest::newRow("confirmOrBeginSet with nothing to confirm")
            << "confirmOrBeginSet" << S::Quick;
        QTest::newRow("warmUp in a quick match") << "warmUp" << S::Quick;
        QTest::newRow("warmUp while warming up") << "warmUp" << S::WarmingUp;
        QTest::newRow("startWarmedMatch without a warm-up") << "startWarmedMatch" << S::TeamReady;
        QTest::newRow("toggleSlides without slides") << "toggleSlides" << S::Fresh;
        // The left side's timeout is already running, so its flag is set and the request must
        // neither change the flag nor touch the other side.
        QTest::newRow("second timeout of a side") << "timeoutLeft" << S::TimeoutRunning;
        // Acknowledgements whose question is not open.
        QTest::newRow("ackMatchFinished in the middle of a quick match")
            << "ackMatchFinished" << S::Quick;
        // A confirmed set is not a finished match: at one set to none the acknowledgement must not
        // move the encounter on to its next match.
        QTest::newRow("ackMatchFinished in the middle of an encounter match")
            << "ackMatchFinished" << S::SetBreak;
        QTest::newRow("ackMatchFinished before the first match")
            << "ackMatchFinished" << S::TeamReady;
        QTest::newRow("ackSetFinished in the middle of a set") << "ackSetFinished" << S::Quick;
        QTest::newRow("ackSetFinished in the set break") << "ackSetFinished" << S::SetBreak;
        QTest::newRow("confirmOrBeginSet in a warm-up") << "confirmOrBeginSet" << S::WarmingUp;
        QTest::newRow("beginSet while the set awaits confirmation")
            << "beginSet" << S::TeamPendingSet;
        QTest::newRow("startWarmedMatch while asking who serves")
            << "startWarmedMatch" << S::FirstServiceOpen;
        QTest::newRow("warmUpOrStart in the middle of a match") << "warmUpOrStart" << S::SetBreak;
        QTest::newRow("setFirstServiceRight in the set break")
            << "setFirstServiceRight" << S::SetBreak;
        // The same server is asked for again, so server=left would look right even if the match
        // had been started anew. The yellow card of this situation is what a new start could lose.
        QTest::newRow("setFirstServiceLeft again after the answer, same server")
            << "setFirstServiceLeft" << S::TeamMatchStarted;
    }

    void commandsThatChangeNothing()
    {
        QFETCH(QString, target);
        QFETCH(Situation, situation);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, situation);
        const QString before = describe(fx);
        const ScoreSessionState session = fx.engine().state();
        fx.f().dispatchRemoteCommand(target);
        nextTurn();
        QCOMPARE(describe(fx), before);
        // Catches changes that the line does not show, such as one in the set history.
        QCOMPARE(fx.engine().state(), session);
    }

    // An acknowledgement acts once per open question: the same one sent twice by one phone
    // (a retry), or at once by two phones over two connections, ends where one would have.
    void everyAcknowledgementActsOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<int>("clients");

        using S = Situation;
        struct Case
        {
            const char *target;
            Situation situation;
            const char *when;
        };
        // The combined commands are the delicate rows. For confirmOrBeginSet after an encounter's
        // set end, the first one confirms and leaves a set break, in which the same command would
        // normally begin the next set. The second must not do so, because it was sent for the
        // question already answered. warmUpOrStart from a waiting match is alike: one starts the
        // warm-up and the other must not end it.
        const Case cases[] = {
            {"ackMatchFinished", S::QuickMatchWon, "a quick match won"},
            {"ackMatchFinished", S::TeamMatchWon, "an encounter match won"},
            {"ackSetFinished", S::PendingSet, "a quick match's set end"},
            {"ackSetFinished", S::TeamPendingSet, "an encounter's set end"},
            {"confirmOrBeginSet", S::PendingSet, "a quick match's set end"},
            {"confirmOrBeginSet", S::TeamPendingSet, "an encounter's set end"},
            {"confirmOrBeginSet", S::SetBreak, "a set break"},
            {"beginSet", S::SetBreak, "a set break"},
            {"warmUp", S::TeamReady, "a match waiting"},
            {"warmUpOrStart", S::TeamReady, "a match waiting"},
            {"warmUpOrStart", S::WarmingUp, "a warm-up"},
            {"startWarmedMatch", S::WarmingUp, "a warm-up"},
            {"setFirstServiceLeft", S::FirstServiceOpen, "the first-service question"},
            {"setFirstServiceRight", S::FirstServiceOpen, "the first-service question"},
        };
        // Each case yields two rows. A client count of 1 means the same command dispatched twice
        // directly, and 2 means one request from each of two connections.
        for (const Case &c : cases) {
            QTest::addRow("%s after %s, twice", c.target, c.when)
                << QString::fromLatin1(c.target) << c.situation << 1;
            QTest::addRow("%s after %s, two phones", c.target, c.when)
                << QString::fromLatin1(c.target) << c.situation << 2;
        }
    }

    void everyAcknowledgementActsOnce()
    {
        QFETCH(QString, target);
        QFETCH(Situation, situation);
        QFETCH(int, clients);

        QString once;
        QString recordsOnce;
        ScoreSessionState sessionOnce;
        {
            QTemporaryDir settings;
            Fixture fx(settings.path());
            enter(fx, situation);
            fx.f().dispatchRemoteCommand(target);
            nextTurn();
            once = describe(fx);
            recordsOnce = recordsOf(fx);
            sessionOnce = fx.engine().state();
        }
        // init() does not run in the middle of a test, so the session stored by the reference run
        // has to be removed here. Otherwise the second fixture would not start from the same
        // files.
        clearStoredFiles();

        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, situation);
        const QString before = describe(fx);
        // A command that did nothing at all would also give equal results for one and for two, so
        // the single run must have changed something.
        QVERIFY2(once != before, qPrintable(once));
        if (clients == 1) {
            // Both are sent without a turn in between. A deferred command is therefore queued
            // twice before its first run, and the second finds the state the first one left.
            fx.f().dispatchRemoteCommand(target);
            fx.f().dispatchRemoteCommand(target);
        } else {
            LocalCommandServer &server = fx.f().commandServer();
            // Port 0 lets the system pick a free port, so the test does not collide with a running
            // panel. enter() had stopped the server, hence the wait until it listens again.
            server.start(0);
            QTRY_VERIFY(server.isListening());
            sendFromClientsAtOnce(server.listeningPort(), target.toUtf8(), clients);
        }
        // The connections may be closed while deferred commands still wait in the queue, so this
        // turn is needed in both branches before comparing.
        nextTurn();
        QCOMPARE(describe(fx), once);
        QCOMPARE(recordsOf(fx), recordsOnce);
        QCOMPARE(fx.engine().state(), sessionOnce);
    }

    // The encounter goes on match by match however often each end is acknowledged.
    void doubledAcknowledgementsKeepTheEncounterOrder()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::TeamMatchWon);
        // enter() has already played the first match to a left win. The loop acknowledges that
        // one, plays the second for the right, acknowledges again and plays the third for the
        // left.
        for (const ScoreSide winner : {ScoreSide::Right, ScoreSide::Left}) {
            fx.f().dispatchRemoteCommand(QStringLiteral("ackMatchFinished"));
            fx.f().dispatchRemoteCommand(QStringLiteral("ackMatchFinished"));
            nextTurn();
            QVERIFY(fx.f().showFirstServicePopup());
            // An immediate command, so the match is under way when playTeamMatch() starts and no
            // turn is needed in between.
            fx.f().dispatchRemoteCommand(QStringLiteral("setFirstServiceLeft"));
            fx.playTeamMatch(winner);
        }
        QCOMPARE(fx.f().currentMatchIndex(), 2);
        // A record takes two words, the pairing with its order and then its sets, so the first six
        // words are three matches. A skipped match would show as a missing pairing, and one
        // acknowledged twice would shift the ones after it.
        QCOMPARE(recordsOf(fx).section(u' ', 0, 5),
                 QStringLiteral("AY:abc 11-5,11-5,11-5 BX:xyz 5-11,5-11,5-11 "
                                "CZ:abc 11-5,11-5,11-5"));
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(2));
        QCOMPARE(fx.m().matchesWonRight(), int64_t(1));
    }

    // Restarting the sets from a phone restarts their changes of ends: the replayed match
    // changes ends after its first set again.
    void resetSetsBringsBackTheChangesOfEnds()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::SetBreak);
        // Lets the set break run out. The sides change when the next set begins, not when the last
        // one is confirmed.
        fx.advance(60s);
        QVERIFY(fx.f().isSwapped());
        fx.winSet(ScoreSide::Left);
        fx.f().confirmSetFinished();
        // After the second set is confirmed the next change of ends is planned but not yet made.
        // resetSets has to discard this plan along with the count of handled sets, or the replayed
        // match would start with a change that belongs to the old one.
        QVERIFY(fx.f().sidesAtNextSetStart());

        fx.f().dispatchRemoteCommand(QStringLiteral("resetSets"));
        QCOMPARE(fx.f().handledSetCount(), int64_t(0));
        QVERIFY(!fx.f().sidesAtNextSetStart());
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        // The replay starts with the sides as they are now, so the checks below compare with this
        // value instead of a fixed side.
        const bool swapped = fx.f().isSwapped();

        fx.winSet(ScoreSide::Right);
        // The first set of the replay plans the opposite position, and the end of the break
        // carries it out.
        fx.f().confirmSetFinished();
        QCOMPARE(fx.f().sidesAtNextSetStart()->swapped, !swapped);
        fx.advance(60s);
        QCOMPARE(fx.f().isSwapped(), !swapped);
    }

    // A red card is a flag and not a count: the second one leaves red=1-0, whereas a second yellow
    // card counts up to 2.
    void repeatedRedCardKeepsTheFlag()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::Quick);
        fx.f().dispatchRemoteCommand(QStringLiteral("redCardLeft"));
        const QString once = describe(fx);
        QVERIFY(once.contains("yellow=1-0 red=1-0"));
        fx.f().dispatchRemoteCommand(QStringLiteral("redCardLeft"));
        QCOMPARE(describe(fx), once);
    }

    // After the last match of the order there is no next match: the acknowledged match stays
    // finished, as its confirmation on the panel leaves it, and nothing is put in play.
    void ackMatchFinishedAfterTheLastMatchPutsNothingInPlay()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::TeamReady);
        // Positions count from 0. Jumping straight to index 5, the last one, before the warm-up
        // avoids playing the matches in front of it.
        fx.f().setCurrentMatchIndex(5);
        fx.f().startWarmUp();
        fx.advance(120s);
        fx.f().chooseFirstServer(ScoreSide::Left);
        fx.playTeamMatch(ScoreSide::Left);
        // Taken after the match is won and before it is acknowledged, so the comparison shows that
        // the acknowledgement leaves the whole session alone.
        const ScoreSessionState finished = fx.engine().state();
        fx.f().dispatchRemoteCommand(QStringLiteral("ackMatchFinished"));
        nextTurn();
        QCOMPARE(fx.engine().state(), finished);
        QCOMPARE(fx.match().state, ScoreMatchState::Finished);
        QCOMPARE(fx.f().currentMatchIndex(), 5);
        QVERIFY(!fx.f().showFirstServicePopup());
        // No next match means no warm-up to offer either, so the panel cannot be led into a match
        // beyond the order.
        QVERIFY(!fx.f().canWarmUp());
    }

    // The left and right columns hold the names after decoding and trimming. In rows that must not
    // start a match they are placeholders, as the test returns before reading them.
    void remoteQuickMatchStart_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");

        QTest::newRow("two names and the code") << "left=Ana&right=Bea&code=123456" << true << "Ana"
                                                << "Bea";
        // Only the ends are trimmed: the encoded space between the two words of the first name
        // stays, while leading spaces, a tab and trailing line breaks go.
        QTest::newRow("blanks and line breaks trimmed")
            << "left=%20%20Ana%20Mar%C3%ADa%0A&right=%09Bea%0D%0A" << true << "Ana María"
            << "Bea";
        QTest::newRow("percent-encoded UTF-8") << "left=Jos%C3%A9&right=Zo%C3%AB" << true << "José"
                                               << "Zoë";
        QTest::newRow("first of a repeated name")
            << "left=Ana&left=Eva&right=Bea&right=Luz" << true << "Ana"
            << "Bea";
        // Queries from HTML forms write a space as a plus sign. That convention is not applied
        // here, so a sender has to encode spaces as %20.
        QTest::newRow("plus stays a plus") << "left=Ana+Eva&right=Bea" << true << "Ana+Eva"
                                           << "Bea";
        QTest::newRow("markup and quotes are names like any other")
            << "left=%3Cscript%3E&right=%22Bea%22%5C" << true << "<script>"
            << "\"Bea\"\\";
        // Trimming comes before the check for emptiness, so blanks alone count as a missing name.
        // One missing name is enough to refuse the start.
        QTest::newRow("a name of blanks only") << "left=Ana&right=%20%20%0A" << false << ""
                                               << "";
        QTest::newRow("right missing") << "left=Ana" << false << ""
                                       << "";
        QTest::newRow("left empty") << "left=&right=Bea" << false << ""
                                    << "";
        QTest::newRow("no query") << "" << false << ""
                                  << "";
    }

    void remoteQuickMatchStart()
    {
        QFETCH(QString, query);
        QFETCH(bool, starts);
        QFETCH(QString, left);
        QFETCH(QString, right);

        // From a quick match under way, in another format (an encounter under way is not
        // replaced: it waits to be resumed).
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::Quick);
        // These four values differ from what a new quick match has, so the checks below can tell a
        // reset from a value left alone: best of 3 must become best of 5, 7 points must become 11,
        // the alert must go, and the handled sets must fall from 4 to 0.
        fx.engine().apply(ScoreAction::setMatchFormat(ScoreMatchFormat::BestOf3));
        fx.engine().apply(ScoreAction::setPointsToWin(7));
        fx.f().setShowEndGameAlert(true);
        fx.f().setHandledSetCount(4);
        const ScoreSessionState session = fx.engine().state();
        const QString before = describe(fx);

        // An empty query leaves the bare path without a question mark, which tests a request with
        // no parameters at all.
        const QString target = QStringLiteral("/startQuickMatch")
            + (query.isEmpty() ? QString() : QStringLiteral("?") + query);
        fx.f().dispatchRemoteCommand(target);
        // The command is deferred, so the old match is still in place when the dispatcher returns.
        QCOMPARE(describe(fx), before);
        nextTurn();

        // A refused start leaves the running match as it was, including its unusual format.
        // Nothing is reset before the names have been accepted.
        if (!starts) {
            QCOMPARE(describe(fx), before);
            QCOMPARE(fx.engine().state(), session);
            return;
        }
        const ScoreSessionState &state = fx.engine().state();
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::QuickMatch);
        QVERIFY(!fx.m().isTeamEncounter());
        QCOMPARE(state.mode, ScoreSessionMode::Simple);
        QCOMPARE(state.matchFormat, ScoreMatchFormat::BestOf5);
        QCOMPARE(state.pointsToWinSet, int64_t(11));
        QCOMPARE(state.currentMatch.leftPlayerName, left);
        QCOMPARE(state.currentMatch.rightPlayerName, right);
        QCOMPARE(state.currentMatch.state, ScoreMatchState::InProgress);
        QCOMPARE(state.currentMatch.currentServer, ScoreSide::Left);
        QVERIFY(state.currentMatch.setHistory.isEmpty());
        QCOMPARE(fx.m().nameLeft(), left);
        QCOMPARE(fx.m().nameRight(), right);
        QCOMPARE(fx.m().currentService(), QStringLiteral("Izquierda"));
        QVERIFY(fx.f().quickMatchStarted());
        QVERIFY(!fx.f().isButtonEnabled());
        QVERIFY(!fx.f().showEndGameAlert());
        QCOMPARE(fx.f().handledSetCount(), int64_t(0));

        // The names are in the stored session too.
        QFile file(DataFolder::sessionFileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<ScoreSessionState> stored
            = ScoreSessionState::fromJsonBytes(file.readAll());
        QVERIFY(stored.has_value());
        QCOMPARE(stored->currentMatch.leftPlayerName, left);
        QCOMPARE(stored->currentMatch.rightPlayerName, right);
    }

    void playAgainWithTheSameNames()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::Quick);
        // With a best of one, the set that ends at 11-2 also decides the match, so a single
        // confirmation produces a winner to play again from.
        fx.engine().apply(ScoreAction::setMatchFormat(ScoreMatchFormat::BestOf1));
        fx.points(ScoreSide::Left, 8);
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().winner, ScoreSide::Left);
        // A card and a running timeout are added after the win, so that there is something left
        // over for the new match to clear.
        fx.m().setRedCardRight(true);
        fx.f().requestTimeout(2);

        fx.f().dispatchRemoteCommand(QStringLiteral("resetQuickKeepNames"));
        // The winner is still there because the command waits for the next turn.
        QCOMPARE(fx.match().winner, ScoreSide::Left);
        nextTurn();

        const ScoreSessionState &state = fx.engine().state();
        QCOMPARE(state.currentMatch.leftPlayerName, QStringLiteral("Ana"));
        QCOMPARE(state.currentMatch.rightPlayerName, QStringLiteral("Bea"));
        QCOMPARE(state.currentMatch.state, ScoreMatchState::InProgress);
        QVERIFY(!state.currentMatch.winner);
        // The fresh session has the default format again, and the model's slots follow it.
        QCOMPARE(state.matchFormat, ScoreMatchFormat::BestOf5);
        QCOMPARE(fx.m().setsLeft(), QStringList(7, QString()));
        QCOMPARE(fx.m().currentSetIndex(), int64_t(0));
        QVERIFY(describe(fx).contains("yellow=0-0 red=0-0 timeouts=0-0 running=none"));
        QVERIFY(fx.f().quickMatchStarted());
        QVERIFY(!fx.f().isButtonEnabled());
        QVERIFY(!fx.f().matchFinishPopupDismissed());
        QVERIFY(!fx.f().showQuickMatchEndOptions());
    }

    // Sends opposing commands in pairs within one turn, in both orders. Reset then start must end
    // with a running match, and start then cancel must end with none, so neither result could come
    // from running them in reverse.
    void deferredCommandsRunInArrivalOrder()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::Quick);
        fx.f().dispatchRemoteCommand(QStringLiteral("resetQuickMatchAll"));
        fx.f().dispatchRemoteCommand(QStringLiteral("/startQuickMatch?left=Eva&right=Luz"));
        nextTurn();
        QVERIFY(describe(fx).contains("state=inProgress server=left pending=no names=Eva|Luz"));

        fx.f().dispatchRemoteCommand(QStringLiteral("/startQuickMatch?left=Ana&right=Bea"));
        fx.f().dispatchRemoteCommand(QStringLiteral("cancelQuickMatch"));
        nextTurn();
        QVERIFY(describe(fx).contains("state=notStarted server=left pending=no names=|"));
    }

    // A deferred command does not freeze its decision when it is sent: it looks at the panel as it
    // is when its turn comes, after immediate commands that arrived later.
    void deferredCommandsReadTheStateWhenTheyRun()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        enter(fx, Situation::Quick);
        // Queued while no timeout runs; the timeout called meanwhile is the one it cancels.
        fx.f().dispatchRemoteCommand(QStringLiteral("cancelTimeout"));
        fx.f().dispatchRemoteCommand(QStringLiteral("timeoutRight"));
        QVERIFY(describe(fx).contains("running=right"));
        nextTurn();
        QVERIFY(describe(fx).contains("timeouts=0-1 running=none"));

        // Queued while the set awaits confirmation, run after it was confirmed: nothing left.
        fx.points(ScoreSide::Right, 9);
        QVERIFY(fx.match().pendingSetResult.has_value());
        fx.f().dispatchRemoteCommand(QStringLiteral("confirmOrBeginSet"));
        // An immediate command that overtakes the queued one and confirms the set, giving 0-1. The
        // queued one then finds neither a pending set nor a break, and must not count the set
        // again.
        fx.f().dispatchRemoteCommand(QStringLiteral("ackSetFinished"));
        QVERIFY(describe(fx).contains("sets=0-1 state=inProgress"));
        const ScoreSessionState confirmed = fx.engine().state();
        nextTurn();
        QCOMPARE(fx.engine().state(), confirmed);
    }

    // A command queued just before the panel goes away must not run on the freed panel (the
    // sanitizer build catches a use after free here).
    void deferredWorkDiesWithThePanel()
    {
        QTemporaryDir settings;
        // Held by a pointer so that the panel can be destroyed in the middle of the test. The
        // settings folder is declared first and outlives it.
        auto fx = std::make_unique<Fixture>(settings.path());
        enter(*fx, Situation::Quick);
        fx->f().dispatchRemoteCommand(QStringLiteral("resetQuickMatchAll"));
        // Destroyed between queueing and delivery. Qt discards the events still posted to a
        // QObject when it is destroyed, so a call queued on an object owned by the panel goes with
        // it. A call queued on something that lives longer would still run in the turn below.
        fx.reset();
        nextTurn();
    }

private:
    std::unique_ptr<velmora::test::UnsyncedDisk> m_disk;
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file:
// its meta-object code, through which Qt Test finds the slots, has to be compiled into this same
// unit.
VELMORA_TEST_MAIN(TestRemoteCommands)
#include "tst_remotecommands.moc"
