#include "flow/PanelFlow.h"

#include "app/CommandCenter.h"
#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/EncounterSnapshot.h"
#include "players/PlayerProfile.h"
#include "server/RemoteAccessCode.h"

#include <QDesktopServices>

// The flow behind the control panel's own controls: the player panels, the team card, the bottom
// bar, the window's title and the phone links.

namespace {

constexpr int64_t lineupSize = 3;

} // namespace

void PanelFlow::connectPanelSignals()
{
    m_localAddresses = &RedLocal::listLocalAddresses;
    m_urlOpener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    // Everything the match control column is drawn from.
    const auto refresh = [this] { refreshEncounterControls(); };
    for (auto signal : {&PanelFlow::appModeChanged, &PanelFlow::isButtonEnabledChanged,
                        &PanelFlow::quickMatchStartedChanged, &PanelFlow::currentMatchIndexChanged,
                        &PanelFlow::matchSequenceChanged, &PanelFlow::matchRecordsChanged})
        connect(this, signal, this, refresh);
    for (auto signal :
         {&ScoreboardModel::leftLettersSetChanged, &ScoreboardModel::intermedioModeChanged,
          &ScoreboardModel::setBreakSecondsRemainingChanged,
          &ScoreboardModel::warmUpSecondsRemainingChanged, &ScoreboardModel::nameLeftChanged,
          &ScoreboardModel::nameRightChanged, &ScoreboardModel::doublesNameLeft1Changed,
          &ScoreboardModel::doublesNameLeft2Changed, &ScoreboardModel::doublesNameRight1Changed,
          &ScoreboardModel::doublesNameRight2Changed, &ScoreboardModel::isDoublesMatchChanged})
        connect(&m_model, signal, this, refresh);
    connect(m_engine, &ScoreEngine::stateChanged, this, refresh);
    m_shownControls = encounterControlSection();
    // Whether the count may be changed by hand follows the mode as well as the decision.
    connect(this, &PanelFlow::appModeChanged, this, &PanelFlow::matchesWonEditableChanged);
}

void PanelFlow::refreshEncounterControls()
{
    QList<MatchControl> controls = encounterControlSection();
    if (controls == m_shownControls)
        return;
    m_shownControls = std::move(controls);
    Q_EMIT encounterControlSectionChanged();
}

// --- Points from the player panels -------------------------------------------------------------

void PanelFlow::setAvisoDeEmpezar(const std::optional<QString> &value)
{
    if (m_avisoDeEmpezar == value)
        return;
    m_avisoDeEmpezar = value;
    Q_EMIT avisoDeEmpezarChanged();
}

void PanelFlow::addPointFromPanel(ScoreSide side)
{
    if (m_engine->state().currentMatch.state == ScoreMatchState::NotStarted) {
        setAvisoDeEmpezar(isTeamEncounterMode() ? tr("Pulsa Calentamiento y luego Comenzar partido")
                                                : tr("Pulsa Iniciar partido"));
        return;
    }
    m_engine->apply(ScoreAction::addPoint(side));
}

void PanelFlow::subtractPointFromPanel(ScoreSide side)
{
    m_engine->apply(ScoreAction::subtractPoint(side));
}

// --- Lineups -----------------------------------------------------------------------------------

void PanelFlow::setLineupName(Side side, int64_t slot, const QString &name)
{
    if (slot < 0 || slot >= lineupSize)
        return;
    const bool left = side == Side::Left;
    QStringList names
        = EncounterSnapshotRules::normalizedLineup(left ? m_leftPlayerNames : m_rightPlayerNames);
    names[qsizetype(slot)] = name;
    if (left)
        setLeftPlayerNames(names);
    else
        setRightPlayerNames(names);
}

void PanelFlow::selectLocalLineupPlayer(int64_t slot)
{
    if (slot < 0 || slot >= lineupSize)
        return;
    setSelectedLeftPlayerIndex(slot);
    m_model.setNameLeft(m_leftPlayerNames.value(qsizetype(slot)));
}

void PanelFlow::selectVisitorLineupPlayer(int64_t slot)
{
    if (slot < 0 || slot >= lineupSize)
        return;
    setSelectedRightPlayerIndex(slot);
    m_model.setNameRight(m_rightPlayerNames.value(qsizetype(slot)));
}

void PanelFlow::setSelectingSide(std::optional<Side> value)
{
    if (m_selectingSide == value)
        return;
    m_selectingSide = value;
    Q_EMIT selectingSideChanged();
}

void PanelFlow::chooseLineupSide(Side side)
{
    setSelectingSide(side);
}

bool PanelFlow::lineupUsesABC(Side side) const
{
    return (side == Side::Left) == leftIsABC();
}

void PanelFlow::applyLineupSelection(const QList<PlayerProfile> &players, Side side)
{
    if (players.size() != lineupSize)
        return;
    QStringList names;
    for (const PlayerProfile &player : players)
        names.append(player.displayName);
    if (side == Side::Left)
        setLeftPlayerNames(names);
    else
        setRightPlayerNames(names);
    setSelectingSide(std::nullopt);
}

// --- Matches won -------------------------------------------------------------------------------

void PanelFlow::incrementMatchesWon(ScoreSide side)
{
    if (!matchesWonEditable())
        return;
    if (side == ScoreSide::Left)
        m_model.setMatchesWonLeft(m_model.matchesWonLeft() + 1);
    else
        m_model.setMatchesWonRight(m_model.matchesWonRight() + 1);
}

void PanelFlow::decrementMatchesWon(ScoreSide side)
{
    if (!matchesWonEditable())
        return;
    if (side == ScoreSide::Left)
        m_model.setMatchesWonLeft(std::max<int64_t>(m_model.matchesWonLeft() - 1, 0));
    else
        m_model.setMatchesWonRight(std::max<int64_t>(m_model.matchesWonRight() - 1, 0));
}

bool PanelFlow::matchesWonEditable() const
{
    // A decided encounter stands on the count that decided it: changed by hand, every display
    // would contradict the winner, and a later take-back would reopen it on a count no match
    // made. The panel's set reset takes the deciding match back, and the count with it. An
    // encounter closed as a draw stands on its count the same way.
    return !isEncounterDecided() && !(isTeamEncounterMode() && m_encounterEndedInDraw);
}

bool PanelFlow::handleMatchesWonCommand(const QString &name)
{
    const std::optional<CommandNotification> command = commandNotificationFromRaw(name);
    if (!command || !m_showControlPanel || !isTeamEncounterMode())
        return false;
    switch (*command) {
    case CommandNotification::AddMatchesWonLeft:
        incrementMatchesWon(ScoreSide::Left);
        return true;
    case CommandNotification::SusMatchesWonLeft:
        decrementMatchesWon(ScoreSide::Left);
        return true;
    case CommandNotification::AddMatchesWonRight:
        incrementMatchesWon(ScoreSide::Right);
        return true;
    case CommandNotification::SusMatchesWonRight:
        decrementMatchesWon(ScoreSide::Right);
        return true;
    default:
        return false;
    }
}

// --- Title ---------------------------------------------------------------------------------------

QString PanelFlow::windowTitle() const
{
    if (!m_showControlPanel)
        return QStringLiteral("Velmora");
    return m_appMode == AppMode::QuickMatch ? tr("Partido rápido") : tr("Encuentro");
}

QString PanelFlow::windowSubtitle() const
{
    if (!m_showControlPanel)
        return {};
    const auto orDefault = [](const QString &name, const QString &fallback) {
        return name.isEmpty() ? fallback : name;
    };
    if (m_appMode == AppMode::QuickMatch) {
        return orDefault(m_model.nameLeft(), tr("Local")) + QStringLiteral(" – ")
            + orDefault(m_model.nameRight(), tr("Visitante"));
    }
    return orDefault(m_model.teamNameLeft(), tr("Local")) + QLatin1Char(' ')
        + QString::number(m_model.matchesWonLeft()) + QStringLiteral(" – ")
        + QString::number(m_model.matchesWonRight()) + QLatin1Char(' ')
        + orDefault(m_model.teamNameRight(), tr("Visitante"));
}

// --- Bottom bar --------------------------------------------------------------------------------

void PanelFlow::setShowResetScoreAlert(bool value)
{
    if (m_showResetScoreAlert == value)
        return;
    m_showResetScoreAlert = value;
    Q_EMIT showResetScoreAlertChanged();
}

void PanelFlow::setShowResetSetsAlert(bool value)
{
    if (m_showResetSetsAlert == value)
        return;
    m_showResetSetsAlert = value;
    Q_EMIT showResetSetsAlertChanged();
}

void PanelFlow::setShowClearCardsAlert(bool value)
{
    if (m_showClearCardsAlert == value)
        return;
    m_showClearCardsAlert = value;
    Q_EMIT showClearCardsAlertChanged();
}

void PanelFlow::askResetScore()
{
    setShowResetScoreAlert(true);
}

void PanelFlow::askResetSets()
{
    setShowResetSetsAlert(true);
}

void PanelFlow::askClearCards()
{
    setShowClearCardsAlert(true);
}

QString PanelFlow::resetScoreAlertTitle() const
{
    return tr("¿Seguro que quieres resetear el marcador?");
}

QString PanelFlow::resetScoreAlertMessage() const
{
    return tr("Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.");
}

QList<DialogButton> PanelFlow::resetScoreAlertButtons() const
{
    return {{tr("Resetear"), DialogButtonRole::Destructive},
            {tr("Cancelar"), DialogButtonRole::Cancel}};
}

QString PanelFlow::resetSetsAlertTitle() const
{
    return tr("¿Seguro que quieres resetear los sets?");
}

QString PanelFlow::resetSetsAlertMessage() const
{
    return tr("Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos "
              "jugadores. No se puede deshacer.");
}

QList<DialogButton> PanelFlow::resetSetsAlertButtons() const
{
    return resetScoreAlertButtons();
}

QString PanelFlow::clearCardsAlertTitle() const
{
    return tr("¿Seguro que quieres borrar tarjetas y tiempos muertos?");
}

QString PanelFlow::clearCardsAlertMessage() const
{
    return tr("Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.");
}

QList<DialogButton> PanelFlow::clearCardsAlertButtons() const
{
    return {{tr("Borrar"), DialogButtonRole::Destructive},
            {tr("Cancelar"), DialogButtonRole::Cancel}};
}

void PanelFlow::confirmResetScore()
{
    setShowResetScoreAlert(false);
    // As for a phone's "/resetScore": a finished encounter keeps its last match's score.
    if (encounterStandsFinished())
        return;
    setShowSetFinishedAlert(false);
    m_engine->apply(ScoreAction::resetScore());
}

void PanelFlow::confirmResetSets()
{
    setShowResetSetsAlert(false);
    resetSets();
}

void PanelFlow::resetSets()
{
    // The match starts again with neither timeout used and none running.
    SnapshotBatch batch(*this);
    m_model.setTimeoutLeftActive(false);
    m_model.setTimeoutRightActive(false);
    cancelTimeout();
    takeBackCountedMatch();
    setHasHandledCurrentMatchFinish(false);
    // The match starts again from its first set: its changes of ends come again too.
    setHandledSetCount(0);
    setSidesAtNextSetStart(std::nullopt);
    setShowSetFinishedAlert(false);
    m_engine->apply(ScoreAction::resetSets());
    syncModelFromEngine();
}

void PanelFlow::takeBackCountedMatch()
{
    // Only an encounter match whose end the flow has handled was counted and recorded.
    const std::optional<ScoreSide> winner = m_engine->state().currentMatch.winner;
    if (!winner || !m_hasHandledCurrentMatchFinish || !isTeamEncounterMode())
        return;
    QList<MatchRecord> records = m_matchRecords;
    // The sheet saved for the encounter's end no longer stands once that end is taken back.
    const bool sheetSaved = isEncounterDecided() || m_encounterEndedInDraw;
    // No match follows the one that decided the encounter: taken back, it undoes the decision,
    // and the encounter is open again on every display until a match end decides it anew. The
    // decision goes first: the count it stood on is then the operator's to change again.
    setEncounterWinner(std::nullopt);
    setEncounterEndedInDraw(false);
    decrementMatchesWon(*winner);
    setShowTeamEncounterFinishedAlert(false);
    if (m_model.isDoublesMatch()) {
        for (MatchRecord &record : records) {
            if (record.isDoubles()) {
                record.abcSets.clear();
                record.xyzSets.clear();
                record.winner.reset();
            }
        }
    } else {
        if (m_currentMatchIndex >= 0 && m_currentMatchIndex < records.size()) {
            MatchRecord &record = records[qsizetype(m_currentMatchIndex)];
            record.abcSets.clear();
            record.xyzSets.clear();
            record.winner.reset();
        }
    }
    setMatchRecords(records);
    // Written again as the encounter now stands, with no winner, so that no file on disk names
    // a result the displays no longer show; the next decision or a draw writes it once more.
    if (sheetSaved)
        saveAutomaticMatchSheet();
}

void PanelFlow::confirmClearCards()
{
    setShowClearCardsAlert(false);
    clearCardsAndTimeouts();
}

void PanelFlow::toggleMatchInterlude()
{
    if (m_model.isShowingResult()) {
        m_model.hideIntermedio();
        return;
    }
    if (m_model.isTeamEncounter())
        m_model.showIntermedio(IntermedioMode::Match, 15.0, IntermedioMode::Encounter, 3.0);
    else
        m_model.showIntermedio(IntermedioMode::Match, std::nullopt, std::nullopt, 3.0);
}

QString PanelFlow::matchInterludeToggleTitle() const
{
    return m_model.isShowingResult() ? tr("Ocultar") : tr("Mostrar");
}

void PanelFlow::togglePartialSets()
{
    m_model.setShowPartialSets(!m_model.showPartialSets());
}

QString PanelFlow::partialSetsToggleTitle() const
{
    return m_model.showPartialSets() ? tr("Ocultar") : tr("Mostrar");
}

void PanelFlow::setShowLogoManager(bool value)
{
    if (m_showLogoManager == value)
        return;
    m_showLogoManager = value;
    Q_EMIT showLogoManagerChanged();
}

void PanelFlow::openLogoManager()
{
    setShowLogoManager(true);
}

void PanelFlow::setShowMediaLibrary(bool value)
{
    if (m_showMediaLibrary == value)
        return;
    m_showMediaLibrary = value;
    Q_EMIT showMediaLibraryChanged();
}

void PanelFlow::openRemoteInBrowser()
{
    const QList<MobileAddress> links = remoteLinks(m_appMode);
    if (links.isEmpty())
        return;
    const QUrl url(links.first().url, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return;
    m_urlOpener(url);
}

QString PanelFlow::remoteInBrowserHelp() const
{
    return m_appMode == AppMode::QuickMatch
        ? tr("Abrir el mando del partido rápido en el navegador de este ordenador")
        : tr("Abrir el mando del encuentro en el navegador de este ordenador");
}

// --- The match control column's questions ------------------------------------------------------

QString PanelFlow::resetPlayersAlertTitle() const
{
    return tr("¿Seguro que quieres reiniciar el encuentro?");
}

QString PanelFlow::resetPlayersAlertMessage() const
{
    return tr("Se borrarán todos los jugadores y se volverá a preparar el encuentro.");
}

QList<DialogButton> PanelFlow::resetPlayersAlertButtons() const
{
    return {{tr("Sí, reiniciar"), DialogButtonRole::Destructive},
            {tr("Cancelar"), DialogButtonRole::Cancel}};
}

QString PanelFlow::missingPlayersAlertTitle() const
{
    return tr("Faltan jugadores");
}

QString PanelFlow::missingPlayersAlertMessage() const
{
    return tr("Debes rellenar los jugadores del partido antes de comenzar.");
}

QList<DialogButton> PanelFlow::missingPlayersAlertButtons() const
{
    return {{tr("OK"), DialogButtonRole::Cancel}};
}

// --- Phone links -------------------------------------------------------------------------------

void PanelFlow::setLocalAddressProvider(LocalAddressProvider provider)
{
    m_localAddresses = std::move(provider);
}

void PanelFlow::setUrlOpener(UrlOpener opener)
{
    m_urlOpener = std::move(opener);
}

void PanelFlow::setShowRemoteQR(bool value)
{
    if (m_showRemoteQR == value)
        return;
    m_showRemoteQR = value;
    Q_EMIT showRemoteQRChanged();
}

QString PanelFlow::remotePage(AppMode mode)
{
    return mode == AppMode::QuickMatch ? QStringLiteral("remote_quick.html")
                                       : QStringLiteral("remote_team.html");
}

QList<MobileAddress> PanelFlow::remoteLinksForAddresses(const QList<RedLocal::Direccion> &addresses,
                                                        const QString &page, const QString &code)
{
    return remoteAddresses(addresses, page, code, defaultServerPort);
}

QList<MobileAddress> PanelFlow::remoteLinks(AppMode mode) const
{
    // Read afresh at every call: a network joined or left shows at once. Without an address the
    // one link is this computer's own.
    const QList<RedLocal::Direccion> addresses
        = m_localAddresses ? m_localAddresses() : QList<RedLocal::Direccion>();
    return remoteLinksForAddresses(addresses, remotePage(mode), RemoteAccessCode::shared().code());
}

QString PanelFlow::remoteLinksTitle() const
{
    return m_appMode == AppMode::QuickMatch ? tr("Partido rápido") : tr("Encuentro completo");
}
