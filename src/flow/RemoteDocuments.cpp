#include "flow/PanelFlow.h"

#include "app/ModelJson.h"
#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/RemoteJson.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"

#include <QRandomGenerator>

#include <algorithm>

// The "/remoteState" and "/slides" documents, and the encounter pieces of "/state". They only read
// the engine, the model and the panel's state.

namespace {

bool inTeamEncounter(const PanelFlow &flow)
{
    return flow.appMode() == PanelFlow::AppMode::TeamMatch
        || flow.appMode() == PanelFlow::AppMode::Resume;
}

} // namespace

std::optional<std::pair<QString, QString>> currentMatchLetters(const PanelFlow &flow)
{
    const int64_t index = flow.currentMatchIndex();
    if (!inTeamEncounter(flow) || index < 0 || index >= flow.matchSequence().size())
        return std::nullopt;
    // The decider is played by pairs, not by a pairing of the lineups; its row in the encounter
    // list has no letters either.
    if (flow.isDoublesDeciderOn())
        return std::nullopt;
    const PanelFlow::LetterPair &pair = flow.matchSequence().at(qsizetype(index));
    if (flow.model().leftLettersSet() == LettersSet::Abc)
        return pair;
    return std::pair {pair.second, pair.first};
}

QString encounterMatchesJSON(const PanelFlow &flow)
{
    if (!inTeamEncounter(flow))
        return QStringLiteral("[]");
    const bool abcOnLeft = flow.model().leftLettersSet() == LettersSet::Abc;
    const QStringList &abcNames = abcOnLeft ? flow.leftPlayerNames() : flow.rightPlayerNames();
    const QStringList &xyzNames = abcOnLeft ? flow.rightPlayerNames() : flow.leftPlayerNames();

    QString text;
    text.reserve(2 + flow.matchRecords().size() * 126);
    text.append(QLatin1Char('['));
    for (qsizetype i = 0; i < flow.matchRecords().size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char(','));
        text.append(matchRecordJSON(flow.matchRecords().at(i), abcNames, xyzNames, abcOnLeft));
    }
    text.append(QLatin1Char(']'));
    return text;
}

QByteArray PanelFlow::slidesJSON() const
{
    QStringList files = m_model.slideFiles();
    if (m_model.slideShuffle())
        std::shuffle(files.begin(), files.end(), *QRandomGenerator::system());
    // The slideshow never turns faster than every two seconds.
    const int64_t seconds = m_model.slideSeconds() < 3 ? 2 : m_model.slideSeconds();

    QString text;
    text.reserve(34 + files.size() * 56);
    text.append(QLatin1String("{\"segundos\": "));
    text.append(QString::number(seconds));
    text.append(QLatin1String(", \"imagenes\": ["));
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char(','));
        // The file name is escaped inside the path's quotes: the list is a setting and may hold
        // any text.
        const QString name = jsonStringLiteral(files.at(i));
        text.append(QLatin1String("\"/slide?n="));
        text.append(QStringView(name).mid(1));
    }
    text.append(QLatin1String("]}"));
    return text.toUtf8();
}

QByteArray PanelFlow::remoteStateJSON() const
{
    const ScoreEngine &engine = *m_engine;
    const ScoreSingleMatchState &match = engine.state().currentMatch;
    const ScoreboardModel &model = m_model;

    // The remotes show the sides from the chosen viewpoint: the engine's left stays left in
    // normal mode on an unexchanged panel and in referee mode on an exchanged one.
    const bool keep = (m_remoteViewMode == RemoteViewMode::Referee) == m_isSwapped;
    const auto pick = [keep](auto left, auto right) { return keep ? left : right; };

    QString service = model.currentService();
    const QString folded = service.toLower();
    if (folded == u"izquierda")
        service = keep ? QStringLiteral("izquierda") : QStringLiteral("derecha");
    else if (folded == u"derecha")
        service = keep ? QStringLiteral("derecha") : QStringLiteral("izquierda");

    QString winner;
    if (match.winner)
        winner = ::rawValue(keep ? *match.winner : otherSide(*match.winner));

    const int64_t visibleSetCount = ::rawValue(toScoreMatchFormat(model.matchFormat()));
    QStringList slotsLeft(visibleSetCount, QString());
    QStringList slotsRight(visibleSetCount, QString());
    for (qsizetype i = 0; i < std::min<qsizetype>(match.setHistory.size(), visibleSetCount); ++i) {
        const ScoreSetScore &set = match.setHistory.at(i);
        slotsLeft[i] = QString::number(pick(set.left, set.right));
        slotsRight[i] = QString::number(pick(set.right, set.left));
    }

    JsonMemberWriter out(1000);
    out.text("mode", rawValue(m_remoteViewMode));
    out.text("playerLeft", pick(model.leftDisplayName(), model.rightDisplayName()));
    out.text("playerRight", pick(model.rightDisplayName(), model.leftDisplayName()));
    out.integer("scoreLeft", pick(match.pointsLeft, match.pointsRight));
    out.integer("scoreRight", pick(match.pointsRight, match.pointsLeft));
    out.integer("setsLeft", pick(match.setsLeft, match.setsRight));
    out.integer("setsRight", pick(match.setsRight, match.setsLeft));
    out.text("intermedioMode", ::rawValue(model.intermedioMode()));
    out.boolean("showIntermedioMatchScore", model.showIntermedioMatchScore());
    out.boolean("overlayEnabled", model.overlayEnabled());
    out.boolean("showStartScreen", model.showStartScreen());
    out.boolean("timeoutLeft", pick(model.timeoutLeftActive(), model.timeoutRightActive()));
    out.boolean("timeoutRight", pick(model.timeoutRightActive(), model.timeoutLeftActive()));
    out.integer("yellowCardsLeft", pick(model.yellowCardsLeft(), model.yellowCardsRight()));
    out.integer("yellowCardsRight", pick(model.yellowCardsRight(), model.yellowCardsLeft()));
    out.boolean("redCardLeft", pick(model.redCardLeft(), model.redCardRight()));
    out.boolean("redCardRight", pick(model.redCardRight(), model.redCardLeft()));
    out.text("service", service);
    out.integer("visibleSetCount", visibleSetCount);
    out.raw("setsArrayLeft", stringArrayJSON(slotsLeft));
    out.raw("setsArrayRight", stringArrayJSON(slotsRight));
    out.boolean("setFinished",
                match.pendingSetResult.has_value() && !engine.pendingSetDecidesMatch());
    out.boolean("matchFinished", match.winner.has_value());
    out.text("matchWinner", winner);
    out.boolean("matchFinishPopupDismissed", m_matchFinishPopupDismissed);
    out.boolean("showMatchPopup", match.winner.has_value() && !m_matchFinishPopupDismissed);
    out.boolean("isMatchInProgress", m_quickMatchStarted);
    out.boolean("showQuickStart", m_appMode == AppMode::QuickMatch && !m_quickMatchStarted);
    out.boolean("timeoutPopupVisible", m_showTimeoutPopup);
    out.integer("timeoutSecondsRemaining", model.timeoutSecondsLeft());
    out.text("appMode", rawValue(m_appMode));
    // The mode whose page a phone belongs on: the panel's while the panel shows it or a match of
    // it is under way. The home screen with nothing to go on with plays neither, whichever mode
    // it chose last, so a page opened there stays where it is.
    out.text("modeInPlay",
             m_showControlPanel || hasMatchProgress() ? rawValue(m_appMode) : QString());
    out.boolean("canBeginSet", engine.isWaitingForNextSet());
    out.integer("setBreakSeconds", model.setBreakSecondsRemaining());
    const bool warmingUp = model.intermedioMode() == IntermedioMode::Warmup;
    out.boolean("canWarmUp", canWarmUp() && !warmingUp);
    out.boolean("isWarmingUp", warmingUp);
    out.integer("warmUpSeconds", model.warmUpSecondsRemaining());
    // A warm-up ended before its time keeps its screen on the overlay until the first service;
    // its countdown no longer runs.
    out.boolean("warmUpRunning", warmingUp && m_warmUpEndsAt.has_value());

    // How the encounter stands, which a phone cannot tell from its last match: the 3–3 question
    // and the end of the encounter are the panel's own dialogs.
    const int64_t wonLeft = model.matchesWonLeft();
    const int64_t wonRight = model.matchesWonRight();
    QString result;
    std::optional<ScoreSide> encounterWinner;
    if (isTeamEncounterMode()) {
        if (m_encounterEndedInDraw) {
            result = QStringLiteral("drawn");
        } else if (isEncounterDecided()) {
            result = QStringLiteral("won");
            encounterWinner = encounterWinnerSide();
        } else if (awaitsDeciderAnswer()) {
            result = QStringLiteral("tied");
        }
    }
    const QString winnerName = encounterWinner ? encounterWinnerName() : QString();
    out.integer("matchesWonLeft", pick(wonLeft, wonRight));
    out.integer("matchesWonRight", pick(wonRight, wonLeft));
    out.text("encounterResult", result);
    out.text("encounterWinner",
             encounterWinner ? ::rawValue(keep ? *encounterWinner : otherSide(*encounterWinner))
                             : QString());
    out.text("encounterWinnerName", winnerName);
    // This launch's name: a phone's page that finds another one holds an earlier launch's code.
    out.text("runId", m_commandServer->accessCode().runId());
    return out.finish();
}
