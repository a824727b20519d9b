/*
 * Takes an encounter match from its lineup letters to the first-service question, and handles set
 * breaks, quick matches, resets and side changes. Lineup letters become player names in the model
 * and the engine, m_pendingMatchToInsert carries the match through the warm-up, and endWarmUp asks
 * who serves. encounterControlSection derives the buttons and their enabled flags from the current
 * state, and activateControl builds that list again before it runs an action. Starts and resets
 * change the engine first and then call syncModelFromEngine, so that the model follows.
 */
#include "flow/PanelFlow.h"

#include "app/GlobalShortcutManager.h"
#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"

namespace {

bool isBlank(const QString &text)
{
    // A name made only of spaces counts as missing.
    return text.trimmed().isEmpty();
}

// Sets of a match of the model's format: 1, 3, 5 or 7.
qsizetype setsOfFormat(MatchFormat format)
{
    return qsizetype(rawValue(toScoreMatchFormat(format)));
}

// Names each control as a screen reader reads it: its label (its lines joined), or its help text
// when it is drawn as a symbol only. A name given already (a label with a clock) stays.
QList<MatchControl> withNames(QList<MatchControl> controls)
{
    for (MatchControl &control : controls) {
        if (!control.name.isEmpty())
            continue;
        // "Insertar" and "jugadores" become "Insertar jugadores", while the service arrow, which
        // has no lines, is named by its help text.
        control.name
            = control.lines.isEmpty() ? control.helpText : control.lines.join(QLatin1Char(' '));
    }
    return controls;
}

} // namespace

// --- Set break and warm-up ---------------------------------------------------------------------

void PanelFlow::endSetBreak()
{
    // Stopped whether or not the engine still waits, so no countdown outlives this call.
    stopSetBreakCountdown();
    // Only a waiting match is put in progress: without this test, a late call could reopen a match
    // that is already finished.
    if (m_engine->isWaitingForNextSet()) {
        // A copy is edited and handed back through setState; the engine's own state is not changed
        // in place.
        ScoreSessionState state = m_engine->state();
        state.currentMatch.state = ScoreMatchState::InProgress;
        m_engine->setState(state);
        // The engine may have no model linked, so the pointer is tested before use.
        if (ScoreModelLink *link = m_engine->model())
            link->hideIntermedio();
        // The state went in through setState and not as an action, so it is persisted by this
        // explicit call.
        m_engine->persistState();
    }
    syncModelFromEngine();
}

void PanelFlow::endWarmUp()
{
    SnapshotBatch batch(*this);
    stopWarmUpCountdown(false);
    // Without a pending match there is nobody to ask about: the countdown ends and no question
    // follows.
    if (!m_pendingMatchToInsert)
        return;
    // Its screen stays until the first service; a restart asks the question again.
    setWarmUpEndedSecondsLeft(m_model.warmUpSecondsRemaining());
    // Away from the panel the question is only noted, to be asked on return. The seconds left are
    // stored before this branch, so both ways keep them for a restart.
    if (m_leftForHome) {
        m_firstServerAskedOnReturn = true;
        return;
    }
    setShowFirstServicePopup(true);
}

void PanelFlow::startWarmUp()
{
    // A decided encounter has no match left to warm up for, whoever asks.
    if (isEncounterDecided())
        return;
    // The decider takes its names from the confirmed pairs, so it must not reach the lineup lookup
    // below.
    if (isDoublesDeciderOn()) {
        startDeciderWarmUp();
        return;
    }
    // A match already won makes way for the next one. This must come before currentLineupLetters,
    // which reads m_currentMatchIndex and would otherwise answer with the match just played.
    if (m_engine->state().currentMatch.winner)
        advanceEncounter(false);
    const std::optional<LetterPair> letters = currentLineupLetters();
    if (!letters)
        return;
    // Tested before applyLineupPlayers, which clears the cards and timeouts even when it then
    // finds no players.
    if (!lineupPlayersPresent(letters->first, letters->second)) {
        setShowMissingPlayersAlert(true);
        return;
    }
    applyLineupPlayers(letters->first, letters->second);
    // Set before the countdown starts, because endWarmUp asks for the first server only when a
    // match is pending.
    setPendingMatchToInsert(letters);
    // A set break still counting would otherwise run on beneath the warm-up.
    stopSetBreakCountdown();
    showWarmUpScreen();
    startWarmUpCountdown(warmUpSeconds);
}

void PanelFlow::startDeciderWarmUp()
{
    // The decider is played by the pairs confirmed for it, not by a pairing of the lineups: they
    // stay on the scoreboard, and the warm-up ends in the first-service question as for any match.
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    // A decider that has started or been won gets no warm-up, since the lines below would clear
    // its cards and timeouts.
    if (match.winner || match.state != ScoreMatchState::NotStarted)
        return;
    // This LetterPair holds the shown names of the two pairs, not lineup letters. They are read
    // once, before the sync, and serve both as the engine's names and as the pending match.
    const LetterPair pairs {m_model.leftDisplayName(), m_model.rightDisplayName()};
    clearCardsAndTimeouts();
    writeEnginePlayerNames(pairs.first, pairs.second);
    syncModelFromEngine();
    setPendingMatchToInsert(pairs);
    stopSetBreakCountdown();
    showWarmUpScreen();
    startWarmUpCountdown(warmUpSeconds);
}

void PanelFlow::showWarmUpScreen()
{
    m_model.setOverlayEnabled(true);
    m_model.setShowStartScreen(false);
    // No length is given, so the screen does not end with the countdown, and a delay of 0.0 shows
    // it at once.
    m_model.showIntermedio(IntermedioMode::Warmup, std::nullopt, std::nullopt, 0.0);
}

void PanelFlow::warmUpOrStartAction()
{
    // The screen decides, not the clock. It stays up after the countdown has run out, so a press
    // then goes to endWarmUp and brings the first-service question back.
    if (m_model.intermedioMode() == IntermedioMode::Warmup)
        endWarmUp();
    else
        startWarmUp();
}

bool PanelFlow::canWarmUp() const
{
    // Quick matches have no warm-up.
    if (!isTeamEncounterMode())
        return false;
    // Four wins end the encounter: the order may still hold matches, but none is played.
    if (isEncounterDecided())
        return false;
    // The same button ends the warm-up, so it has to stay enabled while the screen shows.
    if (m_model.intermedioMode() == IntermedioMode::Warmup)
        return true;
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    // The decider has no match after it.
    if (isDoublesDeciderOn())
        return !match.winner && match.state == ScoreMatchState::NotStarted;
    // A match without a winner can be warmed up for only until it starts; once it is in progress
    // the button is off.
    if (!match.winner)
        return match.state == ScoreMatchState::NotStarted;
    // After a won match the warm-up is for the next one, so one must remain. With six matches,
    // index 4 still allows it (4 < 5) and index 5, the last, does not.
    return m_currentMatchIndex < m_matchSequence.size() - 1;
}

bool PanelFlow::isWarmUpButtonHighlighted() const
{
    if (!canWarmUp())
        return false;
    // Narrower than canWarmUp: after a won match the button can be enabled for the next one
    // without being highlighted.
    return m_model.intermedioMode() == IntermedioMode::Warmup
        || m_engine->state().currentMatch.state == ScoreMatchState::NotStarted;
}

// --- Lineups -----------------------------------------------------------------------------------

std::optional<PanelFlow::LetterPair> PanelFlow::currentLineupLetters() const
{
    // An index outside the order gives no letters, and the callers then stop without touching the
    // scoreboard.
    if (m_currentMatchIndex < 0 || m_currentMatchIndex >= m_matchSequence.size())
        return std::nullopt;
    const LetterPair &pair = m_matchSequence.at(qsizetype(m_currentMatchIndex));
    // The order stores the ABC letter first. The pair B and X comes back as B, X with ABC on the
    // left, and as X, B otherwise.
    return leftIsABC() ? pair : LetterPair {pair.second, pair.first};
}

void PanelFlow::toggleLetterSides()
{
    // The records name their winners by letters: once a match has started, a switch would hand
    // its result, and every result before it, to the other team.
    if (encounterHasBegun() || lineupOrderIsOver())
        return;
    m_model.setLeftLettersSet(leftIsABC() ? LettersSet::Xyz : LettersSet::Abc);
    // A lineup match already on the scoreboard (inserted, or warming up) is the same match of
    // the order under the new letters: its players follow them, so the result it is recorded
    // with names the players who played it.
    if (!m_pendingMatchToInsert)
        return;
    // Read after the switch, so the letters already come in the new order. A pending B against X
    // used the second name on the left and the first on the right; now X takes the first name on
    // the left and B the second on the right.
    const std::optional<LetterPair> letters = currentLineupLetters();
    if (letters && lineupPlayersPresent(letters->first, letters->second)) {
        applyLineupPlayers(letters->first, letters->second);
        setPendingMatchToInsert(letters);
    }
}

bool PanelFlow::lineupPlayersPresent(const QString &leftLetter, const QString &rightLetter) const
{
    const qsizetype leftSlot = leftTeamLetters().indexOf(leftLetter);
    const qsizetype rightSlot = rightTeamLetters().indexOf(rightLetter);
    // indexOf gives -1 for a letter that does not belong to that side's team, so letters passed in
    // the wrong order are refused.
    if (leftSlot < 0 || rightSlot < 0)
        return false;
    // value() gives an empty name beyond the end of a list, so a short lineup counts as a missing
    // player.
    return !isBlank(m_leftPlayerNames.value(leftSlot))
        && !isBlank(m_rightPlayerNames.value(rightSlot));
}

void PanelFlow::applyLineupPlayers(const QString &leftLetter, const QString &rightLetter)
{
    // The cards and timeouts belong to the previous players, so they go before the new names come
    // in.
    clearCardsAndTimeouts();
    const qsizetype leftSlot = leftTeamLetters().indexOf(leftLetter);
    const qsizetype rightSlot = rightTeamLetters().indexOf(rightLetter);
    if (leftSlot < 0 || rightSlot < 0)
        return;
    const QString left = m_leftPlayerNames.value(leftSlot);
    const QString right = m_rightPlayerNames.value(rightSlot);
    setSelectedLeftPlayerIndex(leftSlot);
    m_model.setNameLeft(left);
    setSelectedRightPlayerIndex(rightSlot);
    m_model.setNameRight(right);
    // The selected index, the shown name and the engine's name must agree. A change to one of
    // these writes needs the others too, or the scoreboard and the engine name different players.
    writeEnginePlayerNames(left, right);
}

void PanelFlow::insertLineupPlayers()
{
    // The same condition that enables the insert button, repeated for calls that do not come
    // through activateControl.
    if (!m_isButtonEnabled || lineupOrderIsOver())
        return;
    const std::optional<LetterPair> letters = currentLineupLetters();
    if (!letters)
        return;
    if (!lineupPlayersPresent(letters->first, letters->second)) {
        setShowMissingPlayersAlert(true);
        return;
    }
    applyLineupPlayers(letters->first, letters->second);
    // The match only waits here: no countdown starts and no question is asked until the warm-up.
    setPendingMatchToInsert(letters);
}

// --- Quick match and resets --------------------------------------------------------------------

void PanelFlow::startQuickMatchFromPanel()
{
    if (!m_model.hasAllPlayerNames())
        return;
    // What the previous match left behind goes first, so its handled finish and set count are not
    // taken for those of the new match.
    setHasHandledCurrentMatchFinish(false);
    setShowSetFinishedAlert(false);
    setShowQuickMatchEndOptions(false);
    setMatchFinishPopupDismissed(false);
    setHandledSetCount(0);
    clearCardsAndTimeouts();
    // The engine gets the names before the start action, so the match begins with its players in
    // place.
    writeEnginePlayerNames(m_model.leftDisplayName(), m_model.rightDisplayName());
    // Starts at once with Left, without the first-service question that follows an encounter's
    // warm-up.
    m_engine->apply(ScoreAction::startMatch(ScoreSide::Left));
    setQuickMatchStarted(true);
    setIsButtonEnabled(false);
    syncModelFromEngine();
}

void PanelFlow::askResetEncounter()
{
    // Nothing is erased yet; confirmResetByMode does that once the user agrees.
    setShowResetPlayersAlert(true);
}

void PanelFlow::confirmResetByMode()
{
    setShowResetPlayersAlert(false);
    // A quick match reset leaves the lineups, team names and match records alone; only
    // resetEncounter clears them.
    if (m_appMode == AppMode::QuickMatch)
        resetQuickMatch();
    else
        resetEncounter();
}

void PanelFlow::clearShownPlayerNames()
{
    m_model.setNameLeft(QString());
    m_model.setNameRight(QString());
    // The doubles names go as well, whichever kind of match was shown, so an old pair cannot
    // reappear with the next doubles match.
    m_model.setDoublesNameLeft1(QString());
    m_model.setDoublesNameLeft2(QString());
    m_model.setDoublesNameRight1(QString());
    m_model.setDoublesNameRight2(QString());
}

void PanelFlow::resetQuickMatch()
{
    setShowSetFinishedAlert(false);
    setShowQuickMatchEndOptions(false);
    setMatchFinishPopupDismissed(false);
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
    m_engine->apply(ScoreAction::resetSession());
    clearShownPlayerNames();
    m_model.setIsDoublesMatch(false);
    const qsizetype sets = setsOfFormat(m_model.matchFormat());
    // One empty text for each set of the format: with five sets, each side gets five blank cells.
    m_model.setSetsLeft(QStringList(sets, QString()));
    m_model.setSetsRight(QStringList(sets, QString()));
    setQuickMatchStarted(false);
    setIsButtonEnabled(true);
    clearCardsAndTimeouts();
    // Comes last, so the model takes over the engine's state after the reset.
    syncModelFromEngine();
}

void PanelFlow::resetEncounter()
{
    // The many changes below are held together, so no snapshot is written with the encounter half
    // erased.
    SnapshotBatch batch(*this);
    deleteSavedEncounter();
    discardWaitingMatch();
    setHasHandledCurrentMatchFinish(false);
    setShowSetFinishedAlert(false);
    setShowQuickMatchEndOptions(false);
    setMatchFinishPopupDismissed(false);
    setShowTeamEncounterFinishedAlert(false);
    setHandledSetCount(0);
    setQuickMatchStarted(false);
    setIsButtonEnabled(true);
    // Three empty names rather than an empty list: each position stands for one letter of the
    // team.
    setLeftPlayerNames({QString(), QString(), QString()});
    setRightPlayerNames({QString(), QString(), QString()});
    clearShownPlayerNames();
    m_model.setTeamNameLeft(QString());
    m_model.setTeamNameRight(QString());
    m_model.setIsDoublesMatch(false);
    m_model.setMatchesWonLeft(0);
    m_model.setMatchesWonRight(0);
    setEncounterEndedInDraw(false);
    // A winner left here would keep isEncounterDecided true, and with it the warm-up and the
    // insertion of players closed for the new encounter.
    setEncounterWinner(std::nullopt);
    m_model.setLastFinishedMatch(std::nullopt);
    setCurrentMatchIndex(0);
    applySideSwap(false);
    // encounterHasBegun and lineupOrderIsOver both read the records, so old winners would keep the
    // letter switch locked.
    setMatchRecords(initialMatchRecords());
    m_engine->apply(ScoreAction::resetSession());
    clearCardsAndTimeouts();
    syncModelFromEngine();
}

// --- Service and sides -------------------------------------------------------------------------

void PanelFlow::changeServiceAction()
{
    // The same guard as for the service shortcut: no change while a set is being processed.
    if (!m_isSetProcessing)
        m_engine->apply(ScoreAction::changeService());
}

void PanelFlow::swapSidesAnimated()
{
    if (m_isSetProcessing)
        return;
    // Emitted before the swap, so a directly connected receiver still finds the old sides.
    Q_EMIT sideSwapAnimationRequested();
    swapSides();
}

void PanelFlow::swapSides()
{
    // There is no check of m_isSetProcessing here; swapSidesAnimated makes it before calling.
    setIsSwapped(!m_isSwapped);
    toggleFullViewType();
}

// --- The match control column ------------------------------------------------------------------

QList<MatchControl> PanelFlow::encounterControlSection() const
{
    using Kind = MatchControl::Kind;
    const bool team = isTeamEncounterMode();
    QList<MatchControl> controls;

    if (team) {
        // Once the order is over the lineups are the played matches': an insertion would put a
        // singles pair over the decider's. Once a match has started, a letter switch would move
        // the played matches' names and results to the other team.
        const bool lineupOpen = m_isButtonEnabled && !lineupOrderIsOver();
        MatchControl letters;
        letters.kind = Kind::LetterSwitch;
        // The letters of the left team come first, so the label turns round with each switch.
        letters.lines = {leftIsABC() ? QStringLiteral("ABC / XYZ") : QStringLiteral("XYZ / ABC")};
        // Stricter than the insertion below, which stays open between matches until the order is
        // over.
        letters.enabled = lineupOpen && !encounterHasBegun();
        letters.helpText = tr("Cambia qué equipo juega con las letras ABC y cuál con XYZ");
        controls.append(letters);

        MatchControl insert;
        insert.kind = Kind::InsertPlayers;
        insert.lines = {tr("Insertar"), tr("jugadores")};
        insert.enabled = lineupOpen;
        insert.highlighted = lineupOpen;
        insert.helpText = tr("Pone en el marcador los jugadores que tocan según el orden oficial. "
                             "El partido se empieza con Calentamiento");
        controls.append(insert);
    } else {
        const bool ready = m_model.hasAllPlayerNames();
        MatchControl start;
        start.kind = Kind::QuickStart;
        start.lines = {m_quickMatchStarted ? tr("Partido iniciado") : tr("Iniciar partido")};
        // Once started, the button stays in the column as a disabled, bordered notice rather than
        // disappearing.
        start.enabled = !m_quickMatchStarted && ready;
        start.highlighted = !m_quickMatchStarted && ready;
        start.bordered = m_quickMatchStarted;
        start.helpText = tr("Empieza el partido rápido con los nombres introducidos");
        controls.append(start);
    }

    MatchControl reset;
    reset.kind = Kind::NewEncounter;
    reset.lines = {tr("Nuevo encuentro")};
    reset.helpText = tr("Borra los jugadores y prepara un encuentro nuevo");
    controls.append(reset);

    // The arrow shows the engine's serving side; it is not mirrored with the panel's sides.
    MatchControl service;
    service.kind = Kind::ChangeService;
    service.symbol = m_engine->state().currentMatch.currentServer == ScoreSide::Left
        ? QStringLiteral("arrow.left")
        : QStringLiteral("arrow.right");
    service.bordered = true;
    service.helpText = tr("Cambia a mano qué jugador tiene el servicio");
    controls.append(service);

    MatchControl sides;
    sides.kind = Kind::ChangeSides;
    sides.lines = {tr("Cambiar lados")};
    sides.symbol = QStringLiteral("arrow.left.arrow.right");
    // The label of the global side-change key (X on a US layout) in the layout in use.
    sides.helpText = tr("Intercambia el lado de los jugadores en el marcador (%1)")
                         .arg(keyDisplayCharacter(7, QStringLiteral("X")));
    controls.append(sides);

    // A quick match ends with four controls: start, new encounter, service and sides. An encounter
    // has seven, with the next two added.
    if (!team)
        return withNames(controls);

    const bool waiting = m_engine->isWaitingForNextSet();
    MatchControl beginSet;
    beginSet.kind = Kind::BeginSet;
    // The clock is part of the label only while at least one second is left; at 0 the plain label
    // returns.
    beginSet.lines = {m_model.setBreakSecondsRemaining() >= 1
                          ? tr("Empezar set  %1").arg(m_model.setBreakClockText())
                          : tr("Empezar set")};
    // The name is given without the clock, so what a screen reader announces does not change every
    // second. withNames keeps a name that is already set.
    beginSet.name = tr("Empezar set");
    // The same test as in endSetBreak, so the button is enabled just when a press can begin a set.
    beginSet.enabled = waiting;
    beginSet.highlighted = waiting;
    beginSet.helpText = waiting ? tr("Empieza ya el siguiente set y corta el minuto de descanso")
                                : tr("Se activa cuando se confirma un set");
    controls.append(beginSet);

    const bool warmingUp = m_model.intermedioMode() == IntermedioMode::Warmup;
    const bool canWarm = canWarmUp();
    MatchControl warmUp;
    warmUp.kind = Kind::WarmUpOrStart;
    warmUp.lines = {warmingUp ? tr("Comenzar partido") : tr("Calentamiento")};
    // When the countdown reaches 0 the clock line goes, but the label still offers to start the
    // match because the screen is still up.
    if (warmingUp && m_model.warmUpSecondsRemaining() > 0)
        warmUp.clockLine = m_model.warmUpClockText();
    warmUp.enabled = canWarm;
    warmUp.highlighted = isWarmUpButtonHighlighted();
    warmUp.helpText = warmingUp
        ? tr("Quita la presentación y empieza el partido: preguntará quién saca")
        : canWarm ? tr("Presenta en OBS a los jugadores del siguiente partido mientras calientan")
                  : tr("Se activa cuando hay un partido preparado o acaba de terminar uno");
    controls.append(warmUp);
    return withNames(controls);
}

bool PanelFlow::activateControl(MatchControl::Kind kind)
{
    using Kind = MatchControl::Kind;
    // Built afresh at the moment of the press, so a button drawn earlier cannot run an action that
    // has been disabled since.
    const QList<MatchControl> controls = encounterControlSection();
    const auto control = std::find_if(controls.begin(), controls.end(),
                                      [kind](const MatchControl &c) { return c.kind == kind; });
    // A kind that is not in this mode's list, such as BeginSet in a quick match, is refused like a
    // disabled one.
    if (control == controls.end() || !control->enabled)
        return false;
    switch (kind) {
    case Kind::LetterSwitch:
        toggleLetterSides();
        break;
    case Kind::InsertPlayers:
        insertLineupPlayers();
        break;
    case Kind::QuickStart:
        startQuickMatchFromPanel();
        break;
    case Kind::NewEncounter:
        askResetEncounter();
        break;
    case Kind::ChangeService:
        changeServiceAction();
        break;
    case Kind::ChangeSides:
        swapSidesAnimated();
        break;
    case Kind::BeginSet:
        endSetBreak();
        break;
    case Kind::WarmUpOrStart:
        warmUpOrStartAction();
        break;
    }
    // True means that the action was run, not that it changed the match: inserting players with a
    // name missing only raises the alert and still ends here.
    return true;
}
