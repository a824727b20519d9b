#include "flow/PanelFlow.h"

#include "app/AppLanguage.h"
#include "app/CommandCenter.h"
#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "engine/DataFolder.h"
#include "engine/FileWriteMonitor.h"
#include "engine/ScoreEngine.h"
#include "flow/EncounterSnapshot.h"
#include "flow/FlowLog.h"
#include "players/PlayerStore.h"
#include "server/LocalCommandServer.h"

#include <QDir>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcFlow, "velmora.flow", QtInfoMsg)

namespace {

bool sameRecord(const MatchRecord &a, const MatchRecord &b)
{
    return a.id == b.id && a.abcLetter == b.abcLetter && a.xyzLetter == b.xyzLetter
        && a.abcPlayerName == b.abcPlayerName && a.xyzPlayerName == b.xyzPlayerName
        && a.abcSets == b.abcSets && a.xyzSets == b.xyzSets && a.winner == b.winner;
}

bool sameRecords(const QList<MatchRecord> &a, const QList<MatchRecord> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRecord);
}

QString serviceText(ScoreSide side)
{
    return side == ScoreSide::Left ? QStringLiteral("Izquierda") : QStringLiteral("Derecha");
}

} // namespace

PanelFlow::PanelFlow(ScoreboardModel &model, ModelClock *clock, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_ownedClock(clock ? nullptr : std::make_unique<SystemClock>())
    , m_clock(clock ? clock : m_ownedClock.get())
    , m_engine(new ScoreEngine(ScoreSessionState {}, true, this))
    , m_playerStore(new PlayerStore(QStringLiteral("players.json"), this))
    , m_commandServer(new LocalCommandServer(this))
    , m_languageCode(effectiveLanguageCode())
    , m_snapshotGuard([](const QByteArray &bytes) {
        return EncounterSnapshot::fromJsonBytes(bytes).has_value();
    })
    , m_actaDate(QDateTime::currentDateTime())
    , m_matchSequence(initialMatchSequence())
    , m_matchRecords(initialMatchRecords())
{
    // Leftovers of writes an earlier run could not finish; a write of this run keeps its own.
    removeStaleTemporaryFiles();

    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    m_seenPendingSetResult = match.pendingSetResult;
    m_seenSetCount = match.setHistory.size();
    m_seenWinner = match.winner;
    connect(m_engine, &ScoreEngine::stateChanged, this, &PanelFlow::engineStateChanged);

    // The values the encounter snapshot is made of: a change of any of them writes the file.
    connect(this, &PanelFlow::leftPlayerNamesChanged, this, &PanelFlow::snapshotValueChanged);
    connect(this, &PanelFlow::rightPlayerNamesChanged, this, &PanelFlow::snapshotValueChanged);
    connect(this, &PanelFlow::currentMatchIndexChanged, this, &PanelFlow::snapshotValueChanged);
    connect(this, &PanelFlow::isSwappedChanged, this, &PanelFlow::snapshotValueChanged);
    connect(this, &PanelFlow::matchRecordsChanged, this, &PanelFlow::snapshotValueChanged);
    connect(&m_model, &ScoreboardModel::teamNameLeftChanged, this,
            &PanelFlow::snapshotValueChanged);
    connect(&m_model, &ScoreboardModel::teamNameRightChanged, this,
            &PanelFlow::snapshotValueChanged);

    // The mode and a change of ends waiting for the next set are part of the snapshot too.
    connect(this, &PanelFlow::appModeChanged, this, &PanelFlow::snapshotValueChanged);
    connect(this, &PanelFlow::sidesAtNextSetStartChanged, this, &PanelFlow::snapshotValueChanged);

    connect(this, &PanelFlow::appModeChanged, this, &PanelFlow::onAppModeChange);

    connect(&FileWriteMonitor::instance(), &FileWriteMonitor::writeFailed, this,
            &PanelFlow::onFileWriteFailed);
    connect(&FileWriteMonitor::instance(), &FileWriteMonitor::writeSucceeded, this,
            &PanelFlow::onFileWriteSucceeded);
    // The stores read before the panel existed (the settings, this flow's own engine and player
    // store) left theirs waiting; a file found later in the run comes with the announcement.
    takeKeptAsideFiles();
    connect(&KeptAsideFiles::instance(), &KeptAsideFiles::announced, this,
            &PanelFlow::takeKeptAsideFiles);

    // The menu and the global keys reach the panel only through the command notifications.
    connect(&CommandCenter::defaultCenter(), &CommandCenter::posted, this,
            [this](CommandNotification notification) {
                handleCommandNotification(::rawValue(notification));
            });
    m_commandServer->setLanguageCode(m_languageCode);
    connectPanelSignals();
}

PanelFlow::~PanelFlow()
{
    m_model.setOnSetBreakFinished({});
    m_model.setOnWarmUpFinished({});
    m_commandServer->stop();
    m_commandServer->setCommandHandler({});
    m_commandServer->setStateProvider({});
    m_commandServer->setSlidesProvider({});
    m_commandServer->setRemoteStateProvider({});
    m_timeoutTimer.reset();
    m_followUps.clear();
}

template<typename T, typename Signal>
bool PanelFlow::assign(T &member, const T &value, Signal signal)
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT(this->*signal)();
    return true;
}

// --- Raw values --------------------------------------------------------------------------------

QString PanelFlow::rawValue(AppMode mode)
{
    switch (mode) {
    case AppMode::QuickMatch:
        return QStringLiteral("quickMatch");
    case AppMode::TeamMatch:
        return QStringLiteral("teamMatch");
    case AppMode::Resume:
        return QStringLiteral("resume");
    }
    return {};
}

std::optional<PanelFlow::AppMode> PanelFlow::appModeFromRaw(const QString &text)
{
    for (const AppMode mode : {AppMode::QuickMatch, AppMode::TeamMatch, AppMode::Resume}) {
        if (rawValue(mode) == text)
            return mode;
    }
    return std::nullopt;
}

QString PanelFlow::rawValue(RemoteViewMode mode)
{
    return mode == RemoteViewMode::Normal ? QStringLiteral("normal") : QStringLiteral("referee");
}

QString PanelFlow::rawValue(FullScoreboardViewType type)
{
    return type == FullScoreboardViewType::Standard ? QStringLiteral("Normal")
                                                    : QStringLiteral("Intercambiada");
}

QString PanelFlow::savedEncounterFileURL()
{
    return QDir(DataFolder::appDataFolder()).filePath(QStringLiteral("saved_encounter_state.json"));
}

QList<PanelFlow::LetterPair> PanelFlow::initialMatchSequence()
{
    const auto pair = [](const char *abc, const char *xyz) {
        return LetterPair {QString::fromLatin1(abc), QString::fromLatin1(xyz)};
    };
    return {pair("A", "Y"), pair("B", "X"), pair("C", "Z"),
            pair("A", "X"), pair("C", "Y"), pair("B", "Z")};
}

QList<MatchRecord> PanelFlow::initialMatchRecords()
{
    QList<MatchRecord> records;
    for (const LetterPair &pair : initialMatchSequence()) {
        MatchRecord record;
        record.abcLetter = pair.first;
        record.xyzLetter = pair.second;
        records.append(record);
    }
    return records;
}

// --- Observable state --------------------------------------------------------------------------

void PanelFlow::setHasHandledCurrentMatchFinish(bool value)
{
    assign(m_hasHandledCurrentMatchFinish, value, &PanelFlow::hasHandledCurrentMatchFinishChanged);
}

void PanelFlow::setHandledSetCount(int64_t value)
{
    assign(m_handledSetCount, value, &PanelFlow::handledSetCountChanged);
}

void PanelFlow::setShowSetFinishedAlert(bool value)
{
    assign(m_showSetFinishedAlert, value, &PanelFlow::showSetFinishedAlertChanged);
}

void PanelFlow::setQuickMatchStarted(bool value)
{
    assign(m_quickMatchStarted, value, &PanelFlow::quickMatchStartedChanged);
}

void PanelFlow::setPendingStartMode(std::optional<AppMode> value)
{
    assign(m_pendingStartMode, value, &PanelFlow::pendingStartModeChanged);
}

void PanelFlow::setShowDiscardSavedSessionAlert(bool value)
{
    assign(m_showDiscardSavedSessionAlert, value, &PanelFlow::showDiscardSavedSessionAlertChanged);
}

void PanelFlow::setMatchFinishPopupDismissed(bool value)
{
    assign(m_matchFinishPopupDismissed, value, &PanelFlow::matchFinishPopupDismissedChanged);
}

void PanelFlow::setShowQuickMatchEndOptions(bool value)
{
    assign(m_showQuickMatchEndOptions, value, &PanelFlow::showQuickMatchEndOptionsChanged);
}

void PanelFlow::setShowTimeoutPopup(bool value)
{
    assign(m_showTimeoutPopup, value, &PanelFlow::showTimeoutPopupChanged);
}

void PanelFlow::setPendingSetIsMatchFinish(bool value)
{
    assign(m_pendingSetIsMatchFinish, value, &PanelFlow::pendingSetIsMatchFinishChanged);
}

void PanelFlow::setIsScoreboardScreenVisible(bool value)
{
    assign(m_isScoreboardScreenVisible, value, &PanelFlow::isScoreboardScreenVisibleChanged);
}

void PanelFlow::setShowTeamEncounterFinishedAlert(bool value)
{
    assign(m_showTeamEncounterFinishedAlert, value,
           &PanelFlow::showTeamEncounterFinishedAlertChanged);
}

void PanelFlow::setShowControlPanel(bool value)
{
    assign(m_showControlPanel, value, &PanelFlow::showControlPanelChanged);
}

void PanelFlow::setSelectedFullViewType(FullScoreboardViewType value)
{
    assign(m_selectedFullViewType, value, &PanelFlow::selectedFullViewTypeChanged);
}

void PanelFlow::setSelectedScoreboard(ScoreboardType value)
{
    assign(m_selectedScoreboard, value, &PanelFlow::selectedScoreboardChanged);
}

void PanelFlow::setIsSwapped(bool value)
{
    assign(m_isSwapped, value, &PanelFlow::isSwappedChanged);
    // The displays read the side order from the model.
    m_model.setIsSwapped(m_isSwapped);
}

void PanelFlow::setSidesAtNextSetStart(std::optional<SidesAtNextSetStart> value)
{
    assign(m_sidesAtNextSetStart, value, &PanelFlow::sidesAtNextSetStartChanged);
}

void PanelFlow::setLeftPlayerNames(const QStringList &value)
{
    assign(m_leftPlayerNames, value, &PanelFlow::leftPlayerNamesChanged);
}

void PanelFlow::setRightPlayerNames(const QStringList &value)
{
    assign(m_rightPlayerNames, value, &PanelFlow::rightPlayerNamesChanged);
}

void PanelFlow::setSelectedLeftPlayerIndex(std::optional<int64_t> value)
{
    assign(m_selectedLeftPlayerIndex, value, &PanelFlow::selectedLeftPlayerIndexChanged);
}

void PanelFlow::setSelectedRightPlayerIndex(std::optional<int64_t> value)
{
    assign(m_selectedRightPlayerIndex, value, &PanelFlow::selectedRightPlayerIndexChanged);
}

void PanelFlow::setIsButtonEnabled(bool value)
{
    assign(m_isButtonEnabled, value, &PanelFlow::isButtonEnabledChanged);
}

void PanelFlow::setRemoteViewMode(RemoteViewMode value)
{
    assign(m_remoteViewMode, value, &PanelFlow::remoteViewModeChanged);
}

void PanelFlow::setShowPlayerManager(bool value)
{
    assign(m_showPlayerManager, value, &PanelFlow::showPlayerManagerChanged);
}

void PanelFlow::setShowOverlaySettings(bool value)
{
    assign(m_showOverlaySettings, value, &PanelFlow::showOverlaySettingsChanged);
}

void PanelFlow::setShowConnections(bool value)
{
    assign(m_showConnections, value, &PanelFlow::showConnectionsChanged);
}

void PanelFlow::setShowMatchSheet(bool value)
{
    assign(m_showMatchSheet, value, &PanelFlow::showMatchSheetChanged);
}

void PanelFlow::setActaDate(const QDateTime &value)
{
    assign(m_actaDate, value, &PanelFlow::actaDateChanged);
}

void PanelFlow::setShowFirstServicePopup(bool value)
{
    assign(m_showFirstServicePopup, value, &PanelFlow::showFirstServicePopupChanged);
}

void PanelFlow::setPendingMatchToInsert(const std::optional<LetterPair> &value)
{
    assign(m_pendingMatchToInsert, value, &PanelFlow::pendingMatchToInsertChanged);
}

void PanelFlow::setMatchSequence(const QList<LetterPair> &value)
{
    assign(m_matchSequence, value, &PanelFlow::matchSequenceChanged);
}

void PanelFlow::setCurrentMatchIndex(int64_t value)
{
    assign(m_currentMatchIndex, value, &PanelFlow::currentMatchIndexChanged);
}

void PanelFlow::setMatchRecords(const QList<MatchRecord> &value)
{
    if (sameRecords(m_matchRecords, value))
        return;
    m_matchRecords = value;
    Q_EMIT matchRecordsChanged();
}

void PanelFlow::setAppMode(AppMode value)
{
    assign(m_appMode, value, &PanelFlow::appModeChanged);
}

void PanelFlow::setShowMissingPlayersAlert(bool value)
{
    assign(m_showMissingPlayersAlert, value, &PanelFlow::showMissingPlayersAlertChanged);
}

void PanelFlow::setShowResetPlayersAlert(bool value)
{
    assign(m_showResetPlayersAlert, value, &PanelFlow::showResetPlayersAlertChanged);
}

void PanelFlow::setIsSetProcessing(bool value)
{
    assign(m_isSetProcessing, value, &PanelFlow::isSetProcessingChanged);
}

void PanelFlow::setShowEndGameAlert(bool value)
{
    assign(m_showEndGameAlert, value, &PanelFlow::showEndGameAlertChanged);
}

// --- Start-up ----------------------------------------------------------------------------------

void PanelFlow::handleMainAppear()
{
    m_engine->setModel(&m_model);
    createLogosFolder();
    const bool stored = QFileInfo::exists(savedEncounterFileURL());
    restoreEncounterState();
    // The letter set, the matches won as the team row shows them (the operator and the phones
    // may set them by hand) and the cards and timeouts of the match in play are part of the
    // snapshot too, whoever changes them; they are the panel's once the stored ones have been read
    // back, so a model that starts empty cannot write over them.
    for (const auto signal :
         {&ScoreboardModel::leftLettersSetChanged, &ScoreboardModel::matchesWonLeftChanged,
          &ScoreboardModel::matchesWonRightChanged, &ScoreboardModel::yellowCardsLeftChanged,
          &ScoreboardModel::yellowCardsRightChanged, &ScoreboardModel::redCardLeftChanged,
          &ScoreboardModel::redCardRightChanged, &ScoreboardModel::timeoutLeftActiveChanged,
          &ScoreboardModel::timeoutRightActiveChanged}) {
        connect(&m_model, signal, this, &PanelFlow::snapshotValueChanged, Qt::UniqueConnection);
    }
    configureCommandServer();
    if (!m_commandServer->wantsToRun())
        m_commandServer->start(m_serverPort);

    m_model.setOnSetBreakFinished([this] { endSetBreak(); });
    m_model.setOnWarmUpFinished([this] { endWarmUp(); });

    m_model.setIsTeamEncounter(m_appMode != AppMode::QuickMatch);
    if (m_appMode == AppMode::QuickMatch && m_selectedScoreboard == ScoreboardType::Simple)
        setSelectedScoreboard(ScoreboardType::Full);

    // Every display shows the restored session from the first document it asks for: the names
    // (in the engine's order, as every later copy writes them; the displays apply the side swap
    // themselves), the format, the server and the set boxes.
    syncModelFromEngine();
    const ScoreSingleMatchState &match = m_engine->state().currentMatch;

    // A set that was waiting for confirmation when the program stopped is asked about again
    // (the engine refuses points until it is confirmed or undone), over the panel once it is
    // shown: never over the home screen the program opens on, where the question would stand
    // over a window that is still being put on screen and would not get the keys.
    m_seenPendingSetResult = match.pendingSetResult;
    if (m_showControlPanel)
        onPendingSetResultChange(m_seenPendingSetResult);

    // A match that was under way, or had just ended, stays as it was: its start controls stay
    // closed, so a press of "Iniciar partido" or "Insertar jugadores" cannot wipe it, and the
    // phones see the quick match as started.
    if (match.state != ScoreMatchState::NotStarted) {
        setIsButtonEnabled(false);
        if (m_appMode == AppMode::QuickMatch)
            setQuickMatchStarted(true);
    }
    // The program opens on the home screen: a match found stored waits there for "Seguir donde
    // lo dejé" as one left with "Inicio" does, its questions with it (a warm-up resumed here, a
    // phone's point meanwhile), and a finished encounter holds nothing there, as one left finished.
    if (!m_showControlPanel && (stored || hasMatchProgress())) {
        m_leftForHome = true;
        m_finishedEncounterLeft = isTeamEncounterMode() && isEncounterOver();
    }
    resumeInterruptedWaits();
}

void PanelFlow::handleDisappear()
{
    m_commandServer->stop();
}

void PanelFlow::configureCommandServer()
{
    m_commandServer->setCommandHandler(
        [this](const QString &command) { dispatchRemoteCommand(command); });
    m_commandServer->setStateProvider([this] { return QString::fromUtf8(overlayStateJSON()); });
    m_commandServer->setSlidesProvider([this] { return QString::fromUtf8(slidesJSON()); });
    m_commandServer->setRemoteStateProvider(
        [this] { return QString::fromUtf8(remoteStateJSON()); });
}

void PanelFlow::createLogosFolder()
{
    const QString path = QDir(DataFolder::appDataFolder()).filePath(QStringLiteral("logos"));
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
}

void PanelFlow::setControlPanelShown(bool show)
{
    if (show) {
        m_leftForHome = false;
        m_finishedEncounterLeft = false;
    }
    if (m_showControlPanel == show) {
        Q_EMIT windowFitRequested();
        return;
    }
    setShowControlPanel(show);
    if (!show)
        return;
    // A set restored at launch waiting for its confirmation is asked now that the panel is shown.
    if (const std::optional<ScorePendingSetResult> &pending
        = m_engine->state().currentMatch.pendingSetResult)
        onPendingSetResultChange(pending);
    // An encounter restored at 3–3 after its sixth match, or with its decider waiting for the
    // first server, would otherwise wait for a question that was lost with the program; a 3–3
    // reached while the home screen showed waits for the panel the same way.
    askLostDeciderQuestion();
    askQuestionsPutAside();
}

void PanelFlow::askFirstServer()
{
    if (m_leftForHome) {
        m_firstServerAskedOnReturn = true;
        return;
    }
    setShowFirstServicePopup(true);
}

void PanelFlow::askEncounterFinished()
{
    if (m_leftForHome) {
        m_encounterFinishedAskedOnReturn = true;
        return;
    }
    setShowTeamEncounterFinishedAlert(true);
}

void PanelFlow::askQuickMatchEnd()
{
    if (m_leftForHome) {
        m_quickMatchEndAskedOnReturn = true;
        return;
    }
    setShowQuickMatchEndOptions(true);
}

void PanelFlow::putQuestionsAside()
{
    if (m_showFirstServicePopup)
        m_firstServerAskedOnReturn = true;
    setShowFirstServicePopup(false);
    if (m_showTeamEncounterFinishedAlert)
        m_encounterFinishedAskedOnReturn = true;
    setShowTeamEncounterFinishedAlert(false);
    if (m_showQuickMatchEndOptions)
        m_quickMatchEndAskedOnReturn = true;
    setShowQuickMatchEndOptions(false);
    // Asked again from where the match stands: the set waiting, the 3–3 not yet answered.
    setShowSetFinishedAlert(false);
    m_model.setShowDoublesDeciderPopup(false);
    m_model.setShowDoublesPairSelector(false);
}

void PanelFlow::askQuestionsPutAside()
{
    // A match whose warm-up ended, or whose first server was being asked, while the home screen
    // showed.
    if (std::exchange(m_firstServerAskedOnReturn, false) && m_pendingMatchToInsert
        && !m_showFirstServicePopup && !isEncounterDecided()
        && m_engine->state().currentMatch.state == ScoreMatchState::NotStarted)
        setShowFirstServicePopup(true);
    if (std::exchange(m_encounterFinishedAskedOnReturn, false) && isEncounterDecided())
        setShowTeamEncounterFinishedAlert(true);
    if (std::exchange(m_quickMatchEndAskedOnReturn, false) && m_appMode == AppMode::QuickMatch
        && m_engine->state().currentMatch.winner && !m_matchFinishPopupDismissed)
        setShowQuickMatchEndOptions(true);
}

void PanelFlow::onAppModeChange()
{
    m_model.setIsTeamEncounter(m_appMode != AppMode::QuickMatch);
    if (m_appMode == AppMode::QuickMatch && m_selectedScoreboard == ScoreboardType::Simple)
        setSelectedScoreboard(ScoreboardType::Full);
}

// --- Mirroring the engine onto the model -------------------------------------------------------

void PanelFlow::engineStateChanged()
{
    // Each watcher re-reads the engine, since a handler may itself send the engine a command;
    // the nested round then handles the newer state and brings the seen values up to date.
    syncModelFromEngine();

    const std::optional<ScorePendingSetResult> pending
        = m_engine->state().currentMatch.pendingSetResult;
    if (pending != m_seenPendingSetResult) {
        m_seenPendingSetResult = pending;
        onPendingSetResultChange(pending);
    }

    const qsizetype setCount = m_engine->state().currentMatch.setHistory.size();
    if (setCount != m_seenSetCount) {
        m_seenSetCount = setCount;
        onSetCountChange();
    }

    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (winner != m_seenWinner) {
        m_seenWinner = winner;
        onMatchWinnerChange();
    }
}

void PanelFlow::syncModelFromEngine()
{
    const ScoreSessionState &state = m_engine->state();
    m_model.setNameLeft(state.currentMatch.leftPlayerName);
    m_model.setNameRight(state.currentMatch.rightPlayerName);
    m_model.setMatchFormat(matchFormatFromScore(state.matchFormat));

    const bool waiting = m_engine->isWaitingForNextSet();
    if (m_model.setBreakSecondsRemaining() > 0 && !waiting)
        stopSetBreakCountdown();

    if (m_sidesAtNextSetStart && !waiting) {
        SnapshotBatch batch(*this);
        const SidesAtNextSetStart sides = *m_sidesAtNextSetStart;
        setSidesAtNextSetStart(std::nullopt);
        const ScoreSingleMatchState &match = m_engine->state().currentMatch;
        if (match.state == ScoreMatchState::InProgress
            && match.setHistory.size() == sides.setCount) {
            Q_EMIT sideSwapAnimationRequested();
            applySideSwap(sides.swapped);
        }
    }

    const ScoreSingleMatchState &match = m_engine->state().currentMatch;
    m_model.setCurrentService(serviceText(match.currentServer));

    QStringList left(7, QString());
    QStringList right(7, QString());
    for (qsizetype i = 0; i < std::min<qsizetype>(match.setHistory.size(), 7); ++i) {
        left[i] = QString::number(match.setHistory.at(i).left);
        right[i] = QString::number(match.setHistory.at(i).right);
    }
    m_model.setSetsLeft(left);
    m_model.setSetsRight(right);
}

void PanelFlow::onPendingSetResultChange(const std::optional<ScorePendingSetResult> &pending)
{
    setPendingSetIsMatchFinish(pending.has_value() && m_engine->pendingSetDecidesMatch());
    // Over the home screen the set waits for the panel, which asks it when it shows.
    setShowSetFinishedAlert(pending.has_value() && !m_leftForHome);
}

void PanelFlow::onSetCountChange()
{
    const int64_t count = m_engine->state().currentMatch.setHistory.size();
    if (m_handledSetCount >= count)
        return;
    setHandledSetCount(count);
    if (m_engine->state().currentMatch.winner)
        return;
    if (m_engine->isWaitingForNextSet()) {
        setSidesAtNextSetStart(SidesAtNextSetStart {count, !m_isSwapped});
        return;
    }
    Q_EMIT sideSwapAnimationRequested();
    applySideSwap(!m_isSwapped);
    syncModelFromEngine();
    saveEncounterState();
}

void PanelFlow::onMatchWinnerChange()
{
    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (!winner || m_hasHandledCurrentMatchFinish)
        return;
    setHasHandledCurrentMatchFinish(true);

    // The count and the record are written to the snapshot together.
    SnapshotBatch batch(*this);
    if (isTeamEncounterMode() && m_model.isDoublesMatch()) {
        // The decider is a match won like the others: the count names the encounter's winner.
        if (*winner == ScoreSide::Left)
            m_model.setMatchesWonLeft(m_model.matchesWonLeft() + 1);
        else
            m_model.setMatchesWonRight(m_model.matchesWonRight() + 1);
        recordMatchResult(*winner);
        saveAutomaticMatchSheet();
        setShowQuickMatchEndOptions(false);
        schedule(followUpDelay, [this] {
            if (isEncounterDecided())
                askEncounterFinished();
        });
        return;
    }

    if (*winner == ScoreSide::Left)
        m_model.setMatchesWonLeft(m_model.matchesWonLeft() + 1);
    else
        m_model.setMatchesWonRight(m_model.matchesWonRight() + 1);
    recordSinglesResult(*winner);
    afterMatchFinished(!m_matchFinishPopupDismissed);
}

void PanelFlow::applySideSwap(bool swapped)
{
    setIsSwapped(swapped);
    setSelectedFullViewType(swapped ? FullScoreboardViewType::Swapped
                                    : FullScoreboardViewType::Standard);
}

void PanelFlow::schedule(std::chrono::milliseconds delay, std::function<void()> action)
{
    const quint64 id = m_nextFollowUp++;
    m_followUps[id] = m_clock->callAt(m_clock->now() + delay, [this, id, action] {
        const std::function<void()> run = action;
        m_followUps.erase(id);
        run();
    });
}

// --- Helpers of the panel ----------------------------------------------------------------------

bool PanelFlow::isTeamEncounterMode() const
{
    return m_appMode == AppMode::TeamMatch || m_appMode == AppMode::Resume;
}

bool PanelFlow::leftIsABC() const
{
    return m_model.leftLettersSet() == LettersSet::Abc;
}

QStringList PanelFlow::leftTeamLetters() const
{
    static const QStringList abc {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    static const QStringList xyz {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    return leftIsABC() ? abc : xyz;
}

QStringList PanelFlow::rightTeamLetters() const
{
    static const QStringList abc {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    static const QStringList xyz {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    return leftIsABC() ? xyz : abc;
}

const QStringList &PanelFlow::abcPlayerNames() const
{
    return leftIsABC() ? m_leftPlayerNames : m_rightPlayerNames;
}

const QStringList &PanelFlow::xyzPlayerNames() const
{
    return leftIsABC() ? m_rightPlayerNames : m_leftPlayerNames;
}

QString PanelFlow::abcTeamName() const
{
    return leftIsABC() ? m_model.teamNameLeft() : m_model.teamNameRight();
}

QString PanelFlow::xyzTeamName() const
{
    return leftIsABC() ? m_model.teamNameRight() : m_model.teamNameLeft();
}

ScoreSide PanelFlow::sideAsShown(ScoreSide side) const
{
    return m_isSwapped ? otherSide(side) : side;
}

ScoreSide PanelFlow::sideOfLetters(bool abc) const
{
    return abc == leftIsABC() ? ScoreSide::Left : ScoreSide::Right;
}

void PanelFlow::writeEnginePlayerNames(const QString &left, const QString &right)
{
    ScoreSessionState state = m_engine->state();
    state.currentMatch.leftPlayerName = left;
    m_engine->setState(state);
    m_engine->persistState();
    state = m_engine->state();
    state.currentMatch.rightPlayerName = right;
    m_engine->setState(state);
    m_engine->persistState();
}

void PanelFlow::stopSetBreakCountdown()
{
    m_model.invalidateSetBreakTimer();
    m_model.setSetBreakSecondsRemaining(0);
    setSetBreakEndsAt(std::nullopt);
}

void PanelFlow::stopWarmUpCountdown(bool clearSeconds)
{
    SnapshotBatch batch(*this);
    m_model.invalidateWarmUpTimer();
    if (clearSeconds)
        m_model.setWarmUpSecondsRemaining(0);
    setWarmUpEndsAt(std::nullopt);
    setWarmUpEndedSecondsLeft(std::nullopt);
}

void PanelFlow::discardWaitingMatch()
{
    m_firstServerAskedOnReturn = false;
    m_encounterFinishedAskedOnReturn = false;
    m_quickMatchEndAskedOnReturn = false;
    stopWarmUpCountdown(true);
    if (m_model.intermedioMode() == IntermedioMode::Warmup)
        m_model.hideIntermedio();
    setShowFirstServicePopup(false);
    setPendingMatchToInsert(std::nullopt);
    m_model.setShowDoublesDeciderPopup(false);
    m_model.setShowDoublesPairSelector(false);
    setShowTeamEncounterFinishedAlert(false);
}

void PanelFlow::clearMatchFlowFlags()
{
    setHasHandledCurrentMatchFinish(false);
    setHandledSetCount(0);
    setShowSetFinishedAlert(false);
    setMatchFinishPopupDismissed(false);
}
