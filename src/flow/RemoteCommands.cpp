#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/RemoteCommand.h"

#include <QMetaObject>

// The remote command dispatcher: a command of a phone remote or a button panel becomes the same
// panel, engine and model actions as the panel's own buttons and the keyboard shortcuts.

namespace {

using Kind = RemoteCommand::Kind;

// Writes the two names into the engine's current match, saving the session after each.
void writePlayerNames(ScoreEngine &engine, const QString &left, const QString &right)
{
    ScoreSessionState state = engine.state();
    state.currentMatch.leftPlayerName = left;
    engine.setState(state);
    engine.persistState();
    state = engine.state();
    state.currentMatch.rightPlayerName = right;
    engine.setState(state);
    engine.persistState();
}

// A quick match started from a phone with two names; the format and points to win are the
// defaults the new session comes with.
void startQuickMatch(PanelFlow &flow, const QHash<QString, QString> &parameters)
{
    const QString left = parameters.value(QStringLiteral("left")).trimmed();
    const QString right = parameters.value(QStringLiteral("right")).trimmed();
    if (left.isEmpty() || right.isEmpty())
        return;

    // Started as the home screen's "Empezar" starts one: nothing of what it replaces stays (a
    // warm-up and its question, an encounter's results, counts and decision), and the panel
    // comes up, also when the home screen shows.
    flow.startMode(PanelFlow::AppMode::QuickMatch);
    flow.setShowEndGameAlert(false);

    ScoreEngine &engine = flow.engine();
    writePlayerNames(engine, left, right);
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));

    flow.model().setNameLeft(left);
    flow.model().setNameRight(right);
    flow.setQuickMatchStarted(true);
    flow.setIsButtonEnabled(false);
    flow.syncModelFromEngine();
}

// "Play again" from a phone: a fresh match between the same two names, cards and timeouts
// cleared. The finish popup is held dismissed while the old result goes away.
void resetQuickKeepNames(PanelFlow &flow)
{
    ScoreEngine &engine = flow.engine();
    const QString left = engine.state().currentMatch.leftPlayerName;
    const QString right = engine.state().currentMatch.rightPlayerName;

    flow.setShowSetFinishedAlert(false);
    flow.setShowEndGameAlert(false);
    flow.setShowQuickMatchEndOptions(false);
    flow.setMatchFinishPopupDismissed(true);
    flow.setHasHandledCurrentMatchFinish(false);
    flow.setHandledSetCount(0);

    engine.apply(ScoreAction::resetSession());
    writePlayerNames(engine, left, right);
    engine.apply(ScoreAction::startMatch(ScoreSide::Left));

    ScoreboardModel &model = flow.model();
    model.setNameLeft(left);
    model.setNameRight(right);
    const qsizetype sets = ::rawValue(toScoreMatchFormat(model.matchFormat()));
    model.setSetsLeft(QStringList(sets, QString()));
    model.setSetsRight(QStringList(sets, QString()));
    model.setCurrentSetIndex(0);

    flow.setQuickMatchStarted(true);
    flow.setIsButtonEnabled(false);
    flow.clearCardsAndTimeouts();
    flow.syncModelFromEngine();
    flow.setMatchFinishPopupDismissed(false);
}

// The commands that change the match's course: run on a later turn, against the state then
// (the two that answer either of two questions arrive here as the answer they were bound to).
void runDeferred(PanelFlow &flow, Kind kind, const QHash<QString, QString> &parameters)
{
    ScoreboardModel &model = flow.model();
    ScoreEngine &engine = flow.engine();
    const bool warmingUp = model.intermedioMode() == IntermedioMode::Warmup;
    switch (kind) {
    case Kind::ToggleSlides:
        model.toggleAds();
        break;
    case Kind::BeginSet:
        if (engine.isWaitingForNextSet())
            flow.endSetBreak();
        break;
    case Kind::WarmUp:
        if (flow.canWarmUp() && !warmingUp)
            flow.startWarmUp();
        break;
    case Kind::StartWarmedMatch:
        if (warmingUp)
            flow.endWarmUp();
        break;
    case Kind::StartQuickMatch:
        startQuickMatch(flow, parameters);
        break;
    case Kind::ResetQuickKeepNames:
        resetQuickKeepNames(flow);
        break;
    case Kind::ResetQuickMatchAll:
    case Kind::CancelQuickMatch:
        flow.resetQuickMatch();
        break;
    case Kind::DismissMatchFinished:
        flow.setMatchFinishPopupDismissed(true);
        flow.setShowEndGameAlert(false);
        flow.setShowQuickMatchEndOptions(false);
        break;
    case Kind::AckMatchFinished:
        // Only a match with a winner is acknowledged, and once: after the first answer the
        // match is gone, so a repeat or an answer in the middle of a match changes nothing.
        if (!engine.state().currentMatch.winner)
            break;
        if (flow.appMode() == PanelFlow::AppMode::QuickMatch) {
            flow.resetQuickMatch();
        } else {
            // The next match waits, not started, for its first server: only that answer starts
            // it, so no point counts before it (after the last match of the order there is no
            // next match, and the finished one stays as it ended).
            flow.advanceEncounter(true);
            flow.syncModelFromEngine();
        }
        break;
    case Kind::AckSetFinished:
        flow.acknowledgeSetFinished();
        break;
    case Kind::CancelTimeout:
        flow.cancelTimeout();
        break;
    default:
        break;
    }
}

// The commands that act before the server answers.
void runImmediate(PanelFlow &flow, Kind kind)
{
    ScoreboardModel &model = flow.model();
    ScoreEngine &engine = flow.engine();
    // Left and right name the sides as the panel shows them.
    const auto shown
        = [&flow](ScoreSide side) { return flow.isSwapped() ? otherSide(side) : side; };

    switch (kind) {
    case Kind::SetRemoteModeNormal:
        flow.setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
        break;
    case Kind::SetRemoteModeReferee:
        flow.setRemoteViewMode(PanelFlow::RemoteViewMode::Referee);
        break;
    case Kind::AddPointLeft:
    case Kind::AddPointRight: {
        const ScoreSide side = kind == Kind::AddPointLeft ? ScoreSide::Left : ScoreSide::Right;
        // While the panel asks who serves first, a point button answers it.
        if (flow.showFirstServicePopup())
            flow.setFirstService(side);
        else
            engine.apply(ScoreAction::addPoint(shown(side)));
        break;
    }
    case Kind::SubtractPointLeft:
        engine.apply(ScoreAction::subtractPoint(shown(ScoreSide::Left)));
        break;
    case Kind::SubtractPointRight:
        engine.apply(ScoreAction::subtractPoint(shown(ScoreSide::Right)));
        break;
    // The match counts are the model's own left and right, never exchanged; exactly the team
    // row's buttons, held with them once the encounter is decided.
    case Kind::AddMatchLeft:
        flow.incrementMatchesWon(ScoreSide::Left);
        break;
    case Kind::SubtractMatchLeft:
        flow.decrementMatchesWon(ScoreSide::Left);
        break;
    case Kind::AddMatchRight:
        flow.incrementMatchesWon(ScoreSide::Right);
        break;
    case Kind::SubtractMatchRight:
        flow.decrementMatchesWon(ScoreSide::Right);
        break;
    // The first service and the timeouts map the sides inside the panel's own operations.
    case Kind::SetFirstServiceLeft:
        flow.setFirstService(ScoreSide::Left);
        break;
    case Kind::SetFirstServiceRight:
        flow.setFirstService(ScoreSide::Right);
        break;
    case Kind::ChangeService:
        if (!flow.isSetProcessing())
            engine.apply(ScoreAction::changeService());
        break;
    case Kind::ChangeViews:
        if (!flow.isSetProcessing()) {
            flow.setIsSwapped(!flow.isSwapped());
            flow.toggleFullViewType();
        }
        break;
    case Kind::AckSetFinished:
        flow.acknowledgeSetFinished();
        break;
    case Kind::TimeoutLeft:
        flow.requestTimeout(1);
        break;
    case Kind::TimeoutRight:
        flow.requestTimeout(2);
        break;
    case Kind::YellowCardLeft:
        flow.addYellowCard(shown(ScoreSide::Left));
        break;
    case Kind::YellowCardRight:
        flow.addYellowCard(shown(ScoreSide::Right));
        break;
    case Kind::RedCardLeft:
    case Kind::RedCardRight: {
        // Only the red-card flag, whatever the yellow cards.
        const ScoreSide side
            = shown(kind == Kind::RedCardLeft ? ScoreSide::Left : ScoreSide::Right);
        if (side == ScoreSide::Left)
            model.setRedCardLeft(true);
        else
            model.setRedCardRight(true);
        break;
    }
    case Kind::ResetScore:
        engine.apply(ScoreAction::resetScore());
        flow.syncModelFromEngine();
        break;
    case Kind::ResetSets:
        // Exactly the panel's "Resetear Sets".
        flow.resetSets();
        break;
    case Kind::ClearCards:
        flow.clearCardsAndTimeouts();
        break;
    default:
        break;
    }
}

// The quick-match commands of a phone's quick page or a button panel throw away the match in
// play with the encounter around it.
bool replacesTheMatch(Kind kind)
{
    return kind == Kind::StartQuickMatch || kind == Kind::ResetQuickKeepNames
        || kind == Kind::ResetQuickMatchAll || kind == Kind::CancelQuickMatch;
}

// Until the 3–3 question is answered the encounter stands on its finished sixth match, and once
// it is decided or closed as a draw it stands on the match that finished it, with no match after
// it: a command that would start a match, score it, start it again or acknowledge it does not
// apply, and changes nothing, as any other command whose moment has passed. A quick match does
// not replace an encounter while there is something to lose, by the home screen's own test: it
// stays whole, to be resumed after any stop. A finished encounter left for the home screen holds
// nothing, and a phone's quick match then starts afresh as "Empezar" does. Checked when the
// command arrives and again when a deferred one runs.
bool heldWhereTheEncounterStands(const PanelFlow &flow, Kind kind)
{
    if (!RemoteCommand::playsTheMatch(kind))
        return false;
    if (replacesTheMatch(kind) && flow.isTeamEncounterMode() && flow.hasMatchProgress())
        return true;
    return kind != Kind::StartQuickMatch && flow.encounterStandsFinished();
}

// The two commands that answer whichever of two questions is open are bound, when they arrive,
// to the question open then: a repeat queued behind the first must not answer the question the
// first one opens (a second "warmUpOrStart" ending the warm-up the first began, a second
// "confirmOrBeginSet" ending the set break the first began). None when neither is open.
std::optional<Kind> questionAnswered(PanelFlow &flow, Kind kind)
{
    const ScoreEngine &engine = flow.engine();
    switch (kind) {
    case Kind::WarmUpOrStart:
        return flow.model().intermedioMode() == IntermedioMode::Warmup ? Kind::StartWarmedMatch
                                                                       : Kind::WarmUp;
    case Kind::ConfirmOrBeginSet:
        if (engine.state().currentMatch.pendingSetResult)
            return Kind::AckSetFinished;
        if (engine.isWaitingForNextSet())
            return Kind::BeginSet;
        return std::nullopt;
    default:
        return kind;
    }
}

} // namespace

void PanelFlow::dispatchRemoteCommand(const QString &target)
{
    RemoteCommand command = RemoteCommand::parse(target);
    const std::optional<Kind> kind = command.kind();
    if (!kind || heldWhereTheEncounterStands(*this, *kind))
        return;
    if (!RemoteCommand::isDeferred(*kind)) {
        runImmediate(*this, *kind);
        return;
    }
    const std::optional<Kind> answer = questionAnswered(*this, *kind);
    if (!answer)
        return;
    // Queued on this object: commands run in the order they arrived, and not at all once the
    // panel is gone.
    QMetaObject::invokeMethod(
        this,
        [this, kind = *answer, parameters = std::move(command.parameters)] {
            if (!heldWhereTheEncounterStands(*this, kind))
                runDeferred(*this, kind, parameters);
        },
        Qt::QueuedConnection);
}
