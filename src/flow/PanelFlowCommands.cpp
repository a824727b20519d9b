/*
 * Maps posted command names to handlers, and keeps the timeouts and cards of the match in play.
 * Points and service changes go to the score engine as actions, while timeouts and cards are
 * written to the scoreboard model. A timeout is first marked as taken by its side and then counted
 * down by a chain of single clock calls, each planning the next, until the count runs out or
 * cancelTimeout drops it. Both sides share that one timer, so one countdown runs at a time.
 */
#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"

#include <QHash>

using namespace std::chrono_literals;

// --- Command notifications ---------------------------------------------------------------------

bool PanelFlow::handleCommandNotification(const QString &name)
{
    using Handler = void (PanelFlow::*)();
    // The names as the menu and the global keys post them, the lower-case "s" of
    // "subtractPointRightShortcut" included.
    static const QHash<QString, Handler> handlers {
        {QStringLiteral("VLM.command.goHome"), &PanelFlow::onGoHomeCommand},
        {QStringLiteral("VLM.command.openPlayers"), &PanelFlow::onOpenPlayersCommand},
        {QStringLiteral("VLM.command.openActa"), &PanelFlow::onOpenActaCommand},
        {QStringLiteral("VLM.command.openSettings"), &PanelFlow::onOpenSettingsCommand},
        {QStringLiteral("VLM.command.openConnections"), &PanelFlow::onOpenConnectionsCommand},
        {QStringLiteral("VLM.command.toggleScreen"), &PanelFlow::onToggleScreenCommand},
        {QStringLiteral("AddPointLeftShortcut"), &PanelFlow::onAddPointLeftShortcut},
        {QStringLiteral("SubtractPointLeftShortcut"), &PanelFlow::onSubtractPointLeftShortcut},
        {QStringLiteral("AddPointRightShortcut"), &PanelFlow::onAddPointRightShortcut},
        {QStringLiteral("subtractPointRightShortcut"), &PanelFlow::onSubtractPointRightShortcut},
        {QStringLiteral("ChangeServiceShortcut"), &PanelFlow::onChangeServiceShortcut},
        {QStringLiteral("ChangeViewsShortcut"), &PanelFlow::onChangeViewsShortcut},
        {QStringLiteral("TimeoutPlayer1Shortcut"), &PanelFlow::onTimeoutPlayer1Shortcut},
        {QStringLiteral("TimeoutPlayer2Shortcut"), &PanelFlow::onTimeoutPlayer2Shortcut},
    };
    // The lookup is exact and case-sensitive. An unknown name calls nothing and answers false.
    const auto handler = handlers.constFind(name);
    if (handler == handlers.constEnd())
        return false;
    (this->*handler.value())();
    // True means that the name is known, not that anything changed: a go-home command with the
    // panel hidden also ends here.
    return true;
}

void PanelFlow::onGoHomeCommand()
{
    // goHome saves or deletes the encounter and sets m_leftForHome, so it must not run when there
    // is no panel to leave.
    if (m_showControlPanel)
        goHome();
}

void PanelFlow::onOpenPlayersCommand()
{
    setShowPlayerManager(true);
}

void PanelFlow::onOpenActaCommand()
{
    // Checked before the date is written, so a refused command leaves the sheet's date as it was.
    if (!m_showControlPanel || m_appMode == AppMode::QuickMatch)
        return;
    // The date goes in before the sheet is shown, so the sheet opens with the current time and not
    // with that of an earlier opening.
    setActaDate(QDateTime::currentDateTime());
    setShowMatchSheet(true);
}

void PanelFlow::onOpenSettingsCommand()
{
    setShowOverlaySettings(true);
}

void PanelFlow::onOpenConnectionsCommand()
{
    setShowConnections(true);
}

void PanelFlow::onToggleScreenCommand()
{
    // The panel opens or closes the scoreboard window as this flag changes.
    setIsScoreboardScreenVisible(!m_isScoreboardScreenVisible);
}

void PanelFlow::onLeftPointShortcut(PointAction action)
{
    // The point goes to the side that sideAsShown answers for Left, which need not be Left itself.
    const ScoreSide side = sideAsShown(ScoreSide::Left);
    m_engine->apply(action == PointAction::AddPoint ? ScoreAction::addPoint(side)
                                                    : ScoreAction::subtractPoint(side));
}

void PanelFlow::onRightPointShortcut(PointAction action)
{
    const ScoreSide side = sideAsShown(ScoreSide::Right);
    m_engine->apply(action == PointAction::AddPoint ? ScoreAction::addPoint(side)
                                                    : ScoreAction::subtractPoint(side));
}

void PanelFlow::onChangeServiceShortcut()
{
    if (!m_isSetProcessing)
        m_engine->apply(ScoreAction::changeService());
}

void PanelFlow::onChangeViewsShortcut()
{
    if (m_isSetProcessing)
        return;
    // The swap flag and the full view type turn together, here as in swapSides, so a second press
    // brings both back.
    setIsSwapped(!m_isSwapped);
    toggleFullViewType();
}

void PanelFlow::toggleFullViewType()
{
    setSelectedFullViewType(m_selectedFullViewType == FullScoreboardViewType::Standard
                                ? FullScoreboardViewType::Swapped
                                : FullScoreboardViewType::Standard);
}

// --- Timeouts ----------------------------------------------------------------------------------

void PanelFlow::requestTimeout(int player)
{
    // Only players 1 and 2 exist here; any other number is dropped before it could be read as the
    // right side.
    if (m_isSetProcessing || (player != 1 && player != 2))
        return;
    const ScoreSide side = sideAsShown(player == 1 ? ScoreSide::Left : ScoreSide::Right);
    if (!canTakeTimeout(side))
        return;
    markTimeoutActive(side);
    startTimeoutCountdown(side);
}

bool PanelFlow::canTakeTimeout(ScoreSide side) const
{
    // Each side has one timeout until clearCardsAndTimeouts: the flag stays set when the countdown
    // ends, and cancelTimeout does not give it back.
    return side == ScoreSide::Left ? !m_model.timeoutLeftActive() : !m_model.timeoutRightActive();
}

void PanelFlow::takeTimeout(ScoreSide side)
{
    // The side is used as given, without sideAsShown and without the check of m_isSetProcessing
    // that requestTimeout makes.
    if (!canTakeTimeout(side))
        return;
    markTimeoutActive(side);
    startTimeoutCountdown(side);
}

void PanelFlow::markTimeoutActive(ScoreSide side)
{
    if (side == ScoreSide::Left)
        m_model.setTimeoutLeftActive(true);
    else
        m_model.setTimeoutRightActive(true);
}

void PanelFlow::startTimeoutCountdown(ScoreSide side)
{
    m_model.setTimeoutRunningSide(side);
    m_model.setTimeoutSecondsLeft(timeoutSeconds);
    // The interlude gets its own length and start delay, so its screen does not depend on the
    // ticks below.
    m_model.showIntermedio(IntermedioMode::Timeout, double(timeoutSeconds), std::nullopt,
                           timeoutInterludeDelaySeconds);
    setShowTimeoutPopup(true);
    // A countdown still running for the other side loses its pending tick here, before the new one
    // is planned.
    m_timeoutTimer.reset();
    m_timeoutNextTick = m_clock->now() + 1s;
    scheduleTimeoutTick();
}

void PanelFlow::scheduleTimeoutTick()
{
    // Ticks are planned from the start, so a late tick does not push the later ones back.
    m_timeoutTimer = m_clock->callAt(m_timeoutNextTick, [this] { timeoutTick(); });
}

void PanelFlow::timeoutTick()
{
    // The closing tick comes one second after the count reaches zero: with 2 left, the next ticks
    // write 1 and 0, and the third closes the popup.
    const int64_t seconds = m_model.timeoutSecondsLeft();
    if (seconds > 0) {
        m_model.setTimeoutSecondsLeft(seconds - 1);
        // Counted from the planned time, not from now: if the tick due at second 1 runs at 1.3,
        // the next is still due at 2.0.
        m_timeoutNextTick += 1s;
        scheduleTimeoutTick();
        return;
    }
    // The interlude screen ends at its own time.
    m_timeoutTimer.reset();
    setShowTimeoutPopup(false);
    m_model.setTimeoutRunningSide(std::nullopt);
}

void PanelFlow::cancelTimeout()
{
    // Must be read before the running side is cleared below, because the decision to hide the
    // interlude needs it.
    const bool wasRunning = m_model.timeoutRunningSide().has_value();
    m_timeoutTimer.reset();
    // The count is filled up again rather than left where it stopped.
    m_model.setTimeoutSecondsLeft(timeoutSeconds);
    setShowTimeoutPopup(false);
    m_model.setTimeoutRunningSide(std::nullopt);
    // Also drops a timeout interlude still waiting out its delay.
    if (m_model.intermedioMode() == IntermedioMode::Timeout || wasRunning)
        m_model.hideIntermedio();
}

QString PanelFlow::timeoutAdsToggleTitle() const
{
    // The title names what the next press does, not what is showing now.
    return m_model.adPanelVisible() ? tr("Quitar publi") : tr("Publi");
}

bool PanelFlow::timeoutAdsToggleEnabled() const
{
    return !m_model.slideFiles().isEmpty();
}

void PanelFlow::toggleTimeoutAds()
{
    // The same test that enables the button, so a call without slides changes nothing.
    if (timeoutAdsToggleEnabled())
        m_model.toggleAds();
}

// --- Cards -------------------------------------------------------------------------------------

void PanelFlow::addYellowCard(ScoreSide side)
{
    const bool left = side == ScoreSide::Left;
    const int64_t count = left ? m_model.yellowCardsLeft() : m_model.yellowCardsRight();
    // At the maximum nothing more is counted. With a maximum of 2, the first card takes the count
    // from 0 to 1, the second to 2 with the red card, and a third stops here.
    if (count >= maxYellowCards)
        return;
    if (left)
        m_model.setYellowCardsLeft(count + 1);
    else
        m_model.setYellowCardsRight(count + 1);
    // The second yellow card is a red card.
    if (count + 1 == maxYellowCards)
        setRedCard(side);
}

void PanelFlow::setRedCard(ScoreSide side)
{
    // The yellow count is left alone, so a red card does not imply two yellow ones.
    if (side == ScoreSide::Left)
        m_model.setRedCardLeft(true);
    else
        m_model.setRedCardRight(true);
}

void PanelFlow::clearCardsAndTimeouts()
{
    // While a batch is open, snapshotValueChanged only marks the snapshot as dirty, so a
    // half-cleared set of cards is not written.
    SnapshotBatch batch(*this);
    m_model.setYellowCardsLeft(0);
    m_model.setYellowCardsRight(0);
    m_model.setRedCardLeft(false);
    m_model.setRedCardRight(false);
    m_model.setTimeoutLeftActive(false);
    m_model.setTimeoutRightActive(false);
    // Clearing the flags does not stop a countdown; this drops its timer and popup. With no
    // timeout running, an interlude of another mode, such as the warm-up, stays on screen.
    cancelTimeout();
}
