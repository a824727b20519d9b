/*
 * Runs a single match, or a team encounter made of several, as a state machine driven by commands.
 * apply() hands each command to applyAccepted(), which edits m_state and reports whether it took
 * effect; only then is the change signalled and the session saved. A won set passes through two
 * steps: checkSetEnd() parks its score as pending, and confirmPendingSet() records it, then either
 * prepares the next set or calls finishMatch(). The current server and the match winner are
 * derived values, so recompute() has to follow edits to points, sets or rules.
 */
#include "engine/ScoreEngine.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"

#include <algorithm>

namespace {

// Returns a reference so that callers can change the chosen side's score in place, as AddPoint
// does.
int64_t &pointsOf(ScoreSingleMatchState &match, ScoreSide side)
{
    return side == ScoreSide::Left ? match.pointsLeft : match.pointsRight;
}

int64_t &setsOf(ScoreSingleMatchState &match, ScoreSide side)
{
    return side == ScoreSide::Left ? match.setsLeft : match.setsRight;
}

bool isAllowedPointsToWin(int64_t points)
{
    return points == 7 || points == 11 || points == 15 || points == 21;
}

} // namespace

ScoreEngine::ScoreEngine(const ScoreSessionState &initial, bool persistsState, QObject *parent)
    : QObject(parent)
    , m_state(initial)
    , m_persistsState(persistsState)
    , m_fileGuard([](const QByteArray &bytes) {
        // A stored file counts as readable only if the whole session parses, which is the same
        // parse that fills m_state below.
        return ScoreSessionState::fromJsonBytes(bytes).has_value();
    })
{
    if (!m_persistsState)
        return;
    // Taken as stored: nothing is recomputed, so a resumed match looks exactly as it was left.
    const std::optional<QByteArray> bytes = m_fileGuard.read(DataFolder::sessionFileURL());
    if (!bytes)
        return;
    // Dereferenced without a test: this relies on the guard handing back only bytes that its parse
    // check accepted.
    m_state = *ScoreSessionState::fromJsonBytes(*bytes);
    // Except a won score in play (an earlier release could store one, a file may be edited by
    // hand): it passes the set-end check a point would have run, so the set waits for its
    // confirmation instead of letting the next point record an impossible set.
    ScoreSingleMatchState &match = m_state.currentMatch;
    if (match.state == ScoreMatchState::InProgress && !match.winner && !match.pendingSetResult) {
        checkSetEnd();
        if (match.pendingSetResult)
            persistState();
    }
}

void ScoreEngine::setState(const ScoreSessionState &state)
{
    // An equal state returns early, so listeners hear only of real changes.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void ScoreEngine::setModel(ScoreModelLink *model)
{
    // The QPointer turns null by itself when the model is destroyed, which is why m_model is
    // tested before each request.
    m_model = model;
}

// The signal goes out before the save, so a directly connected slot sees the new state ahead of
// the disk write. persistState() serialises m_state at the moment it runs and therefore also
// includes changes made by such a slot.
void ScoreEngine::apply(const ScoreAction &action)
{
    if (!applyAccepted(action))
        return;
    Q_EMIT stateChanged();
    persistState();
}

// Returns false for a refused command. Inside a case the checks must come before the edits: false
// means no signal and no save, so a half-made change would stay in memory unannounced.
bool ScoreEngine::applyAccepted(const ScoreAction &action)
{
    using Kind = ScoreAction::Kind;
    // Refers into m_state itself, so it stays valid through ResetSession, which assigns over the
    // state in place.
    ScoreSingleMatchState &match = m_state.currentMatch;

    switch (action.kind()) {
    case Kind::SetMode:
        m_state.mode = action.mode();
        // Simple mode drops the team data. The other branch keeps a team state that already
        // exists.
        if (m_state.mode == ScoreSessionMode::Simple)
            m_state.teamState.reset();
        else
            ensureTeamState();
        return true;

    case Kind::SetMatchFormat:
        m_state.matchFormat = action.format();
        // The number of sets needed depends on the format, so the sets already won are measured
        // again here.
        recompute();
        return true;

    case Kind::SetPointsToWin:
        if (!isAllowedPointsToWin(action.number()))
            return false;
        m_state.pointsToWinSet = action.number();
        // The target also shifts the service order. At 10-11 a target of 11 means single serves,
        // 21 completed turns and the other side serving; a target of 15 means double serves, 10
        // completed turns and the starting side serving.
        recompute();
        return true;

    case Kind::SetLeftPlayerName:
        match.leftPlayerName = action.text();
        return true;

    case Kind::SetRightPlayerName:
        match.rightPlayerName = action.text();
        return true;

    case Kind::SetLeftTeamName:
        ensureTeamState();
        m_state.teamState->leftTeamName = action.text();
        return true;

    case Kind::SetRightTeamName:
        ensureTeamState();
        m_state.teamState->rightTeamName = action.text();
        return true;

    case Kind::SetLeftTeamPlayers:
    case Kind::SetRightTeamPlayers:
        // A lineup has exactly three names, matching the player indices 0 to 2 used in
        // defaultTeamOrder(). Any other length is refused before a team state is created.
        if (action.texts().size() != 3)
            return false;
        ensureTeamState();
        if (action.kind() == Kind::SetLeftTeamPlayers)
            m_state.teamState->leftPlayers = action.texts();
        else
            m_state.teamState->rightPlayers = action.texts();
        applyTeamPairing();
        return true;

    case Kind::StartMatch: {
        if (m_model) {
            m_model->hideIntermedio();
            m_model->setLastFinishedMatch(std::nullopt);
        }
        // Left serves first when the command names no side. Both server fields start out equal
        // because no turn is complete at 0-0.
        const ScoreSide server = action.optionalSide().value_or(ScoreSide::Left);
        match.pointsLeft = match.pointsRight = 0;
        match.setsLeft = match.setsRight = 0;
        match.setHistory.clear();
        match.startingServerForSet = server;
        match.currentServer = server;
        match.winner.reset();
        match.state = ScoreMatchState::InProgress;
        match.pendingSetResult.reset();
        m_state.cards = {};
        m_state.timeout = {};
        m_state.isSessionFinished = false;
        // The resets above leave the player names alone; in team mode the lineup now supplies them
        // again.
        applyTeamPairing();
        return true;
    }

    case Kind::AddPoint:
        // Refusing points while a won set waits keeps the shown score equal to the one that will
        // be recorded.
        if (match.state != ScoreMatchState::InProgress || match.winner || match.pendingSetResult)
            return false;
        ++pointsOf(match, action.side());
        recompute();
        checkSetEnd();
        return true;

    case Kind::SubtractPoint: {
        const bool playing = match.state == ScoreMatchState::InProgress
            || match.state == ScoreMatchState::BetweenSets;
        if (!playing || match.winner)
            return false;
        // While a won set waits, the points on show are the score it will be recorded with. A -1
        // for its winner says the winning point was wrong: it is taken back once, as the undo of
        // the set end does. A -1 for the other side would set the shown score and the record
        // apart, and is refused.
        if (match.pendingSetResult) {
            if (action.side() != match.pendingSetResult->winner)
                return false;
            takeBackSetEnd();
            return true;
        }
        int64_t &points = pointsOf(match, action.side());
        // The score stops at zero: a -1 for the left side at 0-3 leaves 0-3 and still counts as
        // accepted.
        points = std::max<int64_t>(points - 1, 0);
        recompute();
        // At deuce a -1 for the trailing side can leave a score that has already won the set
        // (11-10 becomes 11-9): the set ends there, as if that score had been reached by a point,
        // so that no won score stays in play and the next point cannot record an impossible set.
        if (match.state == ScoreMatchState::InProgress)
            checkSetEnd();
        return true;
    }

    case Kind::CallTimeout: {
        const bool used = action.side() == ScoreSide::Left ? m_state.timeout.leftUsed
                                                           : m_state.timeout.rightUsed;
        // One timeout per side: the used flag stays set after EndTimeout, so a second call is
        // refused, as is a call while either side's timeout is running.
        if (m_state.timeout.activeSide || used)
            return false;
        if (action.side() == ScoreSide::Left)
            m_state.timeout.leftUsed = true;
        else
            m_state.timeout.rightUsed = true;
        m_state.timeout.activeSide = action.side();
        // Appears after 3 seconds, lasts 60 and has no follow-up; EndTimeout can hide it sooner.
        if (m_model)
            m_model->showIntermedio(IntermedioMode::Timeout, 60.0, std::nullopt, 3.0);
        return true;
    }

    case Kind::SetYellowCard:
        (action.side() == ScoreSide::Left ? m_state.cards.yellowLeft : m_state.cards.yellowRight)
            = action.flag();
        return true;

    case Kind::SetRedCard:
        (action.side() == ScoreSide::Left ? m_state.cards.redLeft : m_state.cards.redRight)
            = action.flag();
        return true;

    case Kind::SetDisplayOrientation:
        m_state.displayOrientation = action.orientation();
        return true;

    case Kind::EditSet: {
        // A returned value is an error. Passing this check also proves that the index lies inside
        // the history, which the cast and the subscript below depend on.
        if (checkSetEdit(action.number(), action.left(), action.right()))
            return false;
        const auto index = static_cast<qsizetype>(action.number());
        match.setHistory[index] = ScoreSetScore {action.left(), action.right()};
        recountSets();
        // Once the match is won, the points on show are those of its last set, so correcting a
        // final 11-8 to 11-9 must change them too. Edits to earlier sets leave them alone.
        if (match.winner && index == match.setHistory.size() - 1) {
            match.pointsLeft = action.left();
            match.pointsRight = action.right();
        }
        // The model's summary is built from the match and would keep the old set score, so an
        // existing one is rebuilt. None is created here if the model has none.
        if (match.winner && m_model && m_model->lastFinishedMatch())
            m_model->setLastFinishedMatch(FinishedMatchSummary::fromMatch(match));
        return true;
    }

    case Kind::ChangeService:
        // The starting server is flipped, not the current one, because recompute() derives the
        // current server from it and would overwrite a direct change. At 3-2 two turns are
        // complete, so the new starting server is also the one serving now.
        match.startingServerForSet = otherSide(match.startingServerForSet);
        match.currentServer = serverForScore(match.pointsLeft, match.pointsRight,
                                             match.startingServerForSet, m_state.pointsToWinSet);
        return true;

    case Kind::EndTimeout:
        m_state.timeout.activeSide.reset();
        if (m_model)
            m_model->hideIntermedio();
        return true;

    case Kind::ConfirmSet:
        if (match.state != ScoreMatchState::BetweenSets)
            return false;
        confirmPendingSet();
        // If the set decided the match, finishMatch() has already requested its own interlude, and
        // this one must not replace it.
        if (!match.winner && m_model)
            m_model->showIntermedio(IntermedioMode::Set, 8.0, std::nullopt, 0.0);
        return true;

    case Kind::ConfirmSetAndWait:
        if (match.state != ScoreMatchState::BetweenSets)
            return false;
        // confirmPendingSet() reads this flag to stay in BetweenSets. It is cleared straight
        // afterwards so that a later ConfirmSet moves directly into the next set.
        m_waitBeforeNextSet = true;
        confirmPendingSet();
        m_waitBeforeNextSet = false;
        if (match.winner || !m_model)
            return true;
        if (isWaitingForNextSet())
            m_model->showIntermedio(IntermedioMode::Set, std::nullopt, std::nullopt, 0.0);
        else
            m_model->hideIntermedio();
        return true;

    case Kind::BeginNextSet:
        if (!isWaitingForNextSet())
            return false;
        // Points, server and active timeout were already prepared when the set was confirmed, so
        // only the state has to change.
        match.state = ScoreMatchState::InProgress;
        if (m_model)
            m_model->hideIntermedio();
        return true;

    case Kind::UndoSetEnd:
        if (match.state != ScoreMatchState::BetweenSets)
            return false;
        takeBackSetEnd();
        return true;

    case Kind::NextTeamMatch: {
        // The interlude goes away even when the command is then refused.
        if (m_model)
            m_model->hideIntermedio();
        const auto &team = m_state.teamState;
        // A further entry must exist in the order: with six matches, index 4 may advance to 5, but
        // index 5 is refused.
        if (m_state.mode != ScoreSessionMode::Team || !team || team->winner
            || team->currentMatchIndex + 1 >= team->order.size()) {
            return false;
        }
        ++m_state.teamState->currentMatchIndex;
        startNextTeamMatch();
        return true;
    }

    case Kind::ResetSets:
        if (m_model) {
            m_model->hideIntermedio();
            m_model->setLastFinishedMatch(std::nullopt);
        }
        match.pointsLeft = match.pointsRight = 0;
        match.setsLeft = match.setsRight = 0;
        match.setHistory.clear();
        // Unlike StartMatch, this takes no side from the command: play restarts with whoever began
        // the current set.
        match.currentServer = match.startingServerForSet;
        match.winner.reset();
        match.state = ScoreMatchState::InProgress;
        match.pendingSetResult.reset();
        m_state.cards = {};
        m_state.timeout = {};
        m_state.isSessionFinished = false;
        recompute();
        return true;

    case Kind::ResetSession:
        m_state = ScoreSessionState {};
        if (m_model)
            m_model->hideIntermedio();
        return true;

    case Kind::EndEncounterAsDraw:
        if (m_state.teamState) {
            // A draw and a winner exclude each other, so the winner is cleared along with setting
            // the flag. Without a team state the session is still marked finished.
            m_state.teamState->encounterEndedInDraw = true;
            m_state.teamState->winner.reset();
        }
        m_state.isSessionFinished = true;
        return true;

    case Kind::ResetScore:
        match.pointsLeft = match.pointsRight = 0;
        match.pendingSetResult.reset();
        match.winner.reset();
        if (match.state == ScoreMatchState::BetweenSets)
            match.state = ScoreMatchState::InProgress;
        // Sets and history were kept, so a match they already decide gets its winner back here,
        // although it was cleared above.
        recompute();
        return true;

    case Kind::ResetMatch:
        if (m_model)
            m_model->hideIntermedio();
        match.pointsLeft = match.pointsRight = 0;
        match.setsLeft = match.setsRight = 0;
        match.setHistory.clear();
        match.pendingSetResult.reset();
        match.winner.reset();
        match.state = ScoreMatchState::NotStarted;
        return true;

    case Kind::StartDoublesDecider:
        ensureTeamState();
        // This only arms the decider: the next finishMatch() takes its decider branch and settles
        // the encounter with that one result.
        m_state.teamState->isDoublesDeciderActive = true;
        m_state.teamState->doublesDeciderPlayed = false;
        m_state.teamState->encounterEndedInDraw = false;
        return true;
    }
    return false;
}

// BetweenSets covers two situations: a won set awaiting confirmation, and a confirmed set whose
// successor has not begun. The absence of a pending result, together with a recorded set and no
// winner, singles out the second.
bool ScoreEngine::isWaitingForNextSet() const
{
    const ScoreSingleMatchState &match = m_state.currentMatch;
    return match.state == ScoreMatchState::BetweenSets && !match.pendingSetResult && !match.winner
        && !match.setHistory.isEmpty();
}

void ScoreEngine::recomputeDerivedState()
{
    // A full copy is compared afterwards, so a recomputation that alters nothing stays silent.
    const ScoreSessionState before = m_state;
    recompute();
    if (!(before == m_state))
        Q_EMIT stateChanged();
}

// Derives the server from the points and the winner from the set counts, without touching either
// input. It neither records sets nor updates the encounter; that is the work of
// confirmPendingSet() and finishMatch().
void ScoreEngine::recompute()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    match.currentServer = serverForScore(match.pointsLeft, match.pointsRight,
                                         match.startingServerForSet, m_state.pointsToWinSet);
    const int64_t needed = setsNeeded(m_state.matchFormat);
    if (match.setsLeft >= needed || match.setsRight >= needed)
        match.winner = match.setsRight >= match.setsLeft ? ScoreSide::Right : ScoreSide::Left;
    else
        match.winner.reset();
    if (match.winner)
        match.state = ScoreMatchState::Finished;
}

void ScoreEngine::persistState()
{
    if (!m_persistsState)
        return;
    // A failure leaves the previous file in place; the monitor lets the panel warn about it, and
    // the next accepted command writes again.
    const QString path = DataFolder::sessionFileURL();
    if (!m_fileGuard.mayWrite(path))
        return;
    if (const auto error = AtomicFile::write(path, m_state.toJsonBytes()))
        qCDebug(lcDataFolder) << "Error guardando estado:" << error->reason;
}

std::optional<ScoreSetEditError> ScoreEngine::checkSetEdit(int64_t setIndex, int64_t left,
                                                           int64_t right) const
{
    return validateSetEdit(m_state.currentMatch, setIndex, left, right, m_state.pointsToWinSet,
                           m_state.matchFormat);
}

// Adds the waiting set to copies of the counts, so the question can be asked before confirmation
// without changing the match. If three sets are needed, 2-1 with a pending win for Left becomes
// 3-1 and the answer is true.
bool ScoreEngine::pendingSetDecidesMatch() const
{
    const ScoreSingleMatchState &match = m_state.currentMatch;
    if (!match.pendingSetResult)
        return false;
    const int64_t needed = setsNeeded(m_state.matchFormat);
    int64_t left = match.setsLeft;
    int64_t right = match.setsRight;
    (match.pendingSetResult->winner == ScoreSide::Left ? left : right) += 1;
    return left >= needed || right >= needed;
}

// Gathers what pointAlert() needs to tell an encounter point from a match point. Outside team mode
// it is empty, and pointAlert() then goes no further than a match point.
std::optional<EncounterContext> ScoreEngine::teamSummary() const
{
    if (m_state.mode != ScoreSessionMode::Team || !m_state.teamState)
        return std::nullopt;
    const ScoreTeamMatchState &team = *m_state.teamState;
    return EncounterContext {team.matchesWonLeft, team.matchesWonRight, team.order.size(),
                             team.isDoublesDeciderActive};
}

// Keeps names and results already entered. Team commands call it first, so they also work while
// the mode is still Simple.
void ScoreEngine::ensureTeamState()
{
    if (!m_state.teamState)
        m_state.teamState = ScoreTeamMatchState {};
}

// Copies the names for the current entry of the order into the match. With the order from
// defaultTeamOrder(), index 0 holds {0, 1}, so the left side's first player meets the right side's
// second. An index outside the order changes nothing.
void ScoreEngine::applyTeamPairing()
{
    if (m_state.mode != ScoreSessionMode::Team || !m_state.teamState)
        return;
    const ScoreTeamMatchState &team = *m_state.teamState;
    if (team.currentMatchIndex < 0 || team.currentMatchIndex >= team.order.size())
        return;
    const ScoreTeamMatchOrder &entry
        = team.order.at(static_cast<qsizetype>(team.currentMatchIndex));
    // A hand-edited file may point outside a lineup; such a side keeps the name it has.
    if (const QString *left = nameAt(team.leftPlayers, entry.leftIndex))
        m_state.currentMatch.leftPlayerName = *left;
    if (const QString *right = nameAt(team.rightPlayers, entry.rightIndex))
        m_state.currentMatch.rightPlayerName = *right;
}

// Parks a won score without recording it: the history and set counts change only on confirmation,
// which is what makes the set end easy to take back. Callers run it only for a match in progress.
void ScoreEngine::checkSetEnd()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    const auto winner = setWinner(match.pointsLeft, match.pointsRight, m_state.pointsToWinSet);
    if (!winner)
        return;
    match.pendingSetResult = ScorePendingSetResult {*winner, {match.pointsLeft, match.pointsRight}};
    match.state = ScoreMatchState::BetweenSets;
    m_state.timeout.activeSide.reset();
}

void ScoreEngine::confirmPendingSet()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    if (!match.pendingSetResult)
        return;
    // Copied because the optional is emptied below.
    const ScorePendingSetResult pending = *match.pendingSetResult;
    match.setHistory.append(pending.finalScore);
    ++setsOf(match, pending.winner);
    match.pendingSetResult.reset();
    // The set count must be raised first, since the winner is derived from it. Only an undecided
    // match goes on to prepareNextSet(); a decided one keeps its final points on show.
    recompute();
    if (match.winner) {
        finishMatch(*match.winner);
        return;
    }
    prepareNextSet();
    match.state = m_waitBeforeNextSet ? ScoreMatchState::BetweenSets : ScoreMatchState::InProgress;
}

// Takes one point from the leader, which is enough to leave the won score: 11-9 becomes 10-9, and
// 12-10 becomes 11-10. The state returns to InProgress and the server is derived again from the
// reduced score.
void ScoreEngine::undoPendingSet()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    if (!match.pendingSetResult)
        return;
    match.pendingSetResult.reset();
    match.state = ScoreMatchState::InProgress;
    int64_t &leader = match.pointsRight >= match.pointsLeft ? match.pointsRight : match.pointsLeft;
    leader = std::max<int64_t>(leader - 1, 0);
    recompute();
}

void ScoreEngine::takeBackSetEnd()
{
    undoPendingSet();
    if (m_model)
        m_model->hideIntermedio();
}

// The side that received first in the last set serves first in the next one. The current server
// can be copied directly, as a 0-0 score belongs to the starting server.
void ScoreEngine::prepareNextSet()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    match.pointsLeft = match.pointsRight = 0;
    match.startingServerForSet = otherSide(match.startingServerForSet);
    match.currentServer = match.startingServerForSet;
    match.pendingSetResult.reset();
    m_state.timeout.activeSide.reset();
}

// Runs once the deciding set is recorded and the winner derived. It requests the closing
// interlude, then books the result for the session or the encounter.
void ScoreEngine::finishMatch(ScoreSide winner)
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    match.state = ScoreMatchState::Finished;
    if (m_model) {
        const bool teamEncounter = m_model->isTeamEncounter();
        // In an encounter the match result shows for 15 seconds and then gives way to the
        // encounter view; otherwise it stays until hidden. The summary is stored first, so that it
        // is in place when the interlude is requested.
        if (teamEncounter) {
            m_model->setLastFinishedMatch(FinishedMatchSummary::fromMatch(match));
            m_model->showIntermedio(IntermedioMode::Match, 15.0, IntermedioMode::Encounter, 0.0);
        } else {
            m_model->showIntermedio(IntermedioMode::Match, std::nullopt, std::nullopt, 0.0);
        }
    }
    m_state.timeout.activeSide.reset();

    if (m_state.mode == ScoreSessionMode::Simple) {
        m_state.isSessionFinished = true;
        return;
    }
    if (!m_state.teamState)
        return;
    ScoreTeamMatchState &team = *m_state.teamState;
    int64_t &wins = winner == ScoreSide::Left ? team.matchesWonLeft : team.matchesWonRight;

    // The decider settles the encounter whatever the totals are: 3-3 becomes 4-3 and its winner is
    // final, without the majority test below.
    if (team.isDoublesDeciderActive) {
        team.doublesDeciderPlayed = true;
        team.isDoublesDeciderActive = false;
        ++wins;
        team.winner = winner;
        m_state.isSessionFinished = true;
        return;
    }

    ++wins;
    // An encounter ends as soon as one side has more than half of the matches. With six matches
    // half is 3, so the fourth win decides it and the remaining matches are not needed.
    const int64_t half = team.order.size() / 2;
    if (team.matchesWonLeft > half) {
        team.winner = ScoreSide::Left;
        m_state.isSessionFinished = true;
        return;
    }
    if (team.matchesWonRight > half) {
        team.winner = ScoreSide::Right;
        m_state.isSessionFinished = true;
        return;
    }
    const bool lastMatch = team.currentMatchIndex >= team.order.size() - 1;
    // After six matches without a majority the totals stand at 3-3. The session is left unfinished
    // here, so that either StartDoublesDecider or EndEncounterAsDraw can settle it.
    if (lastMatch && team.matchesWonLeft == 3 && team.matchesWonRight == 3
        && !team.doublesDeciderPlayed && m_model) {
        m_model->setShowDoublesDeciderPopup(true);
    }
}

void ScoreEngine::startNextTeamMatch()
{
    // The reset also clears the names, so the pairing has to come last, and the caller must
    // already have advanced the match index.
    m_state.currentMatch = ScoreSingleMatchState {};
    m_state.cards = {};
    m_state.timeout = {};
    applyTeamPairing();
}

// Rebuilds the counts from the history instead of adjusting them, so an edit that turns a set from
// one side to the other moves both counts. A set with equal scores counts for neither side.
void ScoreEngine::recountSets()
{
    ScoreSingleMatchState &match = m_state.currentMatch;
    match.setsLeft = 0;
    match.setsRight = 0;
    for (const ScoreSetScore &set : match.setHistory) {
        if (set.left > set.right)
            ++match.setsLeft;
        else if (set.right > set.left)
            ++match.setsRight;
    }
}
