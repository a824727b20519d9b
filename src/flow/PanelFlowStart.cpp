/*
 * Begins, resumes or replaces a session and holds the target of a set correction. A start request
 * either runs startMode() at once or, when a match has progress, parks the mode and waits for the
 * discard question to be answered. startMode() clears the flow, the model and the engine together;
 * for a quick match asked for from home, the chosen format is applied in a scheduled step after
 * that reset. Resuming skips the reset and rebuilds the panel around the engine's existing
 * session.
 */
#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"

using namespace std::chrono_literals;

namespace {

bool isAllowedPointsToWin(int64_t points)
{
    return points == 7 || points == 11 || points == 15 || points == 21;
}

// Lengths without a case of their own fall to best of five: 5 itself lands there, and so would 4
// or 0.
ScoreMatchFormat formatForBestOf(int64_t bestOfSets)
{
    switch (bestOfSets) {
    case 1:
        return ScoreMatchFormat::BestOf1;
    case 3:
        return ScoreMatchFormat::BestOf3;
    case 7:
        return ScoreMatchFormat::BestOf7;
    default:
        return ScoreMatchFormat::BestOf5;
    }
}

} // namespace

// --- Starting a quick match or a team encounter ------------------------------------------------

void PanelFlow::startMode(AppMode mode)
{
    // The snapshot is written once below, from the values the start ends with.
    SnapshotBatch batch(*this);
    discardWaitingMatch();
    m_model.setLastFinishedMatch(std::nullopt);
    setAppMode(mode);
    setQuickMatchStarted(false);
    setMatchFinishPopupDismissed(false);
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
    setShowSetFinishedAlert(false);
    setShowEndGameAlert(false);

    resetMatchUIState();
    if (mode == AppMode::QuickMatch) {
        applySideSwap(false);
        setSelectedScoreboard(ScoreboardType::Full);
    } else {
        setLeftPlayerNames({QString(), QString(), QString()});
        setRightPlayerNames({QString(), QString(), QString()});
        m_model.setTeamNameLeft(QString());
        m_model.setTeamNameRight(QString());
        setCurrentMatchIndex(0);
        applySideSwap(false);
        // A new encounter starts with no results: the last encounter's records would otherwise
        // reach the overlay, the phones and the automatic match sheet.
        setMatchRecords(initialMatchRecords());
        // Nothing of the last encounter waits to be started, and its first match can be
        // prepared at once.
        setPendingMatchToInsert(std::nullopt);
        setSelectedLeftPlayerIndex(std::nullopt);
        setSelectedRightPlayerIndex(std::nullopt);
        setIsButtonEnabled(true);
    }
    clearShownPlayerNames();
    m_model.setMatchesWonLeft(0);
    m_model.setMatchesWonRight(0);
    m_model.setIsDoublesMatch(false);
    // A draw and a winner both close an encounter, and while either stands matchesWonEditable()
    // refuses changes by hand, so a new start has to clear both.
    setEncounterEndedInDraw(false);
    setEncounterWinner(std::nullopt);

    // The engine is reset before the sync, otherwise the model would be filled again from the
    // session being left behind. The save follows so that it records the cleared state.
    m_engine->apply(ScoreAction::resetSession());
    syncModelFromEngine();
    saveEncounterState();
    setControlPanelShown(true);
}

// With progress at stake nothing is reset here: the mode is only remembered, and
// confirmDiscardSavedSession() or cancelDiscardSavedSession() settles it.
void PanelFlow::requestStart(AppMode mode)
{
    if (!hasMatchProgress()) {
        startMode(mode);
        return;
    }
    setPendingStartMode(mode);
    setShowDiscardSavedSessionAlert(true);
}

void PanelFlow::applyQuickMatchConfiguration(bool isDoubles, int64_t pointsToWin,
                                             int64_t bestOfSets)
{
    m_engine->apply(ScoreAction::setMode(ScoreSessionMode::Simple));
    // A target outside the four accepted values skips this block: 11 is written to the engine, 12
    // is not.
    if (isAllowedPointsToWin(pointsToWin)) {
        ScoreSessionState state = m_engine->state();
        state.pointsToWinSet = pointsToWin;
        m_engine->setState(state);
        m_engine->recomputeDerivedState();
        m_engine->persistState();
    }
    // Read again rather than reused, so that the points target just stored and the state
    // recomputed from it are carried along with the new format.
    ScoreSessionState state = m_engine->state();
    state.matchFormat = formatForBestOf(bestOfSets);
    m_engine->setState(state);
    m_engine->recomputeDerivedState();
    m_engine->persistState();
    m_model.configureMatch(isDoubles, pointsToWin, bestOfSets);
    syncModelFromEngine();
}

void PanelFlow::startQuickMatchFromHome(const QuickMatchConfiguration &configuration)
{
    requestStart(AppMode::QuickMatch);
    // requestStart() returns nothing, so the alert and the pending mode together tell whether the
    // start is still waiting for an answer or has already happened.
    if (m_showDiscardSavedSessionAlert && m_pendingStartMode == AppMode::QuickMatch) {
        // Kept until the answer: "Eliminar y continuar" plays this format, "Cancelar" drops it.
        m_pendingQuickMatchConfiguration = configuration;
        return;
    }
    // The configuration is captured by value because the caller's reference may be gone when the
    // scheduled step runs.
    schedule(0ms, [this, configuration] {
        applyQuickMatchConfiguration(configuration.isDoubles, configuration.pointsToWin,
                                     configuration.bestOfSets);
    });
}

void PanelFlow::confirmDiscardSavedSession()
{
    // Both pending values are taken out before the setters below clear them. Emptying the stored
    // configuration also keeps it from reaching a later start.
    const std::optional<AppMode> mode = m_pendingStartMode;
    const std::optional<QuickMatchConfiguration> configuration
        = std::exchange(m_pendingQuickMatchConfiguration, std::nullopt);
    setShowDiscardSavedSessionAlert(false);
    setPendingStartMode(std::nullopt);
    if (!mode)
        return;
    startMode(*mode);
    // A team encounter ignores any configuration left over from an earlier quick match request.
    if (*mode == AppMode::QuickMatch && configuration) {
        schedule(0ms, [this, configuration] {
            applyQuickMatchConfiguration(configuration->isDoubles, configuration->pointsToWin,
                                         configuration->bestOfSets);
        });
    }
}

void PanelFlow::cancelDiscardSavedSession()
{
    // Only the parked request is dropped; the session in progress stays as it was.
    m_pendingQuickMatchConfiguration.reset();
    setShowDiscardSavedSessionAlert(false);
    setPendingStartMode(std::nullopt);
}

QString PanelFlow::discardSavedSessionTitle() const
{
    return tr("Hay una sesión guardada");
}

QString PanelFlow::discardSavedSessionMessage() const
{
    return tr("Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y "
              "después «Seguir donde lo dejé».");
}

QList<DialogButton> PanelFlow::discardSavedSessionButtons() const
{
    return {
        {tr("Eliminar y continuar"), DialogButtonRole::Destructive},
        {tr("Cancelar"), DialogButtonRole::Cancel},
    };
}

// --- Resuming and opening ----------------------------------------------------------------------

void PanelFlow::resumeSavedSession()
{
    // The engine's session is the one restored at start-up; only the panel's side comes back
    // from the snapshot, so an encounter in play is resumed, not restarted.
    restoreEncounterState();
    syncModelFromEngine();
    setControlPanelShown(true);
}

void PanelFlow::openControlPanel()
{
    // Unlike startMode(), this switches the mode and shows the panel without clearing names,
    // records or score.
    setAppMode(AppMode::TeamMatch);
    setControlPanelShown(true);
}

void PanelFlow::openPlayerManager()
{
    setShowPlayerManager(true);
}

// --- Set correction ----------------------------------------------------------------------------

void PanelFlow::setEditingSet(std::optional<SetEditTarget> value)
{
    // Two empty optionals compare equal, so closing an editor that is already closed emits
    // nothing.
    if (m_editingSet == value)
        return;
    m_editingSet = value;
    Q_EMIT editingSetChanged();
}

void PanelFlow::openSetCorrection(int64_t setIndex)
{
    setEditingSet(SetEditTarget {setIndex});
}

void PanelFlow::closeSetEdit()
{
    setEditingSet(std::nullopt);
}
