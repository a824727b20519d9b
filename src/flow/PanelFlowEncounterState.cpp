#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/EncounterSnapshot.h"
#include "flow/FlowLog.h"
#include "sheet/PDFExportManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

void PanelFlow::snapshotValueChanged()
{
    if (m_snapshotBatchDepth > 0) {
        m_snapshotDirty = true;
        return;
    }
    saveEncounterState();
}

void PanelFlow::saveEncounterState()
{
    m_snapshotDirty = false;
    // What shows the encounter follows it, whether or not the file below can be written.
    Q_EMIT encounterChanged();
    EncounterSnapshot snapshot;
    SavedEncounterState &state = snapshot.state;
    state.appModeRawValue = rawValue(m_appMode);
    state.leftPlayerNames = m_leftPlayerNames;
    state.rightPlayerNames = m_rightPlayerNames;
    state.teamNameLeft = m_model.teamNameLeft();
    state.teamNameRight = m_model.teamNameRight();
    state.currentMatchIndex = m_currentMatchIndex;
    state.isSwapped = m_isSwapped;
    state.isDoublesMatch = m_model.isDoublesMatch();
    state.doublesNameLeft1 = m_model.doublesNameLeft1();
    state.doublesNameLeft2 = m_model.doublesNameLeft2();
    state.doublesNameRight1 = m_model.doublesNameRight1();
    state.doublesNameRight2 = m_model.doublesNameRight2();
    snapshot.matchRecords = m_matchRecords;
    if (m_sidesAtNextSetStart) {
        snapshot.sidesAtNextSetStart = EncounterSnapshot::PendingEnds {
            m_sidesAtNextSetStart->setCount, m_sidesAtNextSetStart->swapped};
    }
    snapshot.setBreakEndsAt = m_setBreakEndsAt;
    snapshot.warmUpEndsAt = m_warmUpEndsAt;
    // Only while its screen still shows: whatever took the warm-up's screen away ended it.
    if (m_model.intermedioMode() == IntermedioMode::Warmup)
        snapshot.warmUpEndedSecondsLeft = m_warmUpEndedSecondsLeft;
    snapshot.matchesWon
        = EncounterSnapshot::MatchesWon {m_model.matchesWonLeft(), m_model.matchesWonRight()};
    snapshot.cardsAndTimeouts = EncounterSnapshot::CardsAndTimeouts {
        m_model.yellowCardsLeft(), m_model.yellowCardsRight(),  m_model.redCardLeft(),
        m_model.redCardRight(),    m_model.timeoutLeftActive(), m_model.timeoutRightActive()};
    snapshot.encounterEndedInDraw = m_encounterEndedInDraw;
    snapshot.leftLettersSet = ::rawValue(m_model.leftLettersSet());
    snapshot.encounterWinner = m_encounterWinner.value_or(QString());

    // Written whole or not at all: a crash or a full disk keeps the previous snapshot.
    const QString path = savedEncounterFileURL();
    if (!m_snapshotGuard.mayWrite(path))
        return;
    if (const auto error = AtomicFile::write(path, snapshot.toJsonBytes()))
        qCDebug(lcFlow) << "Error guardando encuentro:" << error->reason;
}

void PanelFlow::restoreEncounterState()
{
    const std::optional<QByteArray> bytes = m_snapshotGuard.read(savedEncounterFileURL());
    if (!bytes)
        return;
    const std::optional<EncounterSnapshot> snapshot = EncounterSnapshot::fromJsonBytes(*bytes);
    if (!snapshot)
        return;
    const SavedEncounterState &state = snapshot->state;
    namespace Rules = EncounterSnapshotRules;

    SnapshotBatch batch(*this);
    if (const std::optional<AppMode> mode = appModeFromRaw(state.appModeRawValue))
        setAppMode(*mode);
    // The records name their winners by letters, so the letters come back before anything
    // reads them; an earlier release's file was always read back with ABC on the left.
    m_model.setLeftLettersSet(
        lettersSetFromRaw(snapshot->leftLettersSet.value_or(QString())).value_or(LettersSet::Abc));
    setLeftPlayerNames(Rules::normalizedLineup(state.leftPlayerNames));
    setRightPlayerNames(Rules::normalizedLineup(state.rightPlayerNames));
    m_model.setTeamNameLeft(state.teamNameLeft);
    m_model.setTeamNameRight(state.teamNameRight);
    setCurrentMatchIndex(
        Rules::normalizedMatchIndex(state.currentMatchIndex, m_matchSequence.size()));
    applySideSwap(state.isSwapped);

    // Records of another order (or none, from an earlier release) leave the flow's own.
    if (snapshot->matchRecords
        && Rules::recordsFitSequence(*snapshot->matchRecords, m_matchSequence))
        setMatchRecords(*snapshot->matchRecords);

    // The doubles flag is also the quick match's setting, so it comes back only for a decider,
    // under way or played to its end (a correction of its sets is still the decider's); everything
    // else starts without doubles.
    const bool decider
        = isTeamEncounterMode() && state.isDoublesMatch && encounterStanding().allSinglesPlayed();
    m_model.setIsDoublesMatch(decider);
    m_model.setDoublesNameLeft1(decider ? state.doublesNameLeft1 : QString());
    m_model.setDoublesNameLeft2(decider ? state.doublesNameLeft2 : QString());
    m_model.setDoublesNameRight1(decider ? state.doublesNameRight1 : QString());
    m_model.setDoublesNameRight2(decider ? state.doublesNameRight2 : QString());

    // The counts as they were shown; a file of an earlier release has none, and they are
    // counted from the results.
    if (snapshot->matchesWon) {
        m_model.setMatchesWonLeft(Rules::normalizedMatchesWon(snapshot->matchesWon->left));
        m_model.setMatchesWonRight(Rules::normalizedMatchesWon(snapshot->matchesWon->right));
    } else {
        restoreMatchesWonFromRecords();
    }
    // The cards and timeouts taken in the match in play; an earlier release's file leaves the
    // model's.
    if (snapshot->cardsAndTimeouts) {
        const EncounterSnapshot::CardsAndTimeouts cards
            = Rules::normalizedCards(*snapshot->cardsAndTimeouts, maxYellowCards);
        m_model.setYellowCardsLeft(cards.yellowCardsLeft);
        m_model.setYellowCardsRight(cards.yellowCardsRight);
        m_model.setRedCardLeft(cards.redCardLeft);
        m_model.setRedCardRight(cards.redCardRight);
        m_model.setTimeoutLeftActive(cards.timeoutLeftActive);
        m_model.setTimeoutRightActive(cards.timeoutRightActive);
    }
    setEncounterEndedInDraw(snapshot->encounterEndedInDraw);
    // The decision as it was made; an earlier release's file decided by the records.
    if (snapshot->encounterWinner) {
        setEncounterWinner(snapshot->encounterWinner->isEmpty()
                               ? std::nullopt
                               : std::optional<QString>(*snapshot->encounterWinner));
    } else {
        setEncounterWinner(isTeamEncounterMode() ? encounterStanding().winner() : std::nullopt);
    }
    // A finished encounter match was counted and recorded before the stop: its end is handled,
    // so a set reset takes it back with its record and its count, as before the stop.
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    if (isTeamEncounterMode() && match.winner) {
        bool recorded = false;
        if (m_model.isDoublesMatch()) {
            recorded = std::any_of(m_matchRecords.begin(), m_matchRecords.end(),
                                   [](const MatchRecord &r) { return r.isDoubles() && r.winner; });
        } else if (m_currentMatchIndex >= 0 && m_currentMatchIndex < m_matchRecords.size()) {
            recorded = m_matchRecords.at(qsizetype(m_currentMatchIndex)).winner.has_value();
        }
        setHasHandledCurrentMatchFinish(recorded);
    }

    // The waits that were running; handleMainAppear resumes them once the countdowns' callbacks
    // are in place. A change of ends belongs to a set break that is still waiting.
    if (snapshot->sidesAtNextSetStart && m_engine->isWaitingForNextSet()) {
        setSidesAtNextSetStart(SidesAtNextSetStart {snapshot->sidesAtNextSetStart->setCount,
                                                    snapshot->sidesAtNextSetStart->swapped});
    }
    setSetBreakEndsAt(snapshot->setBreakEndsAt);
    setWarmUpEndsAt(snapshot->warmUpEndsAt);
    setWarmUpEndedSecondsLeft(snapshot->warmUpEndedSecondsLeft);
}

void PanelFlow::resumeInterruptedWaits()
{
    namespace Rules = EncounterSnapshotRules;
    const int64_t now = m_clock->wallNow().count();

    if (m_setBreakEndsAt) {
        if (!m_engine->isWaitingForNextSet()) {
            setSetBreakEndsAt(std::nullopt);
        } else if (const int64_t left = Rules::secondsLeft(*m_setBreakEndsAt, now, setBreakSeconds);
                   left > 0) {
            // The same deadline goes on, so a second restart still ends the break on time.
            m_model.showIntermedio(IntermedioMode::Set, std::nullopt, std::nullopt, 0.0);
            m_model.startSetBreak(left);
        } else {
            endSetBreak();
        }
    }

    if (m_warmUpEndsAt) {
        const std::optional<LetterPair> waiting = matchAwaitingRestoredWarmUp();
        // A running warm-up is not also an ended one (a file edited by hand may say both).
        setWarmUpEndedSecondsLeft(std::nullopt);
        if (!waiting) {
            setWarmUpEndsAt(std::nullopt);
            return;
        }
        setPendingMatchToInsert(waiting);
        showWarmUpScreen();
        if (const int64_t left = Rules::secondsLeft(*m_warmUpEndsAt, now, warmUpSeconds);
            left > 0) {
            m_model.startWarmUp(left);
        } else {
            m_model.setWarmUpSecondsRemaining(0);
            endWarmUp();
        }
    } else if (m_warmUpEndedSecondsLeft) {
        // Ended before the stop, early or by its countdown: its screen and the first-service
        // question come back, with the seconds it had left (a "Cancelar" goes on with them).
        const std::optional<LetterPair> waiting = matchAwaitingRestoredWarmUp();
        if (!waiting) {
            setWarmUpEndedSecondsLeft(std::nullopt);
            return;
        }
        setPendingMatchToInsert(waiting);
        showWarmUpScreen();
        m_model.setWarmUpSecondsRemaining(
            std::clamp<int64_t>(*m_warmUpEndedSecondsLeft, 0, warmUpSeconds));
        endWarmUp();
    }
}

std::optional<PanelFlow::LetterPair> PanelFlow::matchAwaitingRestoredWarmUp() const
{
    if (!isTeamEncounterMode() || isEncounterDecided()
        || m_engine->state().currentMatch.state != ScoreMatchState::NotStarted)
        return std::nullopt;
    if (isDoublesDeciderOn())
        return LetterPair {m_model.leftDisplayName(), m_model.rightDisplayName()};
    const std::optional<LetterPair> letters = currentLineupLetters();
    if (letters && lineupPlayersPresent(letters->first, letters->second))
        return letters;
    return std::nullopt;
}

void PanelFlow::startSetBreakCountdown(int64_t seconds)
{
    m_model.startSetBreak(seconds);
    setSetBreakEndsAt(m_clock->wallNow().count() + seconds * 1000);
}

void PanelFlow::startWarmUpCountdown(int64_t seconds)
{
    SnapshotBatch batch(*this);
    m_model.startWarmUp(seconds);
    setWarmUpEndsAt(m_clock->wallNow().count() + seconds * 1000);
    setWarmUpEndedSecondsLeft(std::nullopt);
}

void PanelFlow::setSetBreakEndsAt(std::optional<int64_t> value)
{
    if (m_setBreakEndsAt == value)
        return;
    m_setBreakEndsAt = value;
    snapshotValueChanged();
}

void PanelFlow::setWarmUpEndsAt(std::optional<int64_t> value)
{
    if (m_warmUpEndsAt == value)
        return;
    m_warmUpEndsAt = value;
    snapshotValueChanged();
}

void PanelFlow::setWarmUpEndedSecondsLeft(std::optional<int64_t> value)
{
    if (m_warmUpEndedSecondsLeft == value)
        return;
    m_warmUpEndedSecondsLeft = value;
    snapshotValueChanged();
}

// --- Failed writes -----------------------------------------------------------------------------

QString PanelFlow::saveErrorText() const
{
    if (!m_saveError)
        return {};
    // The common causes in the program's language; the system words the rest itself (in its own
    // language, which need not be the program's).
    QString reason;
    switch (m_saveError->systemError) {
    case ENOSPC:
        reason = tr("el disco está lleno");
        break;
    case EACCES:
    case EPERM:
        reason = tr("no hay permiso para escribir en esa carpeta");
        break;
    case ENOENT:
        reason = tr("la carpeta no existe");
        break;
    case ENOTDIR:
        reason = tr("una parte de la ruta no es una carpeta");
        break;
    case EROFS:
        reason = tr("el disco es de solo lectura");
        break;
    default:
        reason = m_saveError->reason;
        break;
    }
    return tr("No se ha podido guardar: %1").arg(reason);
}

void PanelFlow::dismissSaveError()
{
    if (!m_saveError)
        return;
    m_saveError.reset();
    Q_EMIT saveErrorChanged();
}

void PanelFlow::onFileWriteFailed(const FileWriteError &error)
{
    qCDebug(lcFlow) << "❌ No se ha podido guardar" << error.path << error.reason;
    if (m_saveError == error)
        return;
    m_saveError = error;
    Q_EMIT saveErrorChanged();
}

void PanelFlow::onFileWriteSucceeded(const QString &path)
{
    if (!m_saveError || m_saveError->path != path)
        return;
    m_saveError.reset();
    Q_EMIT saveErrorChanged();
}

// --- Leftovers of interrupted writes ------------------------------------------------------------

void PanelFlow::removeStaleTemporaryFiles()
{
    QStringList folders {QFileInfo(UserDefaults::standardFilePath()).absolutePath(),
                         PDFExportManager::matchSheetFolderPath()};
    // The data folder's own folders (players, logos, backgrounds, slides) are all the program's.
    const QString data = DataFolder::appDataFolder();
    folders.append(data);
    const QFileInfoList subfolders = QDir(data).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &subfolder : subfolders)
        folders.append(subfolder.absoluteFilePath());
    for (const QString &folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        for (const QString &removed : AtomicFile::removeStaleTemporaryFiles(folder))
            qCInfo(lcFlow).noquote()
                << "Archivo temporal de una escritura interrumpida borrado:" << removed;
    }
}

// --- Files kept aside --------------------------------------------------------------------------

void PanelFlow::takeKeptAsideFiles()
{
    const QList<KeptAsideFile> files = KeptAsideFiles::instance().take();
    if (files.isEmpty())
        return;
    m_keptAsideFiles.append(files);
    Q_EMIT keptAsideFilesChanged();
}

QString PanelFlow::keptAsideText() const
{
    const QString home = QDir::homePath();
    QStringList paragraphs;
    for (const KeptAsideFile &file : m_keptAsideFiles) {
        QString copy = QDir::toNativeSeparators(file.keptAs);
        if (!home.isEmpty() && home != QLatin1String("/") && copy.startsWith(home + u'/'))
            copy = u'~' + copy.mid(home.size());
        paragraphs.append(tr("No se ha podido leer «%1»: se ha guardado aparte como %2 y el "
                             "programa ha empezado sin su contenido.")
                              .arg(QFileInfo(file.path).fileName(), copy));
    }
    return paragraphs.join(u'\n');
}

void PanelFlow::dismissKeptAsideFiles()
{
    if (m_keptAsideFiles.isEmpty())
        return;
    m_keptAsideFiles.clear();
    Q_EMIT keptAsideFilesChanged();
}

void PanelFlow::restoreMatchesWonFromRecords()
{
    // Every match won counts, the decider as during play.
    const EncounterStanding standing = encounterStanding();
    const int64_t abc = standing.singlesWonABC + (standing.deciderWinner == MatchRecord::abcWinner);
    const int64_t xyz = standing.singlesWonXYZ + (standing.deciderWinner == MatchRecord::xyzWinner);
    m_model.setMatchesWonLeft(leftIsABC() ? abc : xyz);
    m_model.setMatchesWonRight(leftIsABC() ? xyz : abc);
}

void PanelFlow::setEncounterEndedInDraw(bool value)
{
    if (m_encounterEndedInDraw == value)
        return;
    const bool editable = matchesWonEditable();
    m_encounterEndedInDraw = value;
    snapshotValueChanged();
    if (editable != matchesWonEditable())
        Q_EMIT matchesWonEditableChanged();
}

EncounterStanding PanelFlow::encounterStanding() const
{
    return EncounterStanding::of(m_matchRecords);
}

bool PanelFlow::isEncounterDecided() const
{
    return isTeamEncounterMode() && m_encounterWinner.has_value();
}

void PanelFlow::setEncounterWinner(const std::optional<QString> &winner)
{
    if (m_encounterWinner == winner)
        return;
    const bool editable = matchesWonEditable();
    m_encounterWinner = winner;
    snapshotValueChanged();
    if (editable != matchesWonEditable())
        Q_EMIT matchesWonEditableChanged();
}

void PanelFlow::decideByMatchesWon(ScoreSide matchWinner)
{
    if (!isTeamEncounterMode() || isEncounterDecided())
        return;
    const int64_t left = m_model.matchesWonLeft();
    const int64_t right = m_model.matchesWonRight();
    const int64_t needed = m_matchSequence.size() / 2 + 1;
    if (left < needed && right < needed)
        return;
    // Two counts at four or more can only come from a hand's correction: the higher one wins,
    // and at equal counts the match just won.
    const ScoreSide side = left == right ? matchWinner
        : left > right                   ? ScoreSide::Left
                                         : ScoreSide::Right;
    setEncounterWinner((side == ScoreSide::Left) == leftIsABC() ? MatchRecord::abcWinner
                                                                : MatchRecord::xyzWinner);
}

std::pair<int64_t, int64_t> PanelFlow::matchesWonByLetters() const
{
    const int64_t left = m_model.matchesWonLeft();
    const int64_t right = m_model.matchesWonRight();
    return leftIsABC() ? std::pair {left, right} : std::pair {right, left};
}

std::optional<std::pair<int, int>> PanelFlow::sheetMatchesWon() const
{
    const auto [abc, xyz] = matchesWonByLetters();
    // Equal counts (4–4 after a hand's correction) stand: the decision names the winner.
    if (m_encounterWinner && abc != xyz
        && (abc > xyz) != (*m_encounterWinner == MatchRecord::abcWinner))
        return std::nullopt;
    return std::pair {int(abc), int(xyz)};
}

bool PanelFlow::encounterHasBegun() const
{
    if (!isTeamEncounterMode())
        return false;
    if (m_currentMatchIndex > 0 || m_model.isDoublesMatch()
        || m_engine->state().currentMatch.state != ScoreMatchState::NotStarted)
        return true;
    return std::any_of(m_matchRecords.begin(), m_matchRecords.end(),
                       [](const MatchRecord &record) { return record.winner.has_value(); });
}

bool PanelFlow::encounterIsUnderWay() const
{
    return encounterHasBegun() && !isEncounterDecided() && !m_encounterEndedInDraw;
}

bool PanelFlow::encounterStandsFinished() const
{
    return awaitsDeciderAnswer() || isEncounterDecided()
        || (isTeamEncounterMode() && m_encounterEndedInDraw);
}

bool PanelFlow::lineupOrderIsOver() const
{
    if (!isTeamEncounterMode())
        return false;
    return encounterStanding().allSinglesPlayed() || isEncounterDecided();
}

bool PanelFlow::awaitsDeciderAnswer() const
{
    // Once the six are played, an encounter the count did not decide waits for the answer: a
    // count changed by hand while it waits neither answers the question nor loses it.
    if (!isTeamEncounterMode() || m_encounterEndedInDraw || m_model.isDoublesMatch()
        || isEncounterDecided())
        return false;
    return encounterStanding().allSinglesPlayed();
}

bool PanelFlow::threeAllQuestionIsDue() const
{
    return awaitsDeciderAnswer() && !m_model.showDoublesDeciderPopup()
        && !m_model.showDoublesPairSelector();
}

bool PanelFlow::isDoublesDeciderOn() const
{
    return isTeamEncounterMode() && m_model.isDoublesMatch()
        && m_currentMatchIndex >= m_matchSequence.size() - 1;
}

bool PanelFlow::deciderAwaitsFirstServer() const
{
    // A decider warming up asks when its warm-up ends.
    return isDoublesDeciderOn() && !m_showFirstServicePopup
        && m_model.intermedioMode() != IntermedioMode::Warmup
        && m_engine->state().currentMatch.state == ScoreMatchState::NotStarted;
}

void PanelFlow::askLostDeciderQuestion()
{
    if (threeAllQuestionIsDue()) {
        m_model.setShowDoublesDeciderPopup(true);
        return;
    }
    if (deciderAwaitsFirstServer()) {
        const ScoreSingleMatchState &match = m_engine->state().currentMatch;
        setPendingMatchToInsert(LetterPair {match.leftPlayerName, match.rightPlayerName});
        setShowFirstServicePopup(true);
    }
}

void PanelFlow::deleteSavedEncounter()
{
    const QString path = savedEncounterFileURL();
    if (QFile::exists(path))
        QFile::remove(path);
}

bool PanelFlow::hasMatchProgress() const
{
    if (m_finishedEncounterLeft && isTeamEncounterMode())
        return false;
    if (encounterIsUnderWay())
        return true;
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    return match.pointsLeft > 0 || match.pointsRight > 0 || !match.setHistory.isEmpty()
        || match.pendingSetResult || !match.leftPlayerName.isEmpty()
        || !match.rightPlayerName.isEmpty();
}

bool PanelFlow::isEncounterOver() const
{
    if (awaitsDeciderAnswer())
        return false;
    const ScoreSessionState &state = m_engine->state();
    const bool sessionOver
        = state.isSessionFinished || (state.teamState && state.teamState->winner);
    if (!sessionOver)
        return false;
    if (!isTeamEncounterMode())
        return true;
    // Each encounter match is scored as a session of its own, so a finished session ends the
    // encounter only when no match of the order follows or the encounter is decided.
    if (m_currentMatchIndex >= m_matchSequence.size() - 1 || isEncounterDecided())
        return true;
    return state.teamState && (state.teamState->winner || state.teamState->encounterEndedInDraw);
}

void PanelFlow::goHome()
{
    const bool over = isEncounterOver();
    // A finished team encounter is kept as it ended, so that a restart shows it finished as it
    // was before, not its last match under an empty encounter; it holds nothing a start would
    // throw away. A finished quick match is forgotten.
    if (over && !isTeamEncounterMode())
        deleteSavedEncounter();
    else
        saveEncounterState();
    m_finishedEncounterLeft = over && isTeamEncounterMode();
    m_leftForHome = true;
    // A warm-up goes on for "Seguir donde lo dejé"; the questions of the match are asked there,
    // never over the home screen.
    putQuestionsAside();
    setControlPanelShown(false);
}
