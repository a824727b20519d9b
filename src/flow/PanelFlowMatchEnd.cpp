#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/FlowLog.h"
#include "players/PlayerStore.h"
#include "sheet/MatchSheetDocument.h"
#include "sheet/PDFExportManager.h"

#include <QRegularExpression>

namespace {

// The set slots that hold a whole number (an optional sign, then digits), in slot order.
QList<int64_t> slotNumbers(const QStringList &setSlots)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    QList<int64_t> numbers;
    for (const QString &slot : setSlots) {
        if (!integer.match(slot).hasMatch())
            continue;
        bool ok = false;
        const qlonglong value = slot.toLongLong(&ok);
        if (ok)
            numbers.append(value);
    }
    return numbers;
}

QString sideText(ScoreSide side)
{
    return side == ScoreSide::Left ? QStringLiteral("Izquierda") : QStringLiteral("Derecha");
}

} // namespace

// --- Set end -----------------------------------------------------------------------------------

void PanelFlow::commitPendingSet()
{
    if (isTeamEncounterMode()) {
        m_engine->apply(ScoreAction::confirmSetAndWait());
        if (m_engine->isWaitingForNextSet())
            startSetBreakCountdown(setBreakSeconds);
        return;
    }
    m_engine->apply(ScoreAction::confirmSet());
}

void PanelFlow::confirmSetFinished()
{
    // Answers the set-end question only while a won set waits: a second answer would restart
    // the set break that the first one began.
    if (!m_engine->state().currentMatch.pendingSetResult)
        return;
    setShowSetFinishedAlert(false);
    commitPendingSet();
    if (finishWonDoublesDecider())
        return;
    if (m_engine->isWaitingForNextSet())
        startSetBreakCountdown(setBreakSeconds);
}

void PanelFlow::cancelSetFinished()
{
    if (!m_engine->state().currentMatch.pendingSetResult)
        return;
    setShowSetFinishedAlert(false);
    setPendingSetIsMatchFinish(false);
    m_engine->apply(ScoreAction::undoSetEnd());
    m_model.hideIntermedio();
}

QString PanelFlow::setFinishedAlertTitle() const
{
    return m_pendingSetIsMatchFinish ? tr("Fin de partido") : tr("Fin de set");
}

QString PanelFlow::setFinishedPopupMessage() const
{
    return m_pendingSetIsMatchFinish
        ? tr("Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el "
             "último punto.")
        : tr("Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último "
             "punto.");
}

QList<DialogButton> PanelFlow::setFinishedPopupButtons() const
{
    return {
        {m_pendingSetIsMatchFinish ? tr("Confirmar partido") : tr("Continuar"),
         DialogButtonRole::Normal},
        {tr("Cancelar"), DialogButtonRole::Cancel},
    };
}

// --- Match end and encounter advance -----------------------------------------------------------

void PanelFlow::recordSinglesResult(ScoreSide winner)
{
    const int64_t index = m_currentMatchIndex;
    if (index < 0 || index >= m_matchRecords.size())
        return;
    const QList<int64_t> left = slotNumbers(m_model.setsLeft());
    const QList<int64_t> right = slotNumbers(m_model.setsRight());
    QList<MatchRecord> records = m_matchRecords;
    MatchRecord &record = records[qsizetype(index)];
    const bool leftABC = leftIsABC();
    record.abcSets = leftABC ? left : right;
    record.xyzSets = leftABC ? right : left;
    const bool abcWon = (winner == ScoreSide::Left) == leftABC;
    record.winner = abcWon ? MatchRecord::abcWinner : MatchRecord::xyzWinner;
    setMatchRecords(records);
}

void PanelFlow::afterMatchFinished(bool offer)
{
    setIsButtonEnabled(false);
    // The count on show decides, as every display shows it (a hand's correction included); the
    // records keep who played which match.
    if (const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner)
        decideByMatchesWon(*winner);
    if (!offer)
        return;
    if (isEncounterDecided()) {
        setShowQuickMatchEndOptions(false);
        saveAutomaticMatchSheet();
        schedule(followUpDelay, [this] {
            // Not for a decision taken back meanwhile.
            if (isEncounterDecided())
                askEncounterFinished();
        });
        return;
    }
    // The last singles match played and the count not deciding: the 3–3 question (also for a
    // sixth match played again after a draw).
    if (isTeamEncounterMode() && !m_model.isDoublesMatch()
        && encounterStanding().allSinglesPlayed()) {
        setShowQuickMatchEndOptions(false);
        schedule(followUpDelay, [this] {
            // Not for an encounter thrown away or a match taken back meanwhile.
            if (!isTeamEncounterMode() || !encounterStanding().allSinglesPlayed())
                return;
            // A 3–3 reached again (a match replayed after a draw) is an open question again;
            // over the home screen it waits for the panel.
            setEncounterEndedInDraw(false);
            if (!m_leftForHome)
                m_model.setShowDoublesDeciderPopup(true);
        });
        return;
    }
    if (m_appMode == AppMode::QuickMatch)
        askQuickMatchEnd();
}

void PanelFlow::acknowledgeSetFinished()
{
    if (!m_engine->state().currentMatch.pendingSetResult)
        return;
    commitPendingSet();
    finishWonDoublesDecider();
}

bool PanelFlow::finishWonDoublesDecider()
{
    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (!isTeamEncounterMode() || !m_model.isDoublesMatch() || !winner)
        return false;
    recordMatchResult(*winner);
    saveAutomaticMatchSheet();
    setShowSetFinishedAlert(false);
    setShowQuickMatchEndOptions(false);
    syncModelFromEngine();
    schedule(followUpDelay, [this] {
        // Not for a decision taken back meanwhile.
        if (isEncounterDecided())
            askEncounterFinished();
    });
    return true;
}

void PanelFlow::advanceEncounter(bool ask)
{
    // After the last match of the order, or once the encounter is decided, there is no next
    // match. The finished match stays as its confirmation left it, in the engine and in the
    // session file, whichever way it was confirmed: the 3–3 question, the end of the encounter,
    // its match sheet, the closed start controls and a restart all stand on it.
    if (m_currentMatchIndex >= m_matchSequence.size() - 1 || isEncounterDecided()) {
        setIsButtonEnabled(false);
        return;
    }

    SnapshotBatch batch(*this);
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
    setShowSetFinishedAlert(false);
    clearCardsAndTimeouts();
    setMatchFinishPopupDismissed(false);
    setPendingSetIsMatchFinish(false);
    applySideSwap(false);

    setCurrentMatchIndex(std::max<int64_t>(m_currentMatchIndex, -1) + 1);
    const std::optional<LetterPair> letters = currentLineupLetters();

    m_engine->apply(ScoreAction::resetSession());
    clearCardsAndTimeouts();
    syncModelFromEngine();

    if (letters)
        applyLineupPlayers(letters->first, letters->second);
    setPendingMatchToInsert(letters);
    setShowFirstServicePopup(false);
    if (ask)
        askFirstServer();
    setQuickMatchStarted(false);
    setIsButtonEnabled(true);
    syncModelFromEngine();
    saveEncounterState();
}

bool PanelFlow::firstServiceAnswerActs(ScoreSide side) const
{
    // A match is never started for nobody: a button panel's answer can arrive before any player
    // is on the scoreboard, and the match it started could not be given its players afterwards.
    if (m_model.leftDisplayName().isEmpty() || m_model.rightDisplayName().isEmpty())
        return false;
    if (m_showFirstServicePopup)
        return true;
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    if (match.state == ScoreMatchState::NotStarted)
        return true;
    const bool untouched = match.state == ScoreMatchState::InProgress && match.pointsLeft == 0
        && match.pointsRight == 0 && match.setHistory.isEmpty() && !match.pendingSetResult;
    // Started without a point, the server can still be corrected; the same answer again would
    // only restart the match and wipe the cards given since.
    return untouched && match.startingServerForSet != side;
}

void PanelFlow::chooseFirstServer(ScoreSide side)
{
    if (!firstServiceAnswerActs(side))
        return;
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
    setShowSetFinishedAlert(false);
    setShowFirstServicePopup(false);
    setMatchFinishPopupDismissed(false);
    setPendingSetIsMatchFinish(false);
    stopWarmUpCountdown(true);
    m_model.setStartingServiceForSet(sideText(side));
    m_model.setCurrentService(sideText(side));
    m_engine->apply(ScoreAction::startMatch(side));
    setIsButtonEnabled(false);
    setPendingMatchToInsert(std::nullopt);
}

void PanelFlow::setFirstService(ScoreSide side)
{
    // Accepted while the question is open (the doubles decider asks it over the finished sixth
    // match), before the match starts, or after its start without a point; a match under way
    // ignores it.
    chooseFirstServer(sideAsShown(side));
}

void PanelFlow::cancelFirstService()
{
    setShowFirstServicePopup(false);
    if (m_model.intermedioMode() == IntermedioMode::Warmup && m_pendingMatchToInsert) {
        const int64_t remaining = m_model.warmUpSecondsRemaining();
        if (!m_model.warmUpTimerRunning() && remaining > 0)
            startWarmUpCountdown(remaining);
        return;
    }
    // The decider's pairs are confirmed and have no lineup match to go back to: it waits under
    // their names, and starts by its warm-up or a first-service answer like any match.
    if (isDoublesDeciderOn())
        return;
    setPendingMatchToInsert(std::nullopt);
    // The players go from the match that was not started too, so that no later copy of the
    // engine onto the displays brings them back.
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    if (match.state == ScoreMatchState::NotStarted
        && (!match.leftPlayerName.isEmpty() || !match.rightPlayerName.isEmpty()))
        writeEnginePlayerNames(QString(), QString());
    m_model.setNameLeft(QString());
    m_model.setNameRight(QString());
    setSelectedLeftPlayerIndex(std::nullopt);
    setSelectedRightPlayerIndex(std::nullopt);
}

void PanelFlow::resetMatchUIState()
{
    clearCardsAndTimeouts();
    cancelTimeout();
    setShowSetFinishedAlert(false);
    setShowQuickMatchEndOptions(false);
    setMatchFinishPopupDismissed(false);
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
}

// --- Doubles decider and the match sheet -------------------------------------------------------

void PanelFlow::recordMatchResult(ScoreSide winner)
{
    QList<int64_t> left;
    QList<int64_t> right;
    for (const ScoreSetScore &set : m_engine->state().currentMatch.setHistory) {
        left.append(set.left);
        right.append(set.right);
    }
    const QString separator = QStringLiteral(" / ");
    const QString leftPair = m_model.doublesNameLeft1() + separator + m_model.doublesNameLeft2();
    const QString rightPair = m_model.doublesNameRight1() + separator + m_model.doublesNameRight2();
    const bool leftABC = leftIsABC();

    MatchRecord record;
    record.abcLetter = MatchRecord::doublesLetter;
    record.xyzLetter = MatchRecord::doublesLetter;
    record.abcPlayerName = leftABC ? leftPair : rightPair;
    record.xyzPlayerName = leftABC ? rightPair : leftPair;
    record.abcSets = leftABC ? left : right;
    record.xyzSets = leftABC ? right : left;
    const bool abcWon = (winner == ScoreSide::Left) == leftABC;
    record.winner = abcWon ? MatchRecord::abcWinner : MatchRecord::xyzWinner;

    QList<MatchRecord> records = m_matchRecords;
    const auto decider = std::find_if(records.begin(), records.end(), [](const MatchRecord &r) {
        return r.abcLetter == MatchRecord::doublesLetter
            && r.xyzLetter == MatchRecord::doublesLetter;
    });
    if (decider != records.end())
        *decider = record;
    else
        records.append(record);
    setMatchRecords(records);
    // The decider decides the encounter.
    setEncounterWinner(record.winner);
}

QString PanelFlow::saveAutomaticMatchSheet()
{
    MatchSheetDocument document;
    document.data = matchSheetData();
    document.languageCode = m_languageCode;

    QString error;
    const QString path = PDFExportManager::saveMatchSheet(document, &error);
    if (path.isEmpty())
        qCDebug(lcFlow) << "❌ Error guardando acta automática:" << error;
    return path;
}

MatchSheetData PanelFlow::matchSheetData() const
{
    const MatchSheetInfo info = MatchSheetInfo::load();
    const bool leftABC = leftIsABC();

    MatchSheetData data;
    data.abcTeamName = abcTeamName();
    data.xyzTeamName = xyzTeamName();
    data.abcPlayers = abcPlayerNames();
    data.xyzPlayers = xyzPlayerNames();
    data.records = m_matchRecords;
    data.date = info.date.value_or(QDateTime::currentDateTime());
    data.info = info;
    data.directory = m_playerStore->players();
    data.defaultLocalIsABC = leftABC;
    // The result the encounter was decided by, a hand's correction of the count included.
    data.countedMatches = sheetMatchesWon();
    // Closed as a draw: no winner, whatever the count read when the question was asked.
    data.endedInDraw = isTeamEncounterMode() && m_encounterEndedInDraw;
    // The encounter's decision names the winner, as every display does: none while it is open
    // or drawn.
    if (isTeamEncounterMode()) {
        using Held = MatchSheetData::HeldWinner;
        data.heldWinner = !isEncounterDecided()            ? Held::None
            : *m_encounterWinner == MatchRecord::abcWinner ? Held::Abc
                                                           : Held::Xyz;
    }
    return data;
}

bool PanelFlow::confirmDoublesPairs(const QStringList &leftPair, const QStringList &rightPair)
{
    if (!m_model.showDoublesPairSelector() || leftPair.size() != 2 || rightPair.size() != 2)
        return false;
    m_model.setShowDoublesPairSelector(false);
    m_model.setShowDoublesDeciderPopup(false);
    m_model.setIsDoublesMatch(true);
    m_model.setDoublesNameLeft1(leftPair.at(0));
    m_model.setDoublesNameLeft2(leftPair.at(1));
    m_model.setDoublesNameRight1(rightPair.at(0));
    m_model.setDoublesNameRight2(rightPair.at(1));
    m_engine->apply(ScoreAction::startDoublesDecider());
    // The decider is a match of its own from now on: until its first server is chosen, no
    // display may show the sixth match's points, sets or winner under the pairs' names.
    ScoreSessionState state = m_engine->state();
    state.currentMatch = ScoreSingleMatchState {};
    state.isSessionFinished = false;
    m_engine->setState(state);
    const QString left = m_model.leftDisplayName();
    const QString right = m_model.rightDisplayName();
    writeEnginePlayerNames(left, right);
    setPendingMatchToInsert(LetterPair {left, right});
    setShowFirstServicePopup(true);
    setQuickMatchStarted(false);
    setIsButtonEnabled(true);
    syncModelFromEngine();
    saveEncounterState();
    return true;
}

void PanelFlow::cancelDoublesPairs()
{
    if (!m_model.showDoublesPairSelector())
        return;
    m_model.setShowDoublesPairSelector(false);
    // Back to the 3–3 question: its two answers are the encounter's only ways on.
    if (threeAllQuestionIsDue())
        m_model.setShowDoublesDeciderPopup(true);
}

void PanelFlow::commitSetEdit(int64_t setIndex, int64_t left, int64_t right)
{
    m_engine->apply(ScoreAction::editSet(setIndex, left, right));
    syncModelFromEngine();
    if (!isTeamEncounterMode())
        return;
    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (!winner)
        return;
    if (m_model.isDoublesMatch())
        recordMatchResult(*winner);
    else
        recordSinglesResult(*winner);
    // An encounter that has its sheet (decided, or closed as a draw) has it written again.
    if (m_model.isDoublesMatch() || isEncounterDecided() || m_encounterEndedInDraw)
        saveAutomaticMatchSheet();
}

// --- Match-end and encounter-end dialogs -------------------------------------------------------

QString PanelFlow::quickMatchWinnerName() const
{
    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (!winner)
        return {};
    if (*winner == ScoreSide::Left)
        return m_model.nameLeft().isEmpty() ? tr("Jugador izquierda") : m_model.nameLeft();
    return m_model.nameRight().isEmpty() ? tr("Jugador derecha") : m_model.nameRight();
}

QString PanelFlow::quickMatchEndTitle() const
{
    return tr("Gana %1").arg(quickMatchWinnerName());
}

QString PanelFlow::quickMatchEndMessage() const
{
    return tr("Partido finalizado. ¿Qué quieres hacer ahora?");
}

QList<DialogButton> PanelFlow::quickMatchEndButtons() const
{
    return {
        {tr("Mantener nombres y jugar otro"), DialogButtonRole::Normal},
        {tr("Borrar todo"), DialogButtonRole::Destructive},
        {tr("Cerrar"), DialogButtonRole::Cancel},
    };
}

void PanelFlow::playAgainKeepingNames()
{
    setShowQuickMatchEndOptions(false);
    const QString left = m_engine->state().currentMatch.leftPlayerName;
    const QString right = m_engine->state().currentMatch.rightPlayerName;
    clearMatchFlowFlags();
    m_engine->apply(ScoreAction::resetSession());
    writeEnginePlayerNames(left, right);
    m_engine->apply(ScoreAction::startMatch(ScoreSide::Left));
    m_model.setNameLeft(left);
    m_model.setNameRight(right);
    setQuickMatchStarted(true);
    setIsButtonEnabled(false);
    syncModelFromEngine();
}

void PanelFlow::clearQuickMatch()
{
    setShowQuickMatchEndOptions(false);
    clearMatchFlowFlags();
    m_model.setNameLeft(QString());
    m_model.setNameRight(QString());
    setQuickMatchStarted(false);
    m_engine->apply(ScoreAction::resetSession());
    syncModelFromEngine();
    setIsButtonEnabled(true);
}

void PanelFlow::closeQuickMatchEndOptions()
{
    setShowQuickMatchEndOptions(false);
    setIsButtonEnabled(true);
    setMatchFinishPopupDismissed(true);
}

QString PanelFlow::doublesDeciderTitle() const
{
    return tr("Empate 3-3");
}

QString PanelFlow::doublesDeciderMessage() const
{
    return tr("El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de "
              "desempate?");
}

QList<DialogButton> PanelFlow::doublesDeciderButtons() const
{
    return {
        {tr("Jugar dobles"), DialogButtonRole::Normal},
        {tr("Cerrar encuentro así"), DialogButtonRole::Cancel},
    };
}

void PanelFlow::playDoublesDecider()
{
    if (!m_model.showDoublesDeciderPopup())
        return;
    m_model.setShowDoublesDeciderPopup(false);
    m_model.setShowDoublesPairSelector(true);
}

void PanelFlow::closeEncounterAsDraw()
{
    if (!m_model.showDoublesDeciderPopup())
        return;
    ScoreSessionState state = m_engine->state();
    if (state.teamState) {
        state.teamState->encounterEndedInDraw = true;
        state.teamState->winner.reset();
    }
    state.isSessionFinished = true;
    m_engine->setState(state);
    m_engine->persistState();
    m_model.setShowDoublesDeciderPopup(false);
    m_model.setShowDoublesPairSelector(false);
    syncModelFromEngine();
    SnapshotBatch batch(*this);
    setEncounterEndedInDraw(true);
    saveEncounterState();
    // The encounter's sheet names no winner now; it takes the place of a sheet saved for a
    // decision that was taken back since.
    saveAutomaticMatchSheet();
}

std::optional<ScoreSide> PanelFlow::encounterWinnerSide() const
{
    if (isTeamEncounterMode()) {
        if (m_encounterWinner)
            return sideOfLetters(*m_encounterWinner == MatchRecord::abcWinner);
    }
    const ScoreSessionState &state = m_engine->state();
    if (state.teamState && state.teamState->winner)
        return state.teamState->winner;
    return state.currentMatch.winner;
}

QString PanelFlow::encounterWinnerName() const
{
    const std::optional<ScoreSide> winner = encounterWinnerSide();
    if (!winner)
        return tr("el encuentro");
    if (*winner == ScoreSide::Left)
        return m_model.teamNameLeft().isEmpty() ? tr("Equipo local") : m_model.teamNameLeft();
    return m_model.teamNameRight().isEmpty() ? tr("Equipo visitante") : m_model.teamNameRight();
}

QImage PanelFlow::encounterWinnerEmblem() const
{
    const std::optional<ScoreSide> winner = encounterWinnerSide();
    if (!winner)
        return {};
    return *winner == ScoreSide::Left ? m_model.leftLogo() : m_model.rightLogo();
}

void PanelFlow::acceptEncounterFinished()
{
    setShowTeamEncounterFinishedAlert(false);
}
