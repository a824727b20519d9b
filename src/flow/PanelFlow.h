#pragma once

#include "app/ModelClock.h"
#include "engine/AtomicFile.h"
#include "engine/KeptAsideFiles.h"
#include "engine/ScoreSessionState.h"
#include "engine/ScoreTypes.h"
#include "engine/UnreadableFileGuard.h"
#include "flow/EncounterStanding.h"
#include "flow/FlowDialogs.h"
#include "flow/QuickMatchConfiguration.h"
#include "flow/SetEditTarget.h"
#include "server/MobileAddress.h"
#include "sheet/MatchRecord.h"
#include "sheet/MatchSheetData.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

class LocalCommandServer;
class PlayerStore;
struct PlayerProfile;
class ScoreEngine;
class ScoreboardModel;

// The control panel's match flow, without widgets. It owns the score engine, the player store
// and the local command server for the life of the main window, sends every command to the
// engine, copies the engine's state onto the shared model, and leads the operator through set
// ends, match ends, warm-ups, timeouts, cards and the six matches of a team encounter with its
// doubles decider and automatic match sheet.
//
// Every value a view reads is observable: a getter, a setter that compares before it writes, and
// a change signal. Where the flow waits for the operator it raises a flag (an open question) and
// offers the answers as calls; the panel's widgets only draw the flags and call back. An answer
// acts only while its question is open, and once: a repeat (a phone's retry, two phones at once,
// a double click) or an answer to a question that is not open changes nothing.
//
// What a restart needs is stored as it changes: the engine writes the session after every
// command, and the encounter snapshot keeps the mode, the lineups and their letters, the records,
// the matches won as shown and the encounter's decision, the cards and timeouts of the match in
// play, a change of ends waiting for the next set and the ends of a running set break or warm-up.
//
// Waits (the timeout countdown, the short delays before a popup) run on a ModelClock, so tests
// drive them with a ManualClock shared with the model. Main thread only.
class PanelFlow final : public QObject
{
    Q_OBJECT

public:
    enum class AppMode { QuickMatch, TeamMatch, Resume };
    enum class Side { Left, Right };
    enum class RemoteViewMode { Normal, Referee };
    enum class ScoreboardType { Full, Simple, Image };
    enum class FullScoreboardViewType { Standard, Swapped };
    enum class PointAction { AddPoint, SubtractPoint };
    Q_ENUM(AppMode)
    Q_ENUM(RemoteViewMode)
    Q_ENUM(ScoreboardType)
    Q_ENUM(FullScoreboardViewType)

    // Two lineup letters: (ABC letter, XYZ letter) in the match order, (left letter, right
    // letter) for the match waiting on the scoreboard.
    using LetterPair = std::pair<QString, QString>;

    // A change of ends waiting for the next set to start.
    struct SidesAtNextSetStart
    {
        int64_t setCount = 0;
        bool swapped = false;

        bool operator==(const SidesAtNextSetStart &) const = default;
    };

    static constexpr quint16 defaultServerPort = 8765;
    static constexpr int64_t setBreakSeconds = 60;
    static constexpr int64_t warmUpSeconds = 120;
    static constexpr int64_t timeoutSeconds = 60;
    static constexpr double timeoutInterludeDelaySeconds = 3.0;
    static constexpr int64_t maxYellowCards = 2;
    // The delay before the encounter-finished popup and the 3–3 question open.
    static constexpr std::chrono::milliseconds followUpDelay {250};

    // Creates the engine (restoring "score_session.json"), the player store ("players.json") and
    // the server. Without a clock the flow runs its own SystemClock; the model and the clock must
    // outlive the flow.
    explicit PanelFlow(ScoreboardModel &model, ModelClock *clock = nullptr,
                       QObject *parent = nullptr);
    ~PanelFlow() override;

    ScoreEngine &engine() const { return *m_engine; }
    ScoreboardModel &model() const { return m_model; }
    PlayerStore &playerStore() const { return *m_playerStore; }
    LocalCommandServer &commandServer() const { return *m_commandServer; }

    // The port the start-up opens; 0 lets the system pick a free one (tests).
    quint16 serverPort() const { return m_serverPort; }
    void setServerPort(quint16 port) { m_serverPort = port; }

    // The interface language ("es", "en", "fr" or "de") the automatic match sheet prints its
    // dates in: this run's language unless set.
    const QString &languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code) { m_languageCode = code; }

    static QString rawValue(AppMode mode);
    static std::optional<AppMode> appModeFromRaw(const QString &text);
    static QString rawValue(RemoteViewMode mode);
    static QString rawValue(FullScoreboardViewType type);

    // "saved_encounter_state.json" in the data folder.
    static QString savedEncounterFileURL();

    // --- Observable panel state --------------------------------------------------------------

    bool hasHandledCurrentMatchFinish() const { return m_hasHandledCurrentMatchFinish; }
    void setHasHandledCurrentMatchFinish(bool value);
    int64_t handledSetCount() const { return m_handledSetCount; }
    void setHandledSetCount(int64_t value);
    bool showSetFinishedAlert() const { return m_showSetFinishedAlert; }
    void setShowSetFinishedAlert(bool value);
    bool quickMatchStarted() const { return m_quickMatchStarted; }
    void setQuickMatchStarted(bool value);
    std::optional<AppMode> pendingStartMode() const { return m_pendingStartMode; }
    void setPendingStartMode(std::optional<AppMode> value);
    bool showDiscardSavedSessionAlert() const { return m_showDiscardSavedSessionAlert; }
    void setShowDiscardSavedSessionAlert(bool value);
    bool matchFinishPopupDismissed() const { return m_matchFinishPopupDismissed; }
    void setMatchFinishPopupDismissed(bool value);
    bool showQuickMatchEndOptions() const { return m_showQuickMatchEndOptions; }
    void setShowQuickMatchEndOptions(bool value);
    bool showTimeoutPopup() const { return m_showTimeoutPopup; }
    void setShowTimeoutPopup(bool value);
    bool timeoutTimerRunning() const { return m_timeoutTimer != nullptr; }
    bool pendingSetIsMatchFinish() const { return m_pendingSetIsMatchFinish; }
    void setPendingSetIsMatchFinish(bool value);
    bool isScoreboardScreenVisible() const { return m_isScoreboardScreenVisible; }
    void setIsScoreboardScreenVisible(bool value);
    bool showTeamEncounterFinishedAlert() const { return m_showTeamEncounterFinishedAlert; }
    void setShowTeamEncounterFinishedAlert(bool value);
    // false: the home screen; true: the control panel.
    bool showControlPanel() const { return m_showControlPanel; }
    void setShowControlPanel(bool value);
    FullScoreboardViewType selectedFullViewType() const { return m_selectedFullViewType; }
    void setSelectedFullViewType(FullScoreboardViewType value);
    ScoreboardType selectedScoreboard() const { return m_selectedScoreboard; }
    void setSelectedScoreboard(ScoreboardType value);
    // The panel shows the two sides exchanged. The model's own flag follows it.
    bool isSwapped() const { return m_isSwapped; }
    void setIsSwapped(bool value);
    std::optional<SidesAtNextSetStart> sidesAtNextSetStart() const { return m_sidesAtNextSetStart; }
    void setSidesAtNextSetStart(std::optional<SidesAtNextSetStart> value);
    // The lineups, slots A/B/C or X/Y/Z, three names each.
    const QStringList &leftPlayerNames() const { return m_leftPlayerNames; }
    void setLeftPlayerNames(const QStringList &value);
    const QStringList &rightPlayerNames() const { return m_rightPlayerNames; }
    void setRightPlayerNames(const QStringList &value);
    std::optional<int64_t> selectedLeftPlayerIndex() const { return m_selectedLeftPlayerIndex; }
    void setSelectedLeftPlayerIndex(std::optional<int64_t> value);
    std::optional<int64_t> selectedRightPlayerIndex() const { return m_selectedRightPlayerIndex; }
    void setSelectedRightPlayerIndex(std::optional<int64_t> value);
    bool isButtonEnabled() const { return m_isButtonEnabled; }
    void setIsButtonEnabled(bool value);
    RemoteViewMode remoteViewMode() const { return m_remoteViewMode; }
    void setRemoteViewMode(RemoteViewMode value);
    bool showPlayerManager() const { return m_showPlayerManager; }
    void setShowPlayerManager(bool value);
    bool showOverlaySettings() const { return m_showOverlaySettings; }
    void setShowOverlaySettings(bool value);
    bool showConnections() const { return m_showConnections; }
    void setShowConnections(bool value);
    bool showMatchSheet() const { return m_showMatchSheet; }
    void setShowMatchSheet(bool value);
    const QDateTime &actaDate() const { return m_actaDate; }
    void setActaDate(const QDateTime &value);
    bool showFirstServicePopup() const { return m_showFirstServicePopup; }
    void setShowFirstServicePopup(bool value);
    std::optional<LetterPair> pendingMatchToInsert() const { return m_pendingMatchToInsert; }
    void setPendingMatchToInsert(const std::optional<LetterPair> &value);
    const QList<LetterPair> &matchSequence() const { return m_matchSequence; }
    void setMatchSequence(const QList<LetterPair> &value);
    int64_t currentMatchIndex() const { return m_currentMatchIndex; }
    void setCurrentMatchIndex(int64_t value);
    const QList<MatchRecord> &matchRecords() const { return m_matchRecords; }
    void setMatchRecords(const QList<MatchRecord> &value);
    AppMode appMode() const { return m_appMode; }
    void setAppMode(AppMode value);
    bool showMissingPlayersAlert() const { return m_showMissingPlayersAlert; }
    void setShowMissingPlayersAlert(bool value);
    bool showResetPlayersAlert() const { return m_showResetPlayersAlert; }
    void setShowResetPlayersAlert(bool value);
    // Read as a guard by the service and view changes and the timeout request; nothing in the
    // flow sets it.
    bool isSetProcessing() const { return m_isSetProcessing; }
    void setIsSetProcessing(bool value);
    bool showEndGameAlert() const { return m_showEndGameAlert; }
    void setShowEndGameAlert(bool value);

    // The encounter order and records a fresh encounter starts with: A–Y, B–X, C–Z, A–X, C–Y,
    // B–Z, each record with a new identity and no result.
    static QList<LetterPair> initialMatchSequence();
    static QList<MatchRecord> initialMatchRecords();

    // --- Start-up and the window -------------------------------------------------------------

    // The panel is shown: hands the engine the model, creates the "logos" folder, restores the
    // encounter snapshot, installs the server's handler and providers, starts the server, installs
    // the countdown callbacks and puts the mode and the names onto the model. Fitting the window
    // is the view's.
    void handleMainAppear();
    // The panel goes away: the server stops.
    void handleDisappear();
    void configureCommandServer();
    static void createLogosFolder();
    // Shows the home screen (false) or the control panel (true).
    void setControlPanelShown(bool show);

    // --- Mirroring the engine onto the model -------------------------------------------------

    void syncModelFromEngine();
    void onPendingSetResultChange(const std::optional<ScorePendingSetResult> &pending);
    void onSetCountChange();
    void onMatchWinnerChange();
    void applySideSwap(bool swapped);
    // Writes the names into the engine's current match, left then right, saving the session
    // after each, as the panel does when it puts players on the scoreboard.
    void writeEnginePlayerNames(const QString &left, const QString &right);

    // --- The encounter snapshot --------------------------------------------------------------

    void saveEncounterState();
    void restoreEncounterState();
    static void deleteSavedEncounter();
    // There is something a new start would throw away: a match played or under way in an open
    // team encounter (the next pairing may still be blank), a finished encounter still on the
    // panel, or the engine's current match with points, sets, a set waiting or a player's name.
    // A team encounter that was finished and then left for the home screen, or that the program
    // opens on finished after a restart, holds nothing any more. The home screen asks "Hay una
    // sesión guardada" on it, and a phone's or a button panel's quick match is held on it, so the
    // two never disagree.
    bool hasMatchProgress() const;

    // --- Command notifications ---------------------------------------------------------------

    // Routes one of the fourteen notification names the panel receives; false for any other.
    bool handleCommandNotification(const QString &name);

    // --- Remote bridge (its own files) ---------------------------------------------------------

    void dispatchRemoteCommand(const QString &target);
    QByteArray overlayStateJSON() const;
    QByteArray slidesJSON() const;
    QByteArray remoteStateJSON() const;

    // --- Helpers of the panel ----------------------------------------------------------------

    bool isTeamEncounterMode() const;
    // "A", "B", "C" or "X", "Y", "Z" by the model's letter set.
    QStringList leftTeamLetters() const;
    QStringList rightTeamLetters() const;
    const QStringList &abcPlayerNames() const;
    const QStringList &xyzPlayerNames() const;
    QString abcTeamName() const;
    QString xyzTeamName() const;
    // Whether the left side plays with the letters A, B, C.
    bool leftIsABC() const;
    // Which matches of the order were played and who won each, read from the match records.
    EncounterStanding encounterStanding() const;
    // A team encounter with a winner: no further match is prepared, warmed up or started,
    // whatever the order still holds. It is decided at a match end by the matches won on show
    // (the team row, the overlay and the phones show the same count, which the operator may
    // have corrected by hand): four of six for one team, or the doubles decider won. The
    // decision stands until the match that made it is taken back or a new encounter starts.
    bool isEncounterDecided() const;
    // "abc" or "xyz" once the encounter is decided.
    const std::optional<QString> &encounterWinnerLetters() const { return m_encounterWinner; }
    // Matches won by the ABC team and by the XYZ team, as shown.
    std::pair<int64_t, int64_t> matchesWonByLetters() const;
    // The result a match sheet prints (ABC, XYZ): the count on show, which decided the
    // encounter (at equal counts the decision names the winner); none (the sheet counts its
    // rows) when the count names another winner than the decision's.
    std::optional<std::pair<int, int>> sheetMatchesWon() const;
    // The encounter as a match sheet prints it now (the automatic sheet and the Acta window).
    MatchSheetData matchSheetData() const;
    // The team row's "+ Partido" and "- Partido", the keys E, R, D, F and the phones' and button
    // panels' match commands may change the count: not once the encounter is decided.
    bool matchesWonEditable() const;
    // A match of the encounter has started or been played: its letters are those of the played
    // matches from now on.
    bool encounterHasBegun() const;
    // An encounter with a result to lose: begun, neither decided nor closed as a draw. A quick
    // match asked for from a phone or a button panel would throw it away.
    bool encounterIsUnderWay() const;
    // A team encounter that is over (decided, closed as a draw, or waiting for the 3–3 answer)
    // stands on its last match: no reset from the panel, a phone or a button panel changes that
    // match's score, except the panel's "Resetear Sets", which takes the match back with its
    // result.
    bool encounterStandsFinished() const;
    // No match of the lineup order is left to put on the scoreboard: the singles are all played
    // or the encounter is decided. The lineups and their letters then stay as the played matches
    // have them.
    bool lineupOrderIsOver() const;
    // Every singles match of the order is played and the encounter is not decided (the count
    // on show read 3–3 at the last match's end, or was corrected below four by hand), with no
    // decider begun and not closed as a draw: it is not over until the 3–3 question is
    // answered.
    bool awaitsDeciderAnswer() const;
    // The 3–3 question was answered "Cerrar encuentro así".
    bool encounterEndedInDraw() const { return m_encounterEndedInDraw; }
    // The doubles decider's pairs are confirmed, after the sixth match of an encounter (the
    // decider in play, waiting to start, or played).
    bool isDoublesDeciderOn() const;

    // --- Timeouts and cards ------------------------------------------------------------------

    // Player 1 or 2, as the panel shows the sides.
    void requestTimeout(int player);
    void markTimeoutActive(ScoreSide side);
    void startTimeoutCountdown(ScoreSide side);
    void timeoutTick();
    void cancelTimeout();
    void addYellowCard(ScoreSide side);
    void setRedCard(ScoreSide side);
    void clearCardsAndTimeouts();
    // The "Timeout" button of a player panel: usable while the side's timeout is not taken.
    bool canTakeTimeout(ScoreSide side) const;
    void takeTimeout(ScoreSide side);
    // The advertising toggle of the timeout popup.
    QString timeoutAdsToggleTitle() const;
    bool timeoutAdsToggleEnabled() const;
    void toggleTimeoutAds();

    // --- Set end -----------------------------------------------------------------------------

    void commitPendingSet();
    void confirmSetFinished();
    void cancelSetFinished();
    QString setFinishedAlertTitle() const;
    QString setFinishedPopupMessage() const;
    QList<DialogButton> setFinishedPopupButtons() const;

    // --- Match end and encounter advance -----------------------------------------------------

    void recordSinglesResult(ScoreSide winner);
    void afterMatchFinished(bool offer);
    void acknowledgeSetFinished();
    void advanceEncounter(bool ask);
    void chooseFirstServer(ScoreSide side);
    // The remote's first-service answer, for a side as the panel shows it.
    void setFirstService(ScoreSide side);
    void firstServiceLeftAction() { chooseFirstServer(ScoreSide::Left); }
    void firstServiceRightAction() { chooseFirstServer(ScoreSide::Right); }
    void cancelFirstService();
    void resetMatchUIState();

    // --- Doubles decider and the match sheet -------------------------------------------------

    void recordMatchResult(ScoreSide winner);
    // Writes the sheet PDF into the match-sheet folder; the path written, or empty when it
    // failed (the flow carries on either way).
    QString saveAutomaticMatchSheet();
    // The doubles pair selector's answer while it is open: two names per side. Anything else
    // changes nothing.
    bool confirmDoublesPairs(const QStringList &leftPair, const QStringList &rightPair);
    // The pair selector's "Cancelar".
    void cancelDoublesPairs();
    // The set correction's save: applies it and, in an encounter, records the match again.
    void commitSetEdit(int64_t setIndex, int64_t left, int64_t right);

    // --- Match-end and encounter-end dialogs -------------------------------------------------

    QString quickMatchWinnerName() const;
    QString quickMatchEndTitle() const;
    QString quickMatchEndMessage() const;
    QList<DialogButton> quickMatchEndButtons() const;
    void playAgainKeepingNames();
    void clearQuickMatch();
    void closeQuickMatchEndOptions();

    QString doublesDeciderTitle() const;
    QString doublesDeciderMessage() const;
    QList<DialogButton> doublesDeciderButtons() const;
    // The 3–3 question's answers, while it is open: "Jugar dobles" and "Cerrar encuentro así".
    void playDoublesDecider();
    void closeEncounterAsDraw();

    // The side that won the encounter (the team state's, else the current match's).
    std::optional<ScoreSide> encounterWinnerSide() const;
    QString encounterWinnerName() const;
    // The winner's shield; null when there is none (the popup then shows a trophy).
    QImage encounterWinnerEmblem() const;
    // "Aceptar".
    void acceptEncounterFinished();

    // --- Encounter controls ------------------------------------------------------------------

    // The letters of the current lineup match, (left, right); none past the end of the order.
    std::optional<LetterPair> currentLineupLetters() const;
    void toggleLetterSides();
    void insertLineupPlayers();
    bool lineupPlayersPresent(const QString &leftLetter, const QString &rightLetter) const;
    void applyLineupPlayers(const QString &leftLetter, const QString &rightLetter);
    void startWarmUp();
    void endWarmUp();
    void warmUpOrStartAction();
    // False once the encounter is decided, and at 3–3 over the finished sixth match; the doubles
    // decider is warmed up under its pairs until it starts.
    bool canWarmUp() const;
    bool isWarmUpButtonHighlighted() const;
    void startQuickMatchFromPanel();
    void askResetEncounter();
    void confirmResetByMode();
    void resetQuickMatch();
    void resetEncounter();
    void changeServiceAction();
    void swapSidesAnimated();
    void swapSides();
    void toggleFullViewType();
    void endSetBreak();

    // The match control column, top to bottom.
    QList<MatchControl> encounterControlSection() const;
    // Runs the action of a control shown and enabled in the column; false otherwise.
    bool activateControl(MatchControl::Kind kind);

    // --- Starting and resuming: the home screen's callbacks ------------------------------------

    // Begins a quick match or a team encounter from scratch: clears the match flow, the names
    // (and, for an encounter, the lineups, team names, counts and records), resets the engine's
    // session, writes the snapshot and shows the panel.
    void startMode(AppMode mode);
    // Starts at once when the engine's match shows no progress; otherwise parks the mode and asks
    // first ("Hay una sesión guardada").
    void requestStart(AppMode mode);
    // Simple mode, the points to win (only 7, 11, 15 or 21 reach the engine) and the best-of (1,
    // 3 or 7; anything else is best of 5), then the model's set-up of the same values.
    void applyQuickMatchConfiguration(bool isDoubles, int64_t pointsToWin, int64_t bestOfSets);
    // A quick match in the chosen format. The format is applied on the next turn of the event
    // loop, after the start; a start that waits for the confirmation keeps it until the answer.
    void startQuickMatchFromHome(const QuickMatchConfiguration &configuration);
    // The confirmation's two answers: "Eliminar y continuar" runs the parked start, "Cancelar"
    // drops it and leaves the saved session as it is. Both close the question.
    void confirmDiscardSavedSession();
    void cancelDiscardSavedSession();
    QString discardSavedSessionTitle() const;
    QString discardSavedSessionMessage() const;
    QList<DialogButton> discardSavedSessionButtons() const;
    // The saved encounter back from its snapshot, with the engine's session as it was restored.
    void resumeSavedSession();
    // The panel straight away, in team mode, with nothing reset.
    void openControlPanel();
    void openPlayerManager();
    // A quick match's format waiting for the answer to the confirmation.
    std::optional<QuickMatchConfiguration> pendingQuickMatchConfiguration() const
    {
        return m_pendingQuickMatchConfiguration;
    }

    // The set correction: a finished set's box asks for it, the sheet shows while it is set.
    std::optional<SetEditTarget> editingSet() const { return m_editingSet; }
    void setEditingSet(std::optional<SetEditTarget> value);
    void openSetCorrection(int64_t setIndex);
    void closeSetEdit();

    // --- The panel's own controls ---------------------------------------------------------------

    // The start hint the panel shows as a toast; the toast clears it when it hides.
    std::optional<QString> avisoDeEmpezar() const { return m_avisoDeEmpezar; }
    void setAvisoDeEmpezar(const std::optional<QString> &value);
    // +1 of a player panel: before the match has started only the hint, else a point for the side.
    void addPointFromPanel(ScoreSide side);
    // -1 of a player panel: the engine decides.
    void subtractPointFromPanel(ScoreSide side);

    // The lineup rows: a typed name, and the letter badge that puts that name on the scoreboard.
    void setLineupName(Side side, int64_t slot, const QString &name);
    void selectLocalLineupPlayer(int64_t slot);
    void selectVisitorLineupPlayer(int64_t slot);
    // The side whose lineup picker is open ("Base de datos"), or none.
    std::optional<Side> selectingSide() const { return m_selectingSide; }
    void setSelectingSide(std::optional<Side> value);
    void chooseLineupSide(Side side);
    // Whether the picker for that side shows the letters A, B, C.
    bool lineupUsesABC(Side side) const;
    // The picker's answer: the scoreboard names of exactly three players become that side's
    // lineup, in the order given; the picker closes. Any other count changes nothing.
    void applyLineupSelection(const QList<PlayerProfile> &players, Side side);

    // The team card's "- Partido" and "+ Partido": only the model's counters, never below 0, and
    // only while matchesWonEditable().
    void incrementMatchesWon(ScoreSide side);
    void decrementMatchesWon(ScoreSide side);
    // The four matches-won keys: the team row passes them on while it is on screen, and they act
    // only with the panel shown in a team mode (and change nothing once the encounter is decided,
    // as the team row's buttons). False when nothing changed hands.
    bool handleMatchesWonCommand(const QString &name);

    // The main window's title, and the line the toolbar shows under it.
    QString windowTitle() const;
    QString windowSubtitle() const;

    // The bottom bar.
    bool showResetScoreAlert() const { return m_showResetScoreAlert; }
    void setShowResetScoreAlert(bool value);
    bool showResetSetsAlert() const { return m_showResetSetsAlert; }
    void setShowResetSetsAlert(bool value);
    bool showClearCardsAlert() const { return m_showClearCardsAlert; }
    void setShowClearCardsAlert(bool value);
    void askResetScore();
    void askResetSets();
    void askClearCards();
    QString resetScoreAlertTitle() const;
    QString resetScoreAlertMessage() const;
    QList<DialogButton> resetScoreAlertButtons() const;
    QString resetSetsAlertTitle() const;
    QString resetSetsAlertMessage() const;
    QList<DialogButton> resetSetsAlertButtons() const;
    QString clearCardsAlertTitle() const;
    QString clearCardsAlertMessage() const;
    QList<DialogButton> clearCardsAlertButtons() const;
    void confirmResetScore();
    // "Resetear" of the reset-sets question: closes it and resets the sets.
    void confirmResetSets();
    // The match starts again from its first set with the same players, from the panel's question
    // or a phone's or button panel's "/resetSets". A result already counted for this match is
    // taken back first, and the flow handles the replayed match's end again, so it is counted
    // once.
    void resetSets();
    void confirmClearCards();
    void toggleMatchInterlude();
    QString matchInterludeToggleTitle() const;
    void togglePartialSets();
    QString partialSetsToggleTitle() const;
    bool showLogoManager() const { return m_showLogoManager; }
    void setShowLogoManager(bool value);
    void openLogoManager();
    bool showMediaLibrary() const { return m_showMediaLibrary; }
    void setShowMediaLibrary(bool value);

    // --- The design section: the scoreboard previews and the design pickers -------------------

    // The settings key of the page the design window opens on, and the page of the projector's
    // designs, colours and backgrounds.
    static constexpr const char *settingsPageKey = "settings.page";
    static constexpr const char *projectorSettingsPage = "Proyector o tele";

    // The row of preview cards is shown; hidden whenever the panel is created.
    bool showPreviews() const { return m_showPreviews; }
    void setShowPreviews(bool value);
    // A drag of files hovers over the Multimedia card.
    bool imageDropTargeted() const { return m_imageDropTargeted; }
    // The hover of a drag over a preview card; only the Multimedia card keeps it.
    void setMediaDropTargeted(ScoreboardType type, bool hovering);
    // A preview card chosen: its screen goes on the scoreboard window.
    void selectScoreboard(ScoreboardType type);
    // Files dropped on a preview card. Only the Multimedia card takes them, and only when they
    // hold a video or an image (applyDroppedMedia); then its screen goes on the window.
    bool acceptPreviewDrop(ScoreboardType type, const QList<QUrl> &urls);
    // Dropped files onto the media screen: the first video becomes the looping video; otherwise
    // one image becomes the still image (unless a slideshow is on), several are added as slides.
    // Only files on this computer count; each is typed by its name and its content. False, and
    // nothing changed, when none is a video or an image.
    bool applyDroppedMedia(const QList<QUrl> &urls);
    // "Colores y fondo…": the design window, opened on the projector's page.
    void openProjectorDesignSettings();
    // "Editar" on the Multimedia card.
    void openMediaLibrary();
    // "Mando": the first phone link of the mode in the default browser.
    void openRemoteInBrowser();
    QString remoteInBrowserHelp() const;

    // The match control column's questions.
    QString resetPlayersAlertTitle() const;
    QString resetPlayersAlertMessage() const;
    QList<DialogButton> resetPlayersAlertButtons() const;
    QString missingPlayersAlertTitle() const;
    QString missingPlayersAlertMessage() const;
    QList<DialogButton> missingPlayersAlertButtons() const;

    // The phone links. The addresses and the opening of a link are injected: by default this
    // computer's addresses on the local network, and the desktop's browser.
    using LocalAddressProvider = std::function<QList<RedLocal::Direccion>()>;
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setLocalAddressProvider(LocalAddressProvider provider);
    void setUrlOpener(UrlOpener opener);
    bool showRemoteQR() const { return m_showRemoteQR; }
    void setShowRemoteQR(bool value);
    // "remote_quick.html" for a quick match, "remote_team.html" otherwise.
    static QString remotePage(AppMode mode);
    // One link per address, in order: "name · ip" to "http://ip:8765/page?code=code" (the
    // connections windows build their links with the same rule).
    static QList<MobileAddress> remoteLinksForAddresses(const QList<RedLocal::Direccion> &addresses,
                                                        const QString &page, const QString &code);
    // Never empty: without an address, this computer's own loopback link.
    QList<MobileAddress> remoteLinks(AppMode mode) const;
    // The title of the phone connection sheet.
    QString remoteLinksTitle() const;

    // The control column as last announced; encounterControlSectionChanged() says when the list
    // differs. Reading it again after a change of language is the caller's.
    const QList<MatchControl> &shownEncounterControls() const { return m_shownControls; }
    void refreshEncounterControls();

    // --- Failed writes ------------------------------------------------------------------------
    //
    // The last write of one of the program's files that failed (the session after a point, the
    // encounter snapshot, the player list, the settings, a match sheet, an image of the stores)
    // and has not been followed by a successful write of that same file. The program goes on with
    // the values it holds and the next change writes again; while this is set the panel shows
    // saveErrorText() as a warning (a toast or an alert), so the operator never believes a score
    // is stored when it is not. Any store reaches it: every write goes through AtomicFile, whose
    // FileWriteMonitor the flow listens to. A repeat of the same failure changes nothing.
    const std::optional<FileWriteError> &saveError() const { return m_saveError; }
    // "No se ha podido guardar: " followed by the reason: in the program's language for a full
    // disk, a refused permission, a missing folder, a path through a file or a read-only disk,
    // else the system's own text; empty without a failure.
    QString saveErrorText() const;
    // The operator closed the warning; the next failure raises it again.
    void dismissSaveError();

    // --- Files kept aside ---------------------------------------------------------------------
    //
    // The files of this run that existed but could not be read (the settings, the session, the
    // encounter snapshot, the player list) and were moved aside under a dated name before
    // anything could write over them. The panel shows keptAsideText() until the operator closes
    // it; each file is told once, whenever in the run it was found.
    const QList<KeptAsideFile> &keptAsideFiles() const { return m_keptAsideFiles; }
    // One paragraph per file, in the program's language: the file that could not be read and
    // the path of its copy (the home folder written "~"); empty without a file.
    QString keptAsideText() const;
    void dismissKeptAsideFiles();

    // Removes what writes interrupted by an earlier run (a crash, a power cut, a kill) left in
    // the program's folders: the settings folder, the data folder and its folders, the match
    // sheet folder. Only AtomicFile's temporary files go, and never one a write of this run is
    // still using. Run once by the constructor.
    static void removeStaleTemporaryFiles();

Q_SIGNALS:
    void saveErrorChanged();
    void keptAsideFilesChanged();

public Q_SLOTS:
    void goHome();
    void onGoHomeCommand();
    void onOpenPlayersCommand();
    void onOpenActaCommand();
    void onOpenSettingsCommand();
    void onOpenConnectionsCommand();
    void onToggleScreenCommand();
    void onLeftPointShortcut(PointAction action);
    void onRightPointShortcut(PointAction action);
    void onAddPointLeftShortcut() { onLeftPointShortcut(PointAction::AddPoint); }
    void onSubtractPointLeftShortcut() { onLeftPointShortcut(PointAction::SubtractPoint); }
    void onAddPointRightShortcut() { onRightPointShortcut(PointAction::AddPoint); }
    void onSubtractPointRightShortcut() { onRightPointShortcut(PointAction::SubtractPoint); }
    void onChangeServiceShortcut();
    void onChangeViewsShortcut();
    void onTimeoutPlayer1Shortcut() { requestTimeout(1); }
    void onTimeoutPlayer2Shortcut() { requestTimeout(2); }

Q_SIGNALS:
    void hasHandledCurrentMatchFinishChanged();
    void handledSetCountChanged();
    void showSetFinishedAlertChanged();
    void quickMatchStartedChanged();
    void pendingStartModeChanged();
    void showDiscardSavedSessionAlertChanged();
    void matchFinishPopupDismissedChanged();
    void showQuickMatchEndOptionsChanged();
    void showTimeoutPopupChanged();
    void pendingSetIsMatchFinishChanged();
    void isScoreboardScreenVisibleChanged();
    void showTeamEncounterFinishedAlertChanged();
    void showControlPanelChanged();
    void selectedFullViewTypeChanged();
    void selectedScoreboardChanged();
    void isSwappedChanged();
    void sidesAtNextSetStartChanged();
    void leftPlayerNamesChanged();
    void rightPlayerNamesChanged();
    void selectedLeftPlayerIndexChanged();
    void selectedRightPlayerIndexChanged();
    void isButtonEnabledChanged();
    void remoteViewModeChanged();
    void showPlayerManagerChanged();
    void showOverlaySettingsChanged();
    void showConnectionsChanged();
    void showMatchSheetChanged();
    void actaDateChanged();
    void showFirstServicePopupChanged();
    void pendingMatchToInsertChanged();
    void matchSequenceChanged();
    void currentMatchIndexChanged();
    void matchRecordsChanged();
    void appModeChanged();
    void showMissingPlayersAlertChanged();
    void showResetPlayersAlertChanged();
    void isSetProcessingChanged();
    void showEndGameAlertChanged();
    // The next change of isSwapped is a change of ends: the panel and the scoreboard window
    // animate it (ease in and out, 0.8 s).
    void sideSwapAnimationRequested();
    void editingSetChanged();
    void avisoDeEmpezarChanged();
    void selectingSideChanged();
    void showResetScoreAlertChanged();
    void showResetSetsAlertChanged();
    void showClearCardsAlertChanged();
    void showLogoManagerChanged();
    void showMediaLibraryChanged();
    void showPreviewsChanged();
    void imageDropTargetedChanged();
    void showRemoteQRChanged();
    void encounterControlSectionChanged();
    void matchesWonEditableChanged();
    // A value the encounter snapshot is made of changed (the mode, the team names and lineups,
    // the records, the counts on show, the decision or the draw, the cards...), so
    // matchSheetData() may read otherwise: once per change, or per batch of them once it is
    // complete, as the snapshot is written.
    void encounterChanged();
    // The show/hide state of the home screen did not change, but the window should fit its
    // content again (a start while the panel already shows).
    void windowFitRequested();

private:
    // After a set is committed: when it ended a doubles decider, records it, saves the match sheet
    // and opens the encounter-finished popup. False when there was no such decider to finish.
    bool finishWonDoublesDecider();

    // Groups changes of the values the snapshot is made of, so that an operation changing
    // several of them writes the file once, from the values it ends with.
    class SnapshotBatch final
    {
    public:
        explicit SnapshotBatch(PanelFlow &flow)
            : m_flow(flow)
        {
            ++m_flow.m_snapshotBatchDepth;
        }
        ~SnapshotBatch()
        {
            if (--m_flow.m_snapshotBatchDepth == 0 && m_flow.m_snapshotDirty)
                m_flow.saveEncounterState();
        }
        SnapshotBatch(const SnapshotBatch &) = delete;
        SnapshotBatch &operator=(const SnapshotBatch &) = delete;

    private:
        PanelFlow &m_flow;
    };

    template<typename T, typename Signal> bool assign(T &member, const T &value, Signal signal);

    void engineStateChanged();
    void snapshotValueChanged();
    void onAppModeChange();
    void schedule(std::chrono::milliseconds delay, std::function<void()> action);
    void scheduleTimeoutTick();
    void stopSetBreakCountdown();
    void stopWarmUpCountdown(bool clearSeconds);
    // A match replaced or thrown away takes with it what waited for it: its warm-up (countdown,
    // screen and deadline), the match waiting to be started and the questions about it.
    void discardWaitingMatch();
    void clearMatchFlowFlags();
    // The names over the points and the doubles pairs, all empty.
    void clearShownPlayerNames();
    bool isEncounterOver() const;
    void restoreMatchesWonFromRecords();
    // At a singles match's end: four or more on either count decide the encounter.
    void decideByMatchesWon(ScoreSide matchWinner);
    void setEncounterWinner(const std::optional<QString> &winner);
    // A 3–3 encounter closed without a decider; kept in the snapshot so that a restart does not
    // ask the 3–3 question again.
    void setEncounterEndedInDraw(bool value);
    // The question is due when it awaits its answer and is not open.
    bool threeAllQuestionIsDue() const;
    // The decider's pairs are confirmed and its first server not chosen, with nothing asking.
    bool deciderAwaitsFirstServer() const;
    // A question of the decider lost with a restart (the 3–3 question, the decider's first
    // server) is asked again when the panel shows the encounter.
    void askLostDeciderQuestion();
    ScoreSide sideAsShown(ScoreSide side) const;
    ScoreSide sideOfLetters(bool abc) const;

    ScoreboardModel &m_model;
    std::unique_ptr<ModelClock> m_ownedClock;
    ModelClock *m_clock;

    ScoreEngine *m_engine;
    PlayerStore *m_playerStore;
    LocalCommandServer *m_commandServer;
    quint16 m_serverPort = defaultServerPort;
    QString m_languageCode;

    // What the engine watchers saw last.
    std::optional<ScorePendingSetResult> m_seenPendingSetResult;
    qsizetype m_seenSetCount = 0;
    std::optional<ScoreSide> m_seenWinner;

    // An unreadable snapshot is kept aside before the first change writes a new one.
    UnreadableFileGuard m_snapshotGuard;
    int m_snapshotBatchDepth = 0;
    bool m_snapshotDirty = false;

    std::unique_ptr<ModelClock::Call> m_timeoutTimer;
    ModelClock::Time m_timeoutNextTick {0};
    // The delayed follow-ups, never cancelled while the flow lives.
    std::unordered_map<quint64, std::unique_ptr<ModelClock::Call>> m_followUps;
    quint64 m_nextFollowUp = 0;

    bool m_hasHandledCurrentMatchFinish = false;
    int64_t m_handledSetCount = 0;
    bool m_showSetFinishedAlert = false;
    bool m_quickMatchStarted = false;
    std::optional<AppMode> m_pendingStartMode;
    bool m_showDiscardSavedSessionAlert = false;
    bool m_matchFinishPopupDismissed = false;
    bool m_showQuickMatchEndOptions = false;
    bool m_showTimeoutPopup = false;
    bool m_pendingSetIsMatchFinish = false;
    bool m_isScoreboardScreenVisible = false;
    bool m_showTeamEncounterFinishedAlert = false;
    bool m_showControlPanel = false;
    FullScoreboardViewType m_selectedFullViewType = FullScoreboardViewType::Standard;
    ScoreboardType m_selectedScoreboard = ScoreboardType::Simple;
    bool m_isSwapped = false;
    std::optional<SidesAtNextSetStart> m_sidesAtNextSetStart;
    QStringList m_leftPlayerNames {QString(), QString(), QString()};
    QStringList m_rightPlayerNames {QString(), QString(), QString()};
    std::optional<int64_t> m_selectedLeftPlayerIndex;
    std::optional<int64_t> m_selectedRightPlayerIndex;
    bool m_isButtonEnabled = true;
    RemoteViewMode m_remoteViewMode = RemoteViewMode::Referee;
    bool m_showPlayerManager = false;
    bool m_showOverlaySettings = false;
    bool m_showConnections = false;
    bool m_showMatchSheet = false;
    QDateTime m_actaDate;
    bool m_showFirstServicePopup = false;
    std::optional<LetterPair> m_pendingMatchToInsert;
    QList<LetterPair> m_matchSequence;
    int64_t m_currentMatchIndex = 0;
    QList<MatchRecord> m_matchRecords;
    AppMode m_appMode = AppMode::TeamMatch;
    bool m_showMissingPlayersAlert = false;
    bool m_showResetPlayersAlert = false;
    bool m_isSetProcessing = false;
    bool m_showEndGameAlert = false;

    // Starting and the set correction.
    std::optional<QuickMatchConfiguration> m_pendingQuickMatchConfiguration;
    std::optional<SetEditTarget> m_editingSet;

    // The panel's own controls.
    void connectPanelSignals();
    void takeBackCountedMatch();
    std::optional<QString> m_avisoDeEmpezar;
    std::optional<Side> m_selectingSide;
    bool m_showResetScoreAlert = false;
    bool m_showResetSetsAlert = false;
    bool m_showClearCardsAlert = false;
    bool m_showLogoManager = false;
    bool m_showMediaLibrary = false;
    bool m_showPreviews = false;
    bool m_imageDropTargeted = false;
    bool m_showRemoteQR = false;
    LocalAddressProvider m_localAddresses;
    UrlOpener m_urlOpener;
    QList<MatchControl> m_shownControls;
    // --- Failed writes, and the waits a restart resumes ---------------------------------------

    void onFileWriteFailed(const FileWriteError &error);
    void onFileWriteSucceeded(const QString &path);
    // The countdowns of the set break and the warm-up, with their end kept in the snapshot so
    // that a restart resumes them with the time left, or ends them when it has run out.
    void startSetBreakCountdown(int64_t seconds);
    void startWarmUpCountdown(int64_t seconds);
    void setSetBreakEndsAt(std::optional<int64_t> value);
    void setWarmUpEndsAt(std::optional<int64_t> value);
    // A warm-up that has ended and waits for its match's first server, with the seconds its
    // countdown had left; kept in the snapshot so that a restart asks again.
    void setWarmUpEndedSecondsLeft(std::optional<int64_t> value);
    // The match a warm-up restored at a restart is for: the decider under its pairs, or the
    // lineup match with its players; none when no such match waits any more.
    std::optional<LetterPair> matchAwaitingRestoredWarmUp() const;
    void showWarmUpScreen();
    // The warm-up of the doubles decider, under its confirmed pairs.
    void startDeciderWarmUp();
    void resumeInterruptedWaits();
    // Whether the first-service answer `side` (as the engine names it) still has something to
    // do: the question is on screen, the match has not started, or it has started without a
    // point and with the other side serving.
    bool firstServiceAnswerActs(ScoreSide side) const;

    std::optional<FileWriteError> m_saveError;
    void takeKeptAsideFiles();
    QList<KeptAsideFile> m_keptAsideFiles;
    // Calendar times (milliseconds since the epoch, ModelClock::wallNow) the countdowns end at.
    std::optional<int64_t> m_setBreakEndsAt;
    std::optional<int64_t> m_warmUpEndsAt;
    std::optional<int64_t> m_warmUpEndedSecondsLeft;
    bool m_encounterEndedInDraw = false;
    std::optional<QString> m_encounterWinner;
    // The home screen shows with a match left on it: from "Inicio", or from a launch that found
    // one stored, until the panel shows. No question of the match is opened meanwhile, whichever
    // way in (a phone, a button panel, the keys, a countdown) brings it: it waits for the panel.
    bool m_leftForHome = false;
    // The encounter was over when it was left for the home screen: it holds nothing a start
    // would throw away.
    bool m_finishedEncounterLeft = false;
    // Questions that fell due while the home screen showed, asked when the panel shows again:
    // the first server of the match waiting to start, the end of the encounter, and a quick
    // match's end options. A set waiting for its confirmation and the 3–3 question are asked
    // again from the state they stand on.
    bool m_firstServerAskedOnReturn = false;
    bool m_encounterFinishedAskedOnReturn = false;
    bool m_quickMatchEndAskedOnReturn = false;
    // Raises a question of the match over the panel, or keeps it for the panel's return while
    // the home screen shows.
    void askFirstServer();
    void askEncounterFinished();
    void askQuickMatchEnd();
    // "Inicio": the questions open over the panel go down, to be asked again on its return.
    void putQuestionsAside();
    void askQuestionsPutAside();
};
