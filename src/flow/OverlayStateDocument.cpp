/*
 * Builds the overlay's document afresh from three sources: the engine's session for points, sets
 * and the winner, the model for names, cards, colours and clocks, and the flow's own members for
 * the match order, the side swap and the dismissed popup. Values that combine or choose between
 * sources are worked out first, then written member by member. configureCommandServer() hands this
 * method to the command server as its state provider.
 */
#include "flow/PanelFlow.h"

#include "app/Country.h"
#include "app/ModelJson.h"
#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "engine/ScoreRules.h"
#include "flow/RemoteJson.h"

#include <algorithm>

// The "/state" document the overlay pages poll: every member always present, in a fixed order,
// left and right as the engine and the model hold them (the page mirrors by "swapped").
QByteArray PanelFlow::overlayStateJSON() const
{
    const ScoreEngine &engine = *m_engine;
    const ScoreSessionState &session = engine.state();
    const ScoreSingleMatchState &match = session.currentMatch;
    const ScoreboardModel &model = m_model;

    // A set awaiting confirmation already shows as played, and counts in the sets after it.
    QList<ScoreSetScore> history = match.setHistory;
    // Stays empty before the first set is played, and when the last stored set has level points.
    QString lastSetWinner;
    // Copies, so the pending set can be added without touching the engine's counts: with one set
    // won by the left and another pending for it, "setsAfterLeft" is 2 while "setsLeft" still says
    // 1.
    int64_t setsAfterLeft = match.setsLeft;
    int64_t setsAfterRight = match.setsRight;
    if (const std::optional<ScorePendingSetResult> &pending = match.pendingSetResult) {
        history.append(pending->finalScore);
        // A pending result names its winner; a set in the history holds only points, so below the
        // winner comes from comparing them, 11–8 giving the left side.
        lastSetWinner = ::rawValue(pending->winner);
        (pending->winner == ScoreSide::Left ? setsAfterLeft : setsAfterRight) += 1;
    } else if (!history.isEmpty()) {
        const ScoreSetScore &last = history.constLast();
        if (last.left != last.right)
            lastSetWinner = ::rawValue(last.left > last.right ? ScoreSide::Left : ScoreSide::Right);
    }

    // The model's context comes first, and the engine's summary is used only when the model has
    // none. It serves the point alert alone.
    std::optional<EncounterContext> encounter = model.teamEncounterContext();
    if (!encounter)
        encounter = engine.teamSummary();
    const std::optional<ScorePointAlert> alert
        = pointAlert(match, session.matchFormat, session.pointsToWinSet, encounter);

    const std::optional<std::pair<QString, QString>> letters = currentMatchLetters(*this);
    // Built before the writer because its length goes into the writer's constructor.
    const QString encounterMatches = encounterMatchesJSON(*this);
    const int64_t matchTotal = m_matchSequence.size();
    const std::optional<FinishedMatchSummary> lastMatch = model.lastFinishedMatch();
    const std::optional<ScoreSide> timeoutSide = model.timeoutRunningSide();

    JsonMemberWriter out(1400 + encounterMatches.size());
    out.text("lang", m_languageCode);
    // Raw members take text that is already JSON. This list includes the pending set.
    out.raw("setHistory", setHistoryJSON(history));
    out.text("lastSetWinner", lastSetWinner);
    out.integer("setsAfterLeft", setsAfterLeft);
    out.integer("setsAfterRight", setsAfterRight);
    out.text("teamLeft", model.teamNameLeft());
    out.text("teamRight", model.teamNameRight());
    out.text("codeLeft", model.teamCode(true));
    out.text("codeRight", model.teamCode(false));
    out.text("playerLeft", model.nameLeft());
    out.text("playerRight", model.nameRight());
    out.integer("scoreLeft", match.pointsLeft);
    out.integer("scoreRight", match.pointsRight);
    out.integer("setsLeft", match.setsLeft);
    out.integer("setsRight", match.setsRight);
    out.integer("matchLeft", model.matchesWonLeft());
    out.integer("matchRight", model.matchesWonRight());
    out.text("intermedioMode", ::rawValue(model.intermedioMode()));
    out.integer("setBreakSeconds", model.setBreakSecondsRemaining());
    out.boolean("swapped", m_isSwapped);
    out.boolean("ads", model.adPanelVisible());
    out.text("adCorner", model.adCorner());
    out.line(adPanelJSONFields(model.adBackgroundPercent(), model.adCornerPercent()));
    // Without a finished match the member is written as null, not left out.
    out.raw("lastMatch", lastMatch ? jsonText(*lastMatch) : QStringLiteral("null"));
    out.raw("encounterMatches", encounterMatches);
    // The index counts from 0: with six matches, index 2 is sent as 3, and an index of 6, past the
    // end, stays at 6. An empty order gives 0.
    out.integer("matchNumber", std::min(m_currentMatchIndex + 1, matchTotal));
    out.integer("matchTotal", matchTotal);
    // Both letters are empty when the current match has none.
    out.text("letterLeft", letters ? letters->first : QString());
    out.text("letterRight", letters ? letters->second : QString());
    out.boolean("overlayEnabled", model.overlayEnabled());
    out.boolean("showIntermedioMatchScore", model.showIntermedioMatchScore());
    out.text("startScreenStyle", model.startScreenStyle());
    out.text("startScreenTitle", model.startScreenTitle());
    out.text("startScreenSubtitle", model.startScreenSubtitle());
    out.text("startScreenTime", model.startScreenTime());
    out.text("startScreenPhase", model.startScreenPhase());
    out.color("startScreenAccent", model.startScreenAccent(), "#1BA3C1");
    out.boolean("startScreenShowLogo", model.startScreenShowLogo());
    out.boolean("timeoutLeft", model.timeoutLeftActive());
    out.boolean("timeoutRight", model.timeoutRightActive());
    out.text("timeoutSide", timeoutSide ? ::rawValue(*timeoutSide) : QString());
    out.integer("timeoutSecondsRemaining", model.timeoutSecondsLeft());
    out.integer("yellowCardsLeft", model.yellowCardsLeft());
    out.integer("yellowCardsRight", model.yellowCardsRight());
    out.boolean("redCardLeft", model.redCardLeft());
    out.boolean("redCardRight", model.redCardRight());
    out.text("service", model.currentService());
    out.text("overlayColorMode", model.overlayColorMode());
    out.color("overlayBackground", model.overlayBackgroundColor(), "#0D111A");
    out.color("overlayInk", model.overlayInkColor(), "#F4F6FB");
    out.text("overlayStyle", model.overlayStyle());
    out.text("badgeMode", model.overlayBadgeMode());
    out.text("flagLeft", countryFlag(model.flagCountryLeft()));
    out.text("flagRight", countryFlag(model.flagCountryRight()));
    out.color("shirtLeft", model.shirtColorLeft(), "#D7263D");
    out.color("shirtRight", model.shirtColorRight(), "#1B6CF2");
    // syncModelFromEngine() fills these lists from the confirmed history, padded to seven entries
    // with empty text, so a set awaiting confirmation is in "setHistory" but not here.
    out.raw("setsArrayLeft", stringArrayJSON(model.setsLeft()));
    out.raw("setsArrayRight", stringArrayJSON(model.setsRight()));
    // Follows the engine's winner, as "matchWinner" does, so the two agree within one document. A
    // pending set does not make it true by itself, even one that would decide the match.
    out.boolean("matchFinished", match.winner.has_value());
    out.boolean("matchFinishPopupDismissed", m_matchFinishPopupDismissed);
    out.text("matchWinner", match.winner ? ::rawValue(*match.winner) : QString());
    // Kind and side come from the same alert, so they are filled or empty together.
    out.text("pointAlert", alert ? ::rawValue(alert->kind) : QString());
    out.text("pointAlertSide", alert ? ::rawValue(alert->side) : QString());
    return out.finish();
}
