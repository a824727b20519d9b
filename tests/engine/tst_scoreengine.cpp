/*
 * Checks how ScoreEngine turns a state and a command into the next state, what it asks of the
 * model link, and when it reads or writes the session file. The command table pairs a prepared
 * state with an action and the edits expected from it, and commands() runs each row on an engine
 * that stays off the disk. Other cases build an engine without arguments, which loads and saves
 * the file at DataFolder::sessionFileURL(). Those share that one file with no cleanup between
 * cases, so a case that depends on its content removes or overwrites it first.
 */
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"

#include "IsolatedHome.h"
#include "RecordingModelLink.h"

#include <QtTest>

#include <functional>
#include <limits>

namespace {

using Edit = std::function<void(ScoreSessionState &)>;

// Serves both as a starting state, meaning the default session, and as an expected change, meaning
// that the command must leave the state as it was.
void nothing(ScoreSessionState &) { }

// Gives a running set at this score. The server is not derived from the points: it stays at the
// default, left, unless the row sets it, so a row can start with a server that the score would not
// give.
Edit playing(int64_t left, int64_t right)
{
    // Captures by value because the returned function outlives this call.
    return [=](ScoreSessionState &s) {
        s.currentMatch.state = ScoreMatchState::InProgress;
        s.currentMatch.pointsLeft = left;
        s.currentMatch.pointsRight = right;
    };
}

// Left has just won a set 11-9 that awaits confirmation.
void pendingSet(ScoreSessionState &s)
{
    // BetweenSets covers two situations, told apart by pendingSetResult. Here it is set: the
    // points are still on show and the set is not yet in the history or in setsLeft.
    s.currentMatch.state = ScoreMatchState::BetweenSets;
    s.currentMatch.pointsLeft = 11;
    s.currentMatch.pointsRight = 9;
    s.currentMatch.pendingSetResult = ScorePendingSetResult {ScoreSide::Left, {11, 9}};
}

// A set was confirmed in a team encounter and the next one has not begun.
void waitingForNextSet(ScoreSessionState &s)
{
    // The other form of BetweenSets: no pending result, the set already counted, the points back
    // at 0-0 and the service passed to the side that did not start the last set. This is the state
    // confirmSetAndWait leaves behind when it starts from pendingSet.
    s.currentMatch.state = ScoreMatchState::BetweenSets;
    s.currentMatch.setHistory = {{11, 9}};
    s.currentMatch.setsLeft = 1;
    s.currentMatch.startingServerForSet = ScoreSide::Right;
    s.currentMatch.currentServer = ScoreSide::Right;
}

// Left won a best-of-3 match 2-1; the last set ended 11-9.
void finishedMatch(ScoreSessionState &s)
{
    // The counts have to agree with the history: 11-5 and 11-9 go to left, 7-11 to right, hence
    // 2-1. The points repeat the last set, which the editSet rows rely on.
    s.matchFormat = ScoreMatchFormat::BestOf3;
    s.currentMatch.state = ScoreMatchState::Finished;
    s.currentMatch.setHistory = {{11, 5}, {7, 11}, {11, 9}};
    s.currentMatch.setsLeft = 2;
    s.currentMatch.setsRight = 1;
    s.currentMatch.pointsLeft = 11;
    s.currentMatch.pointsRight = 9;
    s.currentMatch.winner = ScoreSide::Left;
}

// Distinct names on both sides let the rows tell which lineup positions were paired. With the
// default order the first match is Ana against Yago, left position 0 and right position 1, and the
// second is Bea against Xavi, positions 1 and 0.
void teamMode(ScoreSessionState &s)
{
    s.mode = ScoreSessionMode::Team;
    s.teamState = ScoreTeamMatchState {};
    s.teamState->leftPlayers
        = {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Cris")};
    s.teamState->rightPlayers
        = {QStringLiteral("Xavi"), QStringLiteral("Yago"), QStringLiteral("Zoe")};
}

// The second edit runs on the result of the first, so it can override it or reach into a team
// state the first one created. Swapping teamMode with an edit that dereferences teamState would
// break that.
Edit both(Edit first, Edit second)
{
    return [=](ScoreSessionState &s) {
        first(s);
        second(s);
    };
}

// Covers what startMatch, resetSets and resetMatch have in common. Names, servers and the match
// state are left alone, because the three commands differ there and each row states its own.
void resetMatchFields(ScoreSingleMatchState &m)
{
    m.pointsLeft = m.pointsRight = 0;
    m.setsLeft = m.setsRight = 0;
    m.setHistory.clear();
    m.winner.reset();
    m.pendingSetResult.reset();
}

// One row of the command table. For a refused command the state must stay equal to the prepared
// one, but the requests are compared all the same: a refused nextTeamMatch still asks the model to
// hide.
struct CommandCase
{
    const char *name;
    Edit before;
    ScoreAction action;
    bool accepted;
    // Applied to a copy of the prepared state, so it lists the differences alone. A field it does
    // not mention is thereby expected to stay unchanged.
    Edit expectedChange;
    // The calls the model link should record, in order, written as the text RecordingModelLink
    // stores for them.
    QStringList requests;
};

const QStringList none;

// Built anew on each call. The data function and the test both call it and agree on a row by its
// index, so the order must not depend on anything that changes between calls.
QList<CommandCase> commandCases()
{
    using A = ScoreAction;
    using S = ScoreSide;
    return {
        {"setMode simple drops the team state", teamMode, A::setMode(ScoreSessionMode::Simple),
         true,
         [](ScoreSessionState &s) {
             // Leaving team mode discards the lineups and the matches won; switching back later
             // starts from a default team state.
             s.mode = ScoreSessionMode::Simple;
             s.teamState.reset();
         },
         none},
        {"setMode team creates the default team state", nothing, A::setMode(ScoreSessionMode::Team),
         true,
         [](ScoreSessionState &s) {
             s.mode = ScoreSessionMode::Team;
             s.teamState = ScoreTeamMatchState {};
         },
         none},
        {"setMode team keeps an existing team state", teamMode, A::setMode(ScoreSessionMode::Team),
         true, nothing, none},
        {"setMatchFormat recomputes the winner",
         both(playing(3, 2), [](ScoreSessionState &s) { s.currentMatch.setsLeft = 2; }),
         A::setMatchFormat(ScoreMatchFormat::BestOf3), true,
         [](ScoreSessionState &s) {
             // Two sets are enough in a best of 3, so left's setsLeft of 2 ends the match at once.
             // The running 3-2 stays on the board, since no point or set is added.
             s.matchFormat = ScoreMatchFormat::BestOf3;
             s.currentMatch.winner = S::Left;
             s.currentMatch.state = ScoreMatchState::Finished;
         },
         none},
        {"setPointsToWin 10 is refused", nothing, A::setPointsToWin(10), false, nothing, none},
        {"setPointsToWin 15 recomputes the server",
         both(playing(10, 11),
              [](ScoreSessionState &s) { s.currentMatch.currentServer = S::Right; }),
         A::setPointsToWin(15), true,
         [](ScoreSessionState &s) {
             // Service changes after two points until both sides are one short of the target, then
             // after each point. With sets to 11, 10-11 lies past 10-10 and right serves. With
             // sets to 15 it is ordinary play: 21 points make 10 full pairs, an even number, so
             // the starter, left, serves again.
             s.pointsToWinSet = 15;
             s.currentMatch.currentServer = S::Left;
         },
         none},
        {"setLeftPlayerName", nothing, A::setLeftPlayerName(QStringLiteral("Ana")), true,
         [](ScoreSessionState &s) { s.currentMatch.leftPlayerName = QStringLiteral("Ana"); }, none},
        {"setRightPlayerName", nothing, A::setRightPlayerName(QStringLiteral("Luis")), true,
         [](ScoreSessionState &s) { s.currentMatch.rightPlayerName = QStringLiteral("Luis"); },
         none},
        {"setLeftTeamName creates the team state", nothing,
         A::setLeftTeamName(QStringLiteral("Club")), true,
         [](ScoreSessionState &s) {
             // The team state is created although the mode stays simple, so names can be entered
             // before switching to team mode.
             s.teamState = ScoreTeamMatchState {};
             s.teamState->leftTeamName = QStringLiteral("Club");
         },
         none},
        {"setRightTeamName", teamMode, A::setRightTeamName(QStringLiteral("Rival")), true,
         [](ScoreSessionState &s) { s.teamState->rightTeamName = QStringLiteral("Rival"); }, none},
        {"setLeftTeamPlayers with two names is refused", teamMode,
         A::setLeftTeamPlayers({QStringLiteral("a"), QStringLiteral("b")}), false, nothing, none},
        {"setRightTeamPlayers with four names is refused", teamMode,
         A::setRightTeamPlayers(
             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
         false, nothing, none},
        {"setLeftTeamPlayers pairs the current match", teamMode,
         A::setLeftTeamPlayers({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}),
         true,
         [](ScoreSessionState &s) {
             // Changing one lineup renames both sides of the current match: P1 is left position 0,
             // and Yago is right position 1 in the unchanged right lineup.
             s.teamState->leftPlayers
                 = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
             s.currentMatch.leftPlayerName = QStringLiteral("P1");
             s.currentMatch.rightPlayerName = QStringLiteral("Yago");
         },
         none},
        {"setLeftTeamPlayers outside team mode sets no names", nothing,
         A::setLeftTeamPlayers({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}),
         true,
         [](ScoreSessionState &s) {
             // In a quick match the lineup is stored, but the player names of the match on the
             // board stay as they are.
             s.teamState = ScoreTeamMatchState {};
             s.teamState->leftPlayers
                 = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
         },
         none},
        {"startMatch without a side starts with left",
         [](ScoreSessionState &s) {
             // Starts from a state with something in each group that a new match must clear:
             // result, card, timeouts and the session end. The name is there to show that it
             // survives.
             finishedMatch(s);
             s.currentMatch.leftPlayerName = QStringLiteral("Ana");
             s.cards.redLeft = true;
             s.timeout = {true, true, S::Right};
             s.isSessionFinished = true;
         },
         A::startMatch(std::nullopt),
         true,
         [](ScoreSessionState &s) {
             // The servers are not listed because left was already both starter and current server
             // in the prepared state.
             resetMatchFields(s.currentMatch);
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.cards = {};
             s.timeout = {};
             s.isSessionFinished = false;
         },
         {QStringLiteral("hide"), QStringLiteral("no last match")}},
        {"startMatch with the right side serving",
         nothing,
         A::startMatch(S::Right),
         true,
         [](ScoreSessionState &s) {
             // Both server fields move: the starter decides the later service changes, the current
             // server is the one on show.
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.currentMatch.startingServerForSet = S::Right;
             s.currentMatch.currentServer = S::Right;
         },
         {QStringLiteral("hide"), QStringLiteral("no last match")}},
        {"startMatch in team mode pairs the lineup",
         teamMode,
         A::startMatch(S::Left),
         true,
         [](ScoreSessionState &s) {
             // The names come from the order's first pair at the moment of starting, although no
             // command set them before.
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.currentMatch.leftPlayerName = QStringLiteral("Ana");
             s.currentMatch.rightPlayerName = QStringLiteral("Yago");
         },
         {QStringLiteral("hide"), QStringLiteral("no last match")}},
        {"addPoint before the start is refused", nothing, A::addPoint(S::Left), false, nothing,
         none},
        {"addPoint on a finished match is refused", finishedMatch, A::addPoint(S::Left), false,
         nothing, none},
        {"addPoint while a set awaits confirmation is refused", pendingSet, A::addPoint(S::Right),
         false, nothing, none},
        {"addPoint moves the service", playing(1, 0), A::addPoint(S::Right), true,
         [](ScoreSessionState &s) {
             // 1-0 becomes 1-1. Two points are one full pair, so the service goes from left, the
             // starter, to right.
             s.currentMatch.pointsRight = 1;
             s.currentMatch.currentServer = S::Right;
         },
         none},
        {"addPoint that wins a set holds it for confirmation",
         both(playing(10, 9),
              [](ScoreSessionState &s) {
                  // A timeout is running while the winning point is scored, to cover what the end
                  // of a set does to it.
                  s.timeout = {true, false, S::Left};
              }),
         A::addPoint(S::Left), true,
         [](ScoreSessionState &s) {
             // At 11-9 the set is won but parked: setsLeft and the history stay untouched until a
             // confirmation. Twenty points are ten pairs, an even number, so left is the server.
             // The running timeout ends, while its used flag stays set.
             s.currentMatch.pointsLeft = 11;
             s.currentMatch.currentServer = S::Left;
             s.currentMatch.state = ScoreMatchState::BetweenSets;
             s.currentMatch.pendingSetResult = ScorePendingSetResult {S::Left, {11, 9}};
             s.timeout.activeSide.reset();
         },
         none},
        {"subtractPoint before the start is refused", nothing, A::subtractPoint(S::Left), false,
         nothing, none},
        {"subtractPoint on a finished match is refused", finishedMatch, A::subtractPoint(S::Left),
         false, nothing, none},
        {"subtractPoint never goes below zero", playing(0, 3), A::subtractPoint(S::Left), true,
         [](ScoreSessionState &s) { s.currentMatch.currentServer = S::Right; }, none},
        // While a won set waits, the score on show is the set's final score: a -1 for its
        // winner takes the winning point back as the undo does, one for the other side would
        // leave the shown score and the set to be recorded apart.
        {"subtractPoint of a pending set's winner takes the winning point back",
         pendingSet,
         A::subtractPoint(S::Left),
         true,
         [](ScoreSessionState &s) {
             // Back to 10-9: nineteen points hold nine full pairs, an odd number, so right serves,
             // as it did before the winning point.
             s.currentMatch.pointsLeft = 10;
             s.currentMatch.pendingSetResult.reset();
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.currentMatch.currentServer = S::Right;
         },
         {QStringLiteral("hide")}},
        {"subtractPoint of the other side while a set awaits is refused", pendingSet,
         A::subtractPoint(S::Right), false, nothing, none},
        {"callTimeout",
         playing(2, 2),
         A::callTimeout(S::Left),
         true,
         [](ScoreSessionState &s) {
             // The fields are left used, right used and the side whose timeout is running. Calling
             // one sets both the flag and the running side.
             s.timeout = {true, false, S::Left};
         },
         {QStringLiteral("show timeout 60 - 3")}},
        {"callTimeout while one runs is refused",
         [](ScoreSessionState &s) {
             // Left has not used its timeout here, so the refusal can come from nothing but
             // right's running one.
             s.timeout = {false, true, S::Right};
         },
         A::callTimeout(S::Left), false, nothing, none},
        {"callTimeout for a used side is refused",
         [](ScoreSessionState &s) { s.timeout.leftUsed = true; }, A::callTimeout(S::Left), false,
         nothing, none},
        {"setYellowCard", nothing, A::setYellowCard(S::Right, true), true,
         [](ScoreSessionState &s) { s.cards.yellowRight = true; }, none},
        {"setRedCard off", [](ScoreSessionState &s) { s.cards.redLeft = true; },
         A::setRedCard(S::Left, false), true, [](ScoreSessionState &s) { s.cards.redLeft = false; },
         none},
        {"setDisplayOrientation", nothing,
         A::setDisplayOrientation(ScoreDisplayOrientation::Swapped), true,
         [](ScoreSessionState &s) { s.displayOrientation = ScoreDisplayOrientation::Swapped; },
         none},
        {"editSet refused by the check", finishedMatch, A::editSet(2, 9, 11), false, nothing, none},
        {"editSet of the last set of a finished match shows its score",
         finishedMatch,
         A::editSet(2, 11, 7),
         true,
         [](ScoreSessionState &s) {
             // Set indexes count from 0, so 2 is the last of the three sets. The points on show
             // repeat that set and have to follow the edit; the left value was 11 already, so only
             // the right one changes. Left still wins the set, whereas the refused 9-11 above
             // would have handed it to right.
             s.currentMatch.setHistory[2] = {11, 7};
             s.currentMatch.pointsRight = 7;
         },
         {QStringLiteral("last match")}},
        {"editSet of an earlier set",
         finishedMatch,
         A::editSet(0, 12, 10),
         true,
         [](ScoreSessionState &s) {
             // The points on show belong to the last set, so they stay at 11-9 when an earlier one
             // is corrected.
             s.currentMatch.setHistory[0] = {12, 10};
         },
         {QStringLiteral("last match")}},
        {"changeService at 3-2", playing(3, 2), A::changeService(), true,
         [](ScoreSessionState &s) {
             // Five points hold two full pairs, so the starter serves. Turning the starter from
             // left to right therefore turns the current server too.
             s.currentMatch.startingServerForSet = S::Right;
             s.currentMatch.currentServer = S::Right;
         },
         none},
        {"changeService before the start", nothing, A::changeService(), true,
         [](ScoreSessionState &s) {
             // The starter can be chosen before the match begins, and the state stays not started.
             s.currentMatch.startingServerForSet = S::Right;
             s.currentMatch.currentServer = S::Right;
         },
         none},
        {"endTimeout keeps the used flags",
         [](ScoreSessionState &s) {
             // The side has used its timeout and it is still running. Ending it must clear the
             // running side alone, otherwise the side could call a second one.
             s.timeout = {true, false, S::Left};
         },
         A::endTimeout(),
         true,
         [](ScoreSessionState &s) { s.timeout.activeSide.reset(); },
         {QStringLiteral("hide")}},
        {"confirmSet while playing is refused", playing(5, 5), A::confirmSet(), false, nothing,
         none},
        {"confirmSet starts the next set with the other server",
         pendingSet,
         A::confirmSet(),
         true,
         [](ScoreSessionState &s) {
             // The pending set moves into the history and the set count, and the points return to
             // zero. Left started the confirmed set, so right starts the next one. Play resumes at
             // once, which is the difference from confirmSetAndWait.
             s.currentMatch.setHistory = {{11, 9}};
             s.currentMatch.setsLeft = 1;
             s.currentMatch.pointsLeft = s.currentMatch.pointsRight = 0;
             s.currentMatch.pendingSetResult.reset();
             s.currentMatch.startingServerForSet = S::Right;
             s.currentMatch.currentServer = S::Right;
             s.currentMatch.state = ScoreMatchState::InProgress;
         },
         {QStringLiteral("show set 8 - 0")}},
        {"confirmSet while waiting shows the set again",
         waitingForNextSet,
         A::confirmSet(),
         true,
         nothing,
         {QStringLiteral("show set 8 - 0")}},
        {"confirmSetAndWait waits for the next set",
         pendingSet,
         A::confirmSetAndWait(),
         true,
         [](ScoreSessionState &s) {
             // Same bookkeeping as confirmSet, but the state is not listed: it stays BetweenSets,
             // now without a pending result, until beginNextSet.
             s.currentMatch.setHistory = {{11, 9}};
             s.currentMatch.setsLeft = 1;
             s.currentMatch.pointsLeft = s.currentMatch.pointsRight = 0;
             s.currentMatch.pendingSetResult.reset();
             s.currentMatch.startingServerForSet = S::Right;
             s.currentMatch.currentServer = S::Right;
         },
         {QStringLiteral("show set - - 0")}},
        {"confirmSetAndWait while playing is refused", playing(1, 1), A::confirmSetAndWait(), false,
         nothing, none},
        {"beginNextSet while waiting",
         waitingForNextSet,
         A::beginNextSet(),
         true,
         [](ScoreSessionState &s) { s.currentMatch.state = ScoreMatchState::InProgress; },
         {QStringLiteral("hide")}},
        {"beginNextSet with a pending set is refused", pendingSet, A::beginNextSet(), false,
         nothing, none},
        {"undoSetEnd takes back the winning point",
         pendingSet,
         A::undoSetEnd(),
         true,
         [](ScoreSessionState &s) {
             // The same outcome as a subtractPoint for the set's winner. Nothing has to be removed
             // from the history, because a pending set was not recorded there.
             s.currentMatch.pointsLeft = 10;
             s.currentMatch.pendingSetResult.reset();
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.currentMatch.currentServer = S::Right;
         },
         {QStringLiteral("hide")}},
        {"undoSetEnd while waiting undoes nothing",
         waitingForNextSet,
         A::undoSetEnd(),
         true,
         nothing,
         {QStringLiteral("hide")}},
        {"undoSetEnd while playing is refused", playing(3, 3), A::undoSetEnd(), false, nothing,
         none},
        {"nextTeamMatch in a quick match is refused but hides",
         nothing,
         A::nextTeamMatch(),
         false,
         nothing,
         {QStringLiteral("hide")}},
        {"nextTeamMatch past the order is refused but hides",
         both(teamMode, [](ScoreSessionState &s) { s.teamState->currentMatchIndex = 5; }),
         A::nextTeamMatch(),
         false,
         nothing,
         {QStringLiteral("hide")}},
        {"nextTeamMatch after the encounter is won is refused",
         both(teamMode, [](ScoreSessionState &s) { s.teamState->winner = S::Left; }),
         A::nextTeamMatch(),
         false,
         nothing,
         {QStringLiteral("hide")}},
        {"nextTeamMatch pairs the next match",
         both(both(teamMode, finishedMatch),
              [](ScoreSessionState &s) {
                  // One match won, a card and a used timeout: the first belongs to the encounter
                  // and has to survive, the other two belong to the match.
                  s.teamState->matchesWonLeft = 1;
                  s.cards.yellowLeft = true;
                  s.timeout.leftUsed = true;
              }),
         A::nextTeamMatch(),
         true,
         [](ScoreSessionState &s) {
             // The match on the board is replaced as a whole, so it is not started and has no
             // sets. The names come from the second pair of the order. Matches won are not listed
             // here, since the finished match was counted before this command.
             s.teamState->currentMatchIndex = 1;
             s.currentMatch = ScoreSingleMatchState {};
             s.currentMatch.leftPlayerName = QStringLiteral("Bea");
             s.currentMatch.rightPlayerName = QStringLiteral("Xavi");
             s.cards = {};
             s.timeout = {};
         },
         {QStringLiteral("hide")}},
        {"resetSets keeps names and starter",
         both(finishedMatch,
              [](ScoreSessionState &s) {
                  // Gives right as the starter while the current server is still left, so the row
                  // shows that the current server is taken from the starter.
                  s.currentMatch.leftPlayerName = QStringLiteral("Ana");
                  s.currentMatch.startingServerForSet = S::Right;
                  s.isSessionFinished = true;
                  s.cards.yellowRight = true;
              }),
         A::resetSets(),
         true,
         [](ScoreSessionState &s) {
             // Unlike resetMatch, this goes straight back into play, clears the cards and reopens
             // a finished session. That it also frees used timeouts is covered by
             // timeoutStaysUsedUntilTheMatchRestarts().
             resetMatchFields(s.currentMatch);
             s.currentMatch.currentServer = S::Right;
             s.currentMatch.state = ScoreMatchState::InProgress;
             s.cards = {};
             s.isSessionFinished = false;
         },
         {QStringLiteral("hide"), QStringLiteral("no last match")}},
        {"resetSession",
         both(teamMode, finishedMatch),
         A::resetSession(),
         true,
         [](ScoreSessionState &s) { s = ScoreSessionState {}; },
         {QStringLiteral("hide")}},
        {"endEncounterAsDraw in team mode", teamMode, A::endEncounterAsDraw(), true,
         [](ScoreSessionState &s) {
             // Both flags change in team mode. Without a team state there is nowhere to note the
             // draw, and the next row expects just the session to finish.
             s.teamState->encounterEndedInDraw = true;
             s.isSessionFinished = true;
         },
         none},
        {"endEncounterAsDraw in a quick match still finishes", nothing, A::endEncounterAsDraw(),
         true, [](ScoreSessionState &s) { s.isSessionFinished = true; }, none},
        {"resetScore on a finished match keeps it finished", finishedMatch, A::resetScore(), true,
         [](ScoreSessionState &s) { s.currentMatch.pointsLeft = s.currentMatch.pointsRight = 0; },
         none},
        {"resetScore between sets plays on", pendingSet, A::resetScore(), true,
         [](ScoreSessionState &s) {
             // The set that awaited confirmation is dropped with its points. Were the result kept,
             // a set of 11-9 could still be confirmed over a board at 0-0.
             s.currentMatch.pointsLeft = s.currentMatch.pointsRight = 0;
             s.currentMatch.pendingSetResult.reset();
             s.currentMatch.state = ScoreMatchState::InProgress;
         },
         none},
        {"resetMatch keeps names, servers and cards",
         both(finishedMatch,
              [](ScoreSessionState &s) {
                  // Neither value is a default, so losing either of them would show up in the
                  // comparison.
                  s.currentMatch.startingServerForSet = S::Right;
                  s.cards.redRight = true;
              }),
         A::resetMatch(),
         true,
         [](ScoreSessionState &s) {
             // The match goes back to not started, so points are refused until startMatch. Right
             // stays the starter and the red card stays in place.
             resetMatchFields(s.currentMatch);
             s.currentMatch.state = ScoreMatchState::NotStarted;
         },
         {QStringLiteral("hide")}},
        {"startDoublesDecider",
         both(teamMode,
              [](ScoreSessionState &s) {
                  // Both flags are set beforehand because the command has to take them back: a
                  // decider that is about to be played can be neither finished already nor follow
                  // a final draw.
                  s.teamState->doublesDeciderPlayed = true;
                  s.teamState->encounterEndedInDraw = true;
              }),
         A::startDoublesDecider(), true,
         [](ScoreSessionState &s) {
             s.teamState->isDoublesDeciderActive = true;
             s.teamState->doublesDeciderPlayed = false;
             s.teamState->encounterEndedInDraw = false;
         },
         none},
    };
}

// A missing or unreadable file gives the same empty array as an empty one, so cases that care
// about absence ask QFile::exists() instead.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestScoreEngine final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commands_data()
    {
        QTest::addColumn<int>("index");
        // The row carries an index rather than the case itself; commands() fetches the case from a
        // freshly built table.
        const auto cases = commandCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void commands()
    {
        QFETCH(int, index);
        const CommandCase c = commandCases().at(index);
        ScoreSessionState before;
        c.before(before);
        // Copied after the preparation and before the command, so a refused command can be
        // compared with the untouched original.
        ScoreSessionState expected = before;
        c.expectedChange(expected);

        // The second argument false keeps the engine off the disk, so rows cannot influence each
        // other through the session file.
        ScoreEngine engine(before, false);
        RecordingModelLink model;
        // A finished match is also the model's last finished match, as after a team match.
        if (before.currentMatch.winner)
            model.lastMatch = FinishedMatchSummary::fromMatch(before.currentMatch);
        engine.setModel(&model);
        // Set up after the model is attached, so that it counts signals from the command alone.
        QSignalSpy changed(&engine, &ScoreEngine::stateChanged);

        engine.apply(c.action);

        QCOMPARE(engine.state(), c.accepted ? expected : before);
        // An accepted command signals exactly once, even where the state does not change, as with
        // setMode team on an existing team state. A refused one stays silent.
        QCOMPARE(changed.count(), c.accepted ? 1 : 0);
        QCOMPARE(model.requests, c.requests);
        // The request text says only that the last match was touched; this also checks that the
        // stored summary carries the corrected sets. Both accepted editSet rows start from a
        // finished match, so the model has a last match to compare.
        if (c.action.kind() == ScoreAction::Kind::EditSet && c.accepted)
            QCOMPARE(*model.lastMatch, FinishedMatchSummary::fromMatch(expected.currentMatch));
    }

    void requestsAreSkippedWithoutTheModel()
    {
        ScoreEngine engine({}, false);
        {
            // The link is destroyed at the end of this block while the engine lives on.
            RecordingModelLink model;
            engine.setModel(&model);
        }
        // The engine must notice the destruction by itself, as nobody calls setModel(nullptr). The
        // two commands below would otherwise send their requests to a dead object.
        QCOMPARE(engine.model(), nullptr);
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        engine.apply(ScoreAction::callTimeout(ScoreSide::Left));
        QCOMPARE(engine.state().currentMatch.state, ScoreMatchState::InProgress);
        QCOMPARE(engine.state().timeout.activeSide, ScoreSide::Left);
    }

    void timeoutStaysUsedUntilTheMatchRestarts()
    {
        ScoreEngine engine({}, false);
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        engine.apply(ScoreAction::callTimeout(ScoreSide::Left));
        engine.apply(ScoreAction::endTimeout());
        // The timeout is over here but still counts as used. The second call must leave the whole
        // state equal to this snapshot, not just the timeout part.
        const ScoreSessionState afterTimeout = engine.state();
        engine.apply(ScoreAction::callTimeout(ScoreSide::Left));
        QCOMPARE(engine.state(), afterTimeout);
        // Restarting the sets clears the used flags, so the same side may call a timeout again.
        engine.apply(ScoreAction::resetSets());
        engine.apply(ScoreAction::callTimeout(ScoreSide::Left));
        QCOMPARE(engine.state().timeout.activeSide, ScoreSide::Left);
    }

    void acceptedCommandsAreWrittenRefusedOnesAreNot()
    {
        const QString file = DataFolder::sessionFileURL();
        // An earlier case may have left a file, which would make the checks for its absence
        // meaningless.
        QFile::remove(file);
        ScoreEngine engine;
        QVERIFY(!QFile::exists(file));

        engine.apply(ScoreAction::addPoint(ScoreSide::Left)); // refused: not started
        QVERIFY(!QFile::exists(file));

        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        // Compared byte for byte with the state in memory, so the write has to be finished when
        // apply() returns.
        QCOMPARE(readFile(file), engine.state().toJsonBytes());

        engine.apply(ScoreAction::addPoint(ScoreSide::Right));
        // Kept to show that the refused commands below leave the file as it was.
        const QByteArray written = readFile(file);
        QCOMPARE(written, engine.state().toJsonBytes());

        engine.apply(ScoreAction::setPointsToWin(12)); // refused
        engine.apply(ScoreAction::confirmSet()); // refused: set still running
        QCOMPARE(readFile(file), written);

        // A new engine resumes exactly where the last one stopped.
        ScoreEngine resumed;
        QCOMPARE(resumed.state(), engine.state());
    }

    void directWritesAreNotSavedByThemselves()
    {
        const QString file = DataFolder::sessionFileURL();
        QFile::remove(file);
        ScoreEngine engine;
        ScoreSessionState edited = engine.state();
        // Changes a copy; the engine knows nothing of it until setState().
        edited.currentMatch.leftPlayerName = QStringLiteral("Ana");
        QSignalSpy changed(&engine, &ScoreEngine::stateChanged);
        engine.setState(edited);
        // Observers hear of a direct write as they do of a command, but saving it is left to the
        // caller through persistState().
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFile::exists(file));
        engine.persistState();
        QCOMPARE(readFile(file), edited.toJsonBytes());
    }

    // A session file that cannot be read gives the default session and is kept aside under a
    // dated name before the next command writes a new one; an empty file holds nothing to keep.
    void damagedSessionFileGivesTheDefaultAndIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Whether a copy set aside is expected; the row without content expects none.
        QTest::addColumn<bool>("kept");
        ScoreSessionState played;
        played.currentMatch.pointsLeft = 7;
        const QByteArray full = played.toJsonBytes();
        QTest::newRow("truncated") << full.left(full.size() / 2) << true;
        // The length is passed because the data contains zero bytes, where a plain C string would
        // end.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("wrong type") << QByteArray(R"({"mode":"simple"})") << true;
        // A point more would overflow: the file is refused and play starts afresh.
        ScoreSessionState absurd;
        // The sides are one point apart, so this does not count as a won set that could simply
        // wait for confirmation; the file has to be refused for its values.
        absurd.currentMatch.state = ScoreMatchState::InProgress;
        absurd.currentMatch.pointsLeft = std::numeric_limits<int64_t>::max();
        absurd.currentMatch.pointsRight = std::numeric_limits<int64_t>::max() - 1;
        QTest::newRow("points at the integer limit") << absurd.toJsonBytes() << true;
    }
    void damagedSessionFileGivesTheDefaultAndIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        const QString file = DataFolder::sessionFileURL();
        // Copies are looked up next to the session file, which is where the engine has to put
        // them.
        QDir folder = QFileInfo(file).dir();
        const QStringList dated {QStringLiteral("score_session-unreadable-*.json")};
        // Copies from earlier rows would spoil the count below.
        for (const QString &name : folder.entryList(dated, QDir::Files))
            QVERIFY(folder.remove(name));
        {
            // The inner block closes the file, so the content is on disk before the engine reads
            // it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        ScoreEngine engine;
        QCOMPARE(engine.state(), ScoreSessionState {});
        // Looked up before any command is applied: setting the file aside happens on loading, not
        // on the next save.
        const QStringList copies = folder.entryList(dated, QDir::Files);
        QCOMPARE(copies.size(), kept ? 1 : 0);
        engine.apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana")));
        // The new file must be readable again, so one damaged file does not spoil later starts.
        QCOMPARE(ScoreSessionState::fromJsonBytes(readFile(file)), engine.state());
        if (kept)
            QCOMPARE(readFile(folder.filePath(copies.first())), content);
    }

    void inMemoryEngineNeitherReadsNorWrites()
    {
        const QString file = DataFolder::sessionFileURL();
        ScoreSessionState stored;
        // Not the default of 11, so a read would show in the state and a write would show in the
        // file.
        stored.pointsToWinSet = 21;
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(stored.toJsonBytes());
        }
        ScoreEngine engine({}, false);
        QCOMPARE(engine.state().pointsToWinSet, 11);
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        // startMatch is accepted and would be saved by an engine built without arguments; here the
        // stored bytes must survive.
        QCOMPARE(readFile(file), stored.toJsonBytes());
    }

    void storedSessionIsTakenAsWritten()
    {
        // Nothing is recomputed on reading: a stored server that the rules would not give stays.
        ScoreSessionState stored;
        stored.currentMatch.state = ScoreMatchState::InProgress;
        // At 2-0 one full pair has been played, so the rules would give right as server. The
        // stored left has to come back unchanged.
        stored.currentMatch.pointsLeft = 2;
        stored.currentMatch.currentServer = ScoreSide::Left;
        {
            QFile out(DataFolder::sessionFileURL());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(stored.toJsonBytes());
        }
        ScoreEngine engine;
        QCOMPARE(engine.state(), stored);
    }

    void aWonScoreReadBackWaitsForItsConfirmation_data()
    {
        QTest::addColumn<Edit>("stored");
        QTest::addColumn<int>("pointsToWin");
        // The set that waits (its winner and score), or none: the score stays in play.
        QTest::addColumn<std::optional<ScorePendingSetResult>>("pending");
        // Returns an optional so that the value has exactly the type declared for the column.
        const auto won = [](ScoreSide side, int64_t left, int64_t right) {
            return std::optional(ScorePendingSetResult {side, {left, right}});
        };
        // A set is won at the target or above with a lead of two: 11-9, 4-11 and 14-12 qualify,
        // and so does 7-5 with sets to 7. Of the rows that stay in play, 11-10 lacks the lead and
        // 10-8 lacks the points.
        QTest::newRow("11-9 in play") << playing(11, 9) << 11 << won(ScoreSide::Left, 11, 9);
        QTest::newRow("4-11 in play") << playing(4, 11) << 11 << won(ScoreSide::Right, 4, 11);
        QTest::newRow("14-12 in play") << playing(14, 12) << 11 << won(ScoreSide::Left, 14, 12);
        QTest::newRow("7-5 in play, sets to 7") << playing(7, 5) << 7 << won(ScoreSide::Left, 7, 5);
        QTest::newRow("11-10 in play")
            << playing(11, 10) << 11 << std::optional<ScorePendingSetResult>();
        QTest::newRow("10-8 in play")
            << playing(10, 8) << 11 << std::optional<ScorePendingSetResult>();
        // A plain function does not have the column's type, so it is wrapped as an Edit. This set
        // waits already and must not be parked a second time.
        QTest::newRow("11-9 waiting already")
            << Edit(pendingSet) << 11 << won(ScoreSide::Left, 11, 9);
        // The board shows a won score, but the match is finished and the set already recorded;
        // treating it as pending would count it twice.
        QTest::newRow("finished 2-1, last set 11-9")
            << Edit(finishedMatch) << 11 << std::optional<ScorePendingSetResult>();
        // The same 11-9 without a running set: the state, not just the points, decides whether the
        // check applies.
        QTest::newRow("11-9 not started") << Edit([](ScoreSessionState &s) {
            s.currentMatch.pointsLeft = 11;
            s.currentMatch.pointsRight = 9;
        }) << 11 << std::optional<ScorePendingSetResult>();
    }

    // A won score the session file holds in play (an earlier release could write one; a file
    // may be edited by hand) passes the set-end check a point runs: the set waits for its
    // confirmation, on file too, and the next point cannot record an impossible set. Anything
    // else is taken as written.
    void aWonScoreReadBackWaitsForItsConfirmation()
    {
        QFETCH(Edit, stored);
        QFETCH(int, pointsToWin);
        QFETCH(std::optional<ScorePendingSetResult>, pending);
        ScoreSessionState session;
        session.pointsToWinSet = pointsToWin;
        stored(session);
        const QString file = DataFolder::sessionFileURL();
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(session.toJsonBytes());
        }
        ScoreEngine engine;
        // A reference on purpose: the checks after apply() read the new values through it, which
        // relies on state() giving access to the engine's own state.
        const ScoreSingleMatchState &match = engine.state().currentMatch;
        QCOMPARE(match.pendingSetResult, pending);
        QCOMPARE(match.pointsLeft, session.currentMatch.pointsLeft);
        QCOMPARE(match.pointsRight, session.currentMatch.pointsRight);
        // Where nothing has to wait, or the file already had the set waiting, the session must
        // come back exactly as stored, and there is no correction to look for.
        if (!pending || session.currentMatch.pendingSetResult) {
            QCOMPARE(engine.state(), session);
            return;
        }
        QCOMPARE(match.state, ScoreMatchState::BetweenSets);
        // The correction is saved during construction, before any command, so another start would
        // find the set waiting.
        QCOMPARE(ScoreSessionState::fromJsonBytes(readFile(file)), engine.state());
        // Refused because the set awaits confirmation, so 11-9 cannot grow to 12-9.
        engine.apply(ScoreAction::addPoint(pending->winner));
        QCOMPARE(match.pointsLeft, session.currentMatch.pointsLeft);
        QCOMPARE(match.pointsRight, session.currentMatch.pointsRight);
        engine.apply(ScoreAction::confirmSet());
        // Confirming records the set once and with the score from the file.
        QCOMPARE(match.setHistory.size(), 1);
        QCOMPARE(match.setHistory.first(), pending->finalScore);
    }

    void pendingSetDecidesMatch_data()
    {
        // Stored as an int and cast back to ScoreSide in the test.
        QTest::addColumn<int>("pendingWinner");
        QTest::addColumn<bool>("decides");
        QTest::newRow("leader wins the pending set") << int(ScoreSide::Left) << true;
        QTest::newRow("trailer wins the pending set") << int(ScoreSide::Right) << false;
    }
    void pendingSetDecidesMatch()
    {
        QFETCH(int, pendingWinner);
        QFETCH(bool, decides);
        ScoreSessionState s;
        s.matchFormat = ScoreMatchFormat::BestOf3;
        // Left leads 1-0 in a best of 3. With the pending set left would reach 2 and win the
        // match; with it right would only level at 1-1.
        s.currentMatch.setsLeft = 1;
        s.currentMatch.state = ScoreMatchState::BetweenSets;
        s.currentMatch.pendingSetResult = ScorePendingSetResult {ScoreSide(pendingWinner), {11, 9}};
        ScoreEngine engine(s, false);
        QCOMPARE(engine.pendingSetDecidesMatch(), decides);
        // The lead alone decides nothing: without a pending set the answer is no for both rows.
        s.currentMatch.pendingSetResult.reset();
        engine.setState(s);
        QVERIFY(!engine.pendingSetDecidesMatch());
    }

    void teamSummary()
    {
        ScoreSessionState s;
        s.teamState = ScoreTeamMatchState {};
        s.teamState->matchesWonLeft = 2;
        ScoreEngine engine(s, false);
        QCOMPARE(engine.teamSummary(), std::nullopt); // an old team state in a quick match
        // The mode is the one thing changed between the two checks, so it alone decides whether a
        // summary is given.
        s.mode = ScoreSessionMode::Team;
        engine.setState(s);
        // The extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(engine.teamSummary(), (EncounterContext {2, 0, 6, false}));
    }

    void outOfRangeStoredIndexesAreNeverReadOutside_data()
    {
        QTest::addColumn<qint64>("matchIndex");
        QTest::addColumn<qint64>("leftIndex");
        QTest::addColumn<qint64>("rightIndex");
        // Cuts both lineups to this many names, down to none.
        QTest::addColumn<int>("lineupLength");
        // The order built in the test has two pairs, so 9 lies past its end and -1 before its
        // start. In the other rows the match index is valid and the positions inside the pair miss
        // the lineup, either by their own value or because the lineup is too short.
        QTest::newRow("match index past the order") << 9LL << 0LL << 0LL << 3;
        QTest::newRow("negative match index") << -1LL << 0LL << 0LL << 3;
        QTest::newRow("order index past the lineup") << 0LL << 5LL << -3LL << 3;
        QTest::newRow("short lineups") << 0LL << 2LL << 2LL << 1;
        QTest::newRow("empty lineups") << 0LL << 0LL << 0LL << 0;
    }
    void outOfRangeStoredIndexesAreNeverReadOutside()
    {
        QFETCH(qint64, matchIndex);
        QFETCH(qint64, leftIndex);
        QFETCH(qint64, rightIndex);
        QFETCH(int, lineupLength);
        ScoreSessionState s;
        s.mode = ScoreSessionMode::Team;
        s.teamState = ScoreTeamMatchState {};
        s.teamState->currentMatchIndex = matchIndex;
        // Two equal pairs, so that moving on from match 0 to match 1 meets the same bad positions
        // again.
        s.teamState->order = {{leftIndex, rightIndex}, {leftIndex, rightIndex}};
        s.teamState->leftPlayers = s.teamState->leftPlayers.mid(0, lineupLength);
        s.teamState->rightPlayers = s.teamState->rightPlayers.mid(0, lineupLength);
        ScoreEngine engine(s, false);
        RecordingModelLink model;
        engine.setModel(&model);
        // Every command that pairs the lineup or walks the order.
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        // Whether this is accepted depends on the row, and the result is not checked. Starting
        // again afterwards pairs the lineup for whatever match is then current.
        engine.apply(ScoreAction::nextTeamMatch());
        engine.apply(ScoreAction::startMatch(ScoreSide::Left));
        // Eleven points in a row win a set to 11 at 11-0, which confirmSet() then records.
        for (int i = 0; i < 11; ++i)
            engine.apply(ScoreAction::addPoint(ScoreSide::Left));
        engine.apply(ScoreAction::confirmSet());
        // The run up to here is the real check, since a bad index used for reading could stop the
        // program earlier. The summary must still be available afterwards.
        QVERIFY(engine.teamSummary().has_value());
    }
};

VELMORA_TEST_MAIN(TestScoreEngine)
#include "tst_scoreengine.moc"
