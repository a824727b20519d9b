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

    flow.setAppMode(PanelFlow::AppMode::QuickMatch);
    flow.setHasHandledCurrentMatchFinish(false);
    flow.setShowSetFinishedAlert(false);
    flow.setShowEndGameAlert(false);
    flow.setShowQuickMatchEndOptions(false);
    flow.setMatchFinishPopupDismissed(false);
    flow.setHandledSetCount(0);

    ScoreEngine &engine = flow.engine();
    engine.apply(ScoreAction::resetSession());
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

} // namespace

void PanelFlow::dispatchRemoteCommand(const QString &target)
{
    RemoteCommand command = RemoteCommand::parse(target);
    const std::optional<Kind> kind = command.kind();
    if (!kind)
        return;

    if (RemoteCommand::isDeferred(*kind)) {
        // Queued on this object: commands run in the order they arrived, and not at all once the
        // panel is gone.
        QMetaObject::invokeMethod(
            this,
            [this, kind = *kind, parameters = std::move(command.parameters)] {
                switch (kind) {
                case Kind::ToggleSlides:
                    m_model.toggleAds();
                    break;
                case Kind::BeginSet:
                    if (m_engine->isWaitingForNextSet())
                        endSetBreak();
                    break;
                case Kind::WarmUp:
                    if (canWarmUp() && m_model.intermedioMode() != IntermedioMode::Warmup)
                        startWarmUp();
                    break;
                case Kind::StartWarmedMatch:
                    if (m_model.intermedioMode() == IntermedioMode::Warmup)
                        endWarmUp();
                    break;
                case Kind::WarmUpOrStart:
                    if (m_model.intermedioMode() == IntermedioMode::Warmup)
                        endWarmUp();
                    else if (canWarmUp())
                        startWarmUp();
                    break;
                case Kind::StartQuickMatch:
                    startQuickMatch(*this, parameters);
                    break;
                case Kind::ResetQuickKeepNames:
                    resetQuickKeepNames(*this);
                    break;
                case Kind::ResetQuickMatchAll:
                case Kind::CancelQuickMatch:
                    resetQuickMatch();
                    break;
                case Kind::DismissMatchFinished:
                    setMatchFinishPopupDismissed(true);
                    setShowEndGameAlert(false);
                    setShowQuickMatchEndOptions(false);
                    break;
                case Kind::AckMatchFinished:
                    if (m_appMode == AppMode::QuickMatch) {
                        resetQuickMatch();
                    } else {
                        advanceEncounter(true);
                        m_engine->apply(ScoreAction::resetSets());
                        syncModelFromEngine();
                    }
                    break;
                case Kind::ConfirmOrBeginSet:
                    if (m_engine->state().currentMatch.pendingSetResult)
                        acknowledgeSetFinished();
                    else if (m_engine->isWaitingForNextSet())
                        endSetBreak();
                    break;
                case Kind::CancelTimeout:
                    cancelTimeout();
                    break;
                default:
                    break;
                }
            },
            Qt::QueuedConnection);
        return;
    }

    // Left and right name the sides as the panel shows them.
    const auto shown = [this](ScoreSide side) { return m_isSwapped ? otherSide(side) : side; };

    switch (*kind) {
    case Kind::SetRemoteModeNormal:
        setRemoteViewMode(RemoteViewMode::Normal);
        break;
    case Kind::SetRemoteModeReferee:
        setRemoteViewMode(RemoteViewMode::Referee);
        break;
    case Kind::AddPointLeft:
    case Kind::AddPointRight: {
        const ScoreSide side = *kind == Kind::AddPointLeft ? ScoreSide::Left : ScoreSide::Right;
        // While the panel asks who serves first, a point button answers it.
        if (m_showFirstServicePopup)
            setFirstService(side);
        else
            m_engine->apply(ScoreAction::addPoint(shown(side)));
        break;
    }
    case Kind::SubtractPointLeft:
        m_engine->apply(ScoreAction::subtractPoint(shown(ScoreSide::Left)));
        break;
    case Kind::SubtractPointRight:
        m_engine->apply(ScoreAction::subtractPoint(shown(ScoreSide::Right)));
        break;
    case Kind::AddMatchLeft:
        m_model.setMatchesWonLeft(m_model.matchesWonLeft() + 1);
        break;
    case Kind::SubtractMatchLeft:
        if (m_model.matchesWonLeft() > 0)
            m_model.setMatchesWonLeft(m_model.matchesWonLeft() - 1);
        break;
    case Kind::AddMatchRight:
        m_model.setMatchesWonRight(m_model.matchesWonRight() + 1);
        break;
    case Kind::SubtractMatchRight:
        if (m_model.matchesWonRight() > 0)
            m_model.setMatchesWonRight(m_model.matchesWonRight() - 1);
        break;
    case Kind::SetFirstServiceLeft:
        setFirstService(ScoreSide::Left);
        break;
    case Kind::SetFirstServiceRight:
        setFirstService(ScoreSide::Right);
        break;
    case Kind::ChangeService:
        if (!m_isSetProcessing)
            m_engine->apply(ScoreAction::changeService());
        break;
    case Kind::ChangeViews:
        if (!m_isSetProcessing) {
            setIsSwapped(!m_isSwapped);
            toggleFullViewType();
        }
        break;
    case Kind::AckSetFinished:
        acknowledgeSetFinished();
        break;
    case Kind::TimeoutLeft:
        requestTimeout(1);
        break;
    case Kind::TimeoutRight:
        requestTimeout(2);
        break;
    case Kind::YellowCardLeft:
        addYellowCard(shown(ScoreSide::Left));
        break;
    case Kind::YellowCardRight:
        addYellowCard(shown(ScoreSide::Right));
        break;
    case Kind::RedCardLeft:
    case Kind::RedCardRight: {
        // Only the red-card flag, whatever the yellow cards.
        const ScoreSide side
            = shown(*kind == Kind::RedCardLeft ? ScoreSide::Left : ScoreSide::Right);
        if (side == ScoreSide::Left)
            m_model.setRedCardLeft(true);
        else
            m_model.setRedCardRight(true);
        break;
    }
    case Kind::ResetScore:
        m_engine->apply(ScoreAction::resetScore());
        syncModelFromEngine();
        break;
    case Kind::ResetSets:
        m_engine->apply(ScoreAction::resetSets());
        syncModelFromEngine();
        break;
    case Kind::ClearCards:
        clearCardsAndTimeouts();
        break;
    default:
        break;
    }
}
