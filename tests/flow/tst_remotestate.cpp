/*
 * Checks the JSON that the phones poll, remoteStateJSON, and the slide list, slidesJSON, by
 * calling the flow directly with the HTTP server stopped. Helpers bring a fixture to a known point
 * of a quick match or an encounter, and the tests then compare selected members of a freshly
 * parsed state. Sides need care throughout: the engine's left and right are fixed, while the JSON
 * shows them by view mode and side exchange. The mode is referee until a test changes it, which
 * turns the sides round on an unexchanged panel. Time moves by calls to the fixture's advance.
 */
#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "server/LocalCommandServer.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

using namespace flowtest;

namespace {

// The order counts, because everyMemberInOrder compares this list with the keys as they stand in
// the text. A member added to the state needs its place here, and the two newline counts of 45
// below must grow with it.
const QStringList remoteKeys {
    "mode",
    "playerLeft",
    "playerRight",
    "scoreLeft",
    "scoreRight",
    "setsLeft",
    "setsRight",
    "intermedioMode",
    "showIntermedioMatchScore",
    "overlayEnabled",
    "showStartScreen",
    "timeoutLeft",
    "timeoutRight",
    "yellowCardsLeft",
    "yellowCardsRight",
    "redCardLeft",
    "redCardRight",
    "service",
    "visibleSetCount",
    "setsArrayLeft",
    "setsArrayRight",
    "setFinished",
    "matchFinished",
    "matchWinner",
    "matchFinishPopupDismissed",
    "showMatchPopup",
    "isMatchInProgress",
    "showQuickStart",
    "timeoutPopupVisible",
    "timeoutSecondsRemaining",
    "appMode",
    "modeInPlay",
    "canBeginSet",
    "setBreakSeconds",
    "canWarmUp",
    "isWarmingUp",
    "warmUpSeconds",
    "warmUpRunning",
    "matchesWonLeft",
    "matchesWonRight",
    "encounterResult",
    "encounterWinner",
    "encounterWinnerName",
    "runId",
};

// Builds the JSON anew on each call, so a result kept from before a change doesn't follow the
// fixture.
QJsonObject remoteStateOf(Fixture &fx)
{
    return parsedObject(fx.f().remoteStateJSON());
}

// Start-up also starts the command server. It is stopped at once because these tests call the flow
// directly and need no open port.
void appear(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.f().commandServer().stop();
}

// Begins a quick match through the engine instead of the flow's own start. The format and names
// are set before the match starts, and the started flag has to be set by hand at the end, as the
// engine action is not the route by which the panel starts a match.
void startQuick(Fixture &fx, ScoreMatchFormat format = ScoreMatchFormat::BestOf5)
{
    appear(fx);
    fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
    fx.engine().apply(ScoreAction::setMatchFormat(format));
    fx.engine().apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana")));
    fx.engine().apply(ScoreAction::setRightPlayerName(QStringLiteral("Bea")));
    fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
    fx.f().setQuickMatchStarted(true);
}

constexpr ScoreSide L = ScoreSide::Left;

// Where the program stands when a phone asks which mode is in play.
enum class Moment {
    // Nothing chosen and nothing stored: the home screen right after start-up.
    FirstStart,
    // "Partido rápido" on the home screen: the panel waits for the two names.
    QuickChosen,
    // A phone's "/startQuickMatch" over the home screen.
    QuickStartedByAPhone,
    // "Encuentro completo" on the home screen: the panel waits for the lineups.
    EncounterChosen,
    // A started match stays open behind the home screen, so it can be gone on with.
    QuickUnderWayThenHome,
    // Left before the names were given and the match started, so there is nothing to go back to.
    QuickChosenThenHome,
    // One match of the encounter has been played and the rest are still to come.
    EncounterUnderWayThenHome,
    // Four matches won by one team and the result accepted, so nothing is left to play.
    EncounterDecidedThenHome,
    // The home screen's quick match asked for over an encounter under way, not answered yet.
    QuickAskedOverAnEncounter,
    // Started again on the home screen, as the last run left an encounter under way.
    RestartedWithAnEncounter,
};

// Drives a fixture to the given moment. It takes the owning pointer by reference because the
// restart case destroys the fixture and puts a new one in its place. The QVERIFY calls inside only
// leave this function when they fail, so the caller must check for a failed test before going on.
void reach(std::unique_ptr<Fixture> &fx, Moment moment, const QString &settings)
{
    appear(*fx);
    PanelFlow &flow = fx->f();
    switch (moment) {
    case Moment::FirstStart:
        return;
    case Moment::QuickChosen:
    case Moment::QuickChosenThenHome:
        flow.startQuickMatchFromHome({false, 11, 5});
        // The start from the home screen may leave work queued for the event loop, so posted calls
        // are delivered before the state is read or the panel goes home.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (moment == Moment::QuickChosenThenHome)
            flow.goHome();
        return;
    case Moment::QuickStartedByAPhone:
        send(*fx, QStringLiteral("/startQuickMatch?left=Ana&right=Bea"));
        QVERIFY(flow.quickMatchStarted());
        return;
    case Moment::QuickUnderWayThenHome:
        flow.startQuickMatchFromHome({false, 11, 5});
        // The names must be in the model before the panel starts the match, as this step stands
        // for the user filling them in.
        fx->m().setNameLeft(QStringLiteral("Ana"));
        fx->m().setNameRight(QStringLiteral("Bea"));
        flow.startQuickMatchFromPanel();
        QVERIFY(flow.quickMatchStarted());
        flow.goHome();
        return;
    case Moment::EncounterChosen:
    case Moment::EncounterUnderWayThenHome:
    case Moment::EncounterDecidedThenHome:
    case Moment::QuickAskedOverAnEncounter:
    case Moment::RestartedWithAnEncounter:
        flow.requestStart(PanelFlow::AppMode::TeamMatch);
        if (moment == Moment::EncounterChosen)
            return;
        // The cases from here on need lineups, as matches can be played only once the encounter is
        // filled in. EncounterChosen has already returned without them.
        fx->fillEncounter();
        if (moment == Moment::EncounterDecidedThenHome) {
            // Four wins for the left team decide the encounter at 4-0. The result is then
            // accepted, as the user would do, before going home.
            playEncounterMatches(*fx, {L, L, L, L});
            QVERIFY(flow.isEncounterDecided());
            flow.acceptEncounterFinished();
        } else {
            // A single win leaves the encounter open, which the remaining moments build on.
            playEncounterMatches(*fx, {L});
        }
        flow.goHome();
        if (moment == Moment::QuickAskedOverAnEncounter) {
            // With an encounter under way this request raises the discard question instead of
            // starting anything. The moment ends with the question open, so the mode is still that
            // of the encounter.
            flow.startQuickMatchFromHome({false, 11, 5});
            QVERIFY(flow.showDiscardSavedSessionAlert());
        } else if (moment == Moment::RestartedWithAnEncounter) {
            // The old run must have quit before the new fixture opens the same settings directory,
            // as the saved encounter passes from one to the other through stored files.
            stop(fx, StoppedBy::Quit, settings);
            fx = std::make_unique<Fixture>(settings);
            appear(*fx);
            // The new run has to be on its home screen. With the control panel showing, the mode
            // would be in play for that reason and the case would prove nothing about the saved
            // encounter.
            QVERIFY(!fx->f().showControlPanel());
        }
        return;
    }
}

} // namespace

// Allows a Moment to be a column of test data.
Q_DECLARE_METATYPE(Moment)

class TestRemoteState final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and each data row, so no row finds files left by
    // another.
    void init() { clearStoredFiles(); }

    void everyMemberInOrder()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appear(fx);
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        const QByteArray text = fx.f().remoteStateJSON();

        // Qt's own JSON object sorts its keys, which would hide the order. This parser's ordered
        // type keeps them as written.
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.toStdString());
        QStringList keys;
        for (const auto &member : document.items())
            keys.append(QString::fromStdString(member.key()));
        QCOMPARE(keys, remoteKeys);
        QVERIFY(text.startsWith("{\n  \"mode\": \"referee\",\n  \"playerLeft\": "));
        QVERIFY(text.contains(",\n  \"encounterWinnerName\": \"\",\n  \"runId\": \""));
        // Each of the 44 members has a line of its own: one newline after the opening brace, 43
        // after the commas and one before the closing brace make 45.
        QCOMPARE(text.count('\n'), 45);

        // A quick match not started yet.
        QVERIFY(hasMembers(parsedObject(text),
                           QJsonObject {
                               {"appMode", "quickMatch"},
                               {"showQuickStart", true},
                               {"isMatchInProgress", false},
                               {"visibleSetCount", 5},
                               {"setsArrayLeft", QJsonArray {"", "", "", "", ""}},
                               {"setFinished", false},
                               {"matchFinished", false},
                               {"matchWinner", ""},
                               {"showMatchPopup", false},
                               {"canBeginSet", false},
                               {"canWarmUp", false},
                               {"isWarmingUp", false},
                               {"timeoutSecondsRemaining", 60},
                           }));
    }

    // The remotes see the sides from their viewpoint: the engine's left stays left in normal
    // mode on an unexchanged panel and in referee mode on an exchanged one.
    void viewpoint_data()
    {
        // The third column says whether the engine's left is still left for the phone. Each of the
        // two turns, referee mode and the side exchange, reverses the sides, so the rows with none
        // or both keep them and the rows with exactly one reverse them.
        QTest::addColumn<PanelFlow::RemoteViewMode>("mode");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<bool>("keep");

        QTest::newRow("normal") << PanelFlow::RemoteViewMode::Normal << false << true;
        QTest::newRow("normal, panel exchanged")
            << PanelFlow::RemoteViewMode::Normal << true << false;
        QTest::newRow("referee") << PanelFlow::RemoteViewMode::Referee << false << false;
        QTest::newRow("referee, panel exchanged")
            << PanelFlow::RemoteViewMode::Referee << true << true;
    }

    void viewpoint()
    {
        QFETCH(PanelFlow::RemoteViewMode, mode);
        QFETCH(bool, swapped);
        QFETCH(bool, keep);

        // A best of 3 Ana–Bea: sets 11–7 and 9–11, then 4–1 with Ana serving; a yellow card and
        // a timeout for Ana, a red card for Bea.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx, ScoreMatchFormat::BestOf3);
        // The loser's points come first. If Ana scored her 11 first, the set would be over at 11–0
        // and the 7 could no longer belong to it.
        fx.points(ScoreSide::Right, 7);
        fx.points(ScoreSide::Left, 11);
        fx.f().confirmSetFinished();
        // Again the loser scores first: Ana's 9, then Bea's 11.
        fx.points(ScoreSide::Left, 9);
        fx.points(ScoreSide::Right, 11);
        fx.f().confirmSetFinished();
        fx.points(ScoreSide::Left, 4);
        fx.points(ScoreSide::Right, 1);
        // Cards, timeout and service are written straight into the model, so no popup or clock
        // starts and only their display is under test.
        fx.m().setYellowCardsLeft(1);
        fx.m().setRedCardRight(true);
        fx.m().setTimeoutLeftActive(true);
        fx.m().setCurrentService(QStringLiteral("Izquierda"));
        // The viewpoint is set after the play, as it must change only what the phone sees and not
        // the engine's score.
        fx.f().setRemoteViewMode(mode);
        fx.f().applySideSwap(swapped);

        const QString ana = QStringLiteral("Ana");
        const QString bea = QStringLiteral("Bea");
        // Takes the values as engine left and right and returns them as the phone's left and
        // right, so the expectations below are written once for all four rows.
        const auto sided = [keep](const QJsonValue &left, const QJsonValue &right) {
            return keep ? std::pair {left, right} : std::pair {right, left};
        };
        const auto [playerLeft, playerRight] = sided(ana, bea);
        const auto [scoreLeft, scoreRight] = sided(4, 1);
        const auto [yellowLeft, yellowRight] = sided(1, 0);
        const auto [redLeft, redRight] = sided(false, true);
        const auto [timeoutLeft, timeoutRight] = sided(true, false);
        // The third slot is empty because the third set, at 4–1, is still being played.
        const auto [slotsLeft, slotsRight]
            = sided(QJsonArray {"11", "9", ""}, QJsonArray {"7", "11", ""});

        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {
                               {"mode", PanelFlow::rawValue(mode)},
                               {"playerLeft", playerLeft},
                               {"playerRight", playerRight},
                               {"scoreLeft", scoreLeft},
                               {"scoreRight", scoreRight},
                               {"setsLeft", 1},
                               {"setsRight", 1},
                               {"yellowCardsLeft", yellowLeft},
                               {"yellowCardsRight", yellowRight},
                               {"redCardLeft", redLeft},
                               {"redCardRight", redRight},
                               {"timeoutLeft", timeoutLeft},
                               {"timeoutRight", timeoutRight},
                               {"service", keep ? "izquierda" : "derecha"},
                               {"visibleSetCount", 3},
                               {"setsArrayLeft", slotsLeft},
                               {"setsArrayRight", slotsRight},
                           }));

        // The winner is seen from the same side.
        fx.points(ScoreSide::Right, 10);
        // Ten more points take Bea from 1 to 11 against Ana's 4, which gives her the third set and
        // the match by two sets to one. The match has its winner once this is confirmed.
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().winner, ScoreSide::Right);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"matchFinished", true},
                                        {"matchWinner", keep ? "right" : "left"},
                                        {"showMatchPopup", true}}));
    }

    void serviceText_data()
    {
        // The model holds the serving side as Spanish text. The state gives it in lower case and
        // from the phone's viewpoint.
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("expected");
        // Referee mode: an unexchanged panel turns the sides round.
        QTest::newRow("Derecha turned round") << "Derecha" << false << "izquierda";
        // On an exchanged panel the two turns cancel out, so the side stays and just the case
        // changes.
        QTest::newRow("Derecha kept") << "Derecha" << true << "derecha";
        QTest::newRow("any case") << "IZQUIERDA" << true << "izquierda";
        // Text that names neither side must be neither turned nor put in lower case, although this
        // row's viewpoint is reversed. The quotes show that it is still escaped.
        QTest::newRow("another text as it stands") << "Centro \"x\"" << false << "Centro \"x\"";
    }

    void serviceText()
    {
        QFETCH(QString, service);
        QFETCH(bool, swapped);
        QFETCH(QString, expected);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.f().applySideSwap(swapped);
        fx.m().setCurrentService(service);
        QCOMPARE(remoteStateOf(fx).value("service").toString(), expected);
    }

    void setFinishedOnlyBeforeTheLastSet()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx, ScoreMatchFormat::BestOf3);
        // The set is won but not yet confirmed, which is the state that setFinished reports.
        fx.winSet(ScoreSide::Left);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"setFinished", true},
                                        {"setsLeft", 0},
                                        {"setsArrayLeft", QJsonArray {"", "", ""}}}));
        fx.f().confirmSetFinished();
        // A second set for the same player would settle a best of 3. Until it is confirmed both
        // flags stay false, so setFinished must not be read as "some set is waiting for
        // confirmation".
        fx.winSet(ScoreSide::Left);
        // This one would end the match: the phone shows the match end instead.
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"setFinished", false}, {"matchFinished", false}}));
        fx.f().confirmSetFinished();
        // Dismissing the popup hides only the popup: matchFinished stays true, so a phone can
        // still tell that the match is over.
        fx.f().setMatchFinishPopupDismissed(true);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"setFinished", false},
                                        {"matchFinished", true},
                                        {"matchFinishPopupDismissed", true},
                                        {"showMatchPopup", false}}));
    }

    void setsBeyondTheFormatAreLeftOut()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx, ScoreMatchFormat::BestOf3);
        // The second argument is the loser's score: this set ends 11–1, the next one 2–11.
        fx.winSet(ScoreSide::Left, 1);
        fx.f().confirmSetFinished();
        fx.winSet(ScoreSide::Right, 2);
        fx.f().confirmSetFinished();
        // The model's format changed by hand to a single set.
        fx.m().setMatchFormat(MatchFormat::BestOf1);
        // Normal mode on an unexchanged panel keeps the engine's left on the left, so the 11 is
        // expected there.
        fx.f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
        fx.f().applySideSwap(false);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"visibleSetCount", 1},
                                        {"setsArrayLeft", QJsonArray {"11"}},
                                        {"setsArrayRight", QJsonArray {"1"}}}));
    }

    void encounterWarmUpAndSetBreak()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        appear(fx);
        // With the lineups filled in and no match started, the first pairing can warm up.
        fx.fillEncounter();
        fx.f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"appMode", "teamMatch"},
                                        {"showQuickStart", false},
                                        {"canWarmUp", true},
                                        {"isWarmingUp", false}}));

        fx.f().startWarmUp();
        // Twenty seconds gone and 100 left: the warm-up runs for 120 seconds.
        fx.advance(20s);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"canWarmUp", false},
                                        {"isWarmingUp", true},
                                        {"warmUpSeconds", 100},
                                        {"warmUpRunning", true},
                                        {"intermedioMode", "warmup"},
                                        {"playerLeft", "Ana"},
                                        {"playerRight", "Yoli"}}));

        // Ended early, the warm-up keeps its screen until the first service, its clock stopped.
        fx.f().warmUpOrStartAction();
        // The question about the first service comes up a moment after the warm-up is ended, not
        // at once, so the clock must move before the popup is there.
        fx.advance(3s);
        QVERIFY(fx.f().showFirstServicePopup());
        QVERIFY(hasMembers(
            remoteStateOf(fx),
            QJsonObject {{"isWarmingUp", true}, {"warmUpSeconds", 100}, {"warmUpRunning", false}}));

        // Lets the 100 seconds that the stopped clock still showed go by before the server is
        // chosen. The match then starts from that choice and not from a warm-up running out.
        fx.advance(100s);
        fx.f().chooseFirstServer(ScoreSide::Left);
        fx.winSet(ScoreSide::Left);
        fx.f().confirmSetFinished();
        // The break between sets is 60 seconds, so 15 seconds in 45 are left. While it runs the
        // phone may begin the next set early.
        fx.advance(15s);
        QVERIFY(hasMembers(
            remoteStateOf(fx),
            QJsonObject {{"canBeginSet", true}, {"setBreakSeconds", 45}, {"canWarmUp", false}}));
        // Together with the 15 seconds before, the whole minute has passed. The break ends by
        // itself, and with it the offer to begin the set.
        fx.advance(45s);
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"canBeginSet", false}, {"setBreakSeconds", 0}}));
    }

    // The page a phone belongs on: the panel's mode while the panel shows it or a match of it is
    // under way; none on a home screen with nothing to go on with, whichever mode it chose last,
    // so that neither page sends a phone to the other.
    void modeInPlay_data()
    {
        // The two text columns are compared separately because they may differ: appMode keeps the
        // last mode chosen, while modeInPlay is empty when there is nothing to go on with.
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("appMode");
        QTest::addColumn<QString>("inPlay");

        const QString quick = QStringLiteral("quickMatch");
        const QString team = QStringLiteral("teamMatch");
        // The team mode is what a new panel starts with, so appMode alone would send a phone to an
        // encounter that nobody has begun.
        QTest::newRow("first start") << Moment::FirstStart << team << QString();
        QTest::newRow("quick match chosen") << Moment::QuickChosen << quick << quick;
        QTest::newRow("quick match started by a phone")
            << Moment::QuickStartedByAPhone << quick << quick;
        QTest::newRow("encounter chosen") << Moment::EncounterChosen << team << team;
        QTest::newRow("quick match under way, then home")
            << Moment::QuickUnderWayThenHome << quick << quick;
        // Compare with the row before: the same screen and the same appMode, but no match was
        // started, so no mode is in play.
        QTest::newRow("quick match chosen, then home")
            << Moment::QuickChosenThenHome << quick << QString();
        QTest::newRow("encounter under way, then home")
            << Moment::EncounterUnderWayThenHome << team << team;
        // A decided and accepted encounter no longer counts as under way, although its mode is
        // still the last one chosen.
        QTest::newRow("encounter decided, then home")
            << Moment::EncounterDecidedThenHome << team << QString();
        // Until the discard question is answered the encounter stands, so neither member may show
        // the quick match yet.
        QTest::newRow("quick match asked for over an encounter")
            << Moment::QuickAskedOverAnEncounter << team << team;
        QTest::newRow("restarted with an encounter under way")
            << Moment::RestartedWithAnEncounter << team << team;
    }

    void modeInPlay()
    {
        QFETCH(Moment, moment);
        QFETCH(QString, appMode);
        QFETCH(QString, inPlay);

        QTemporaryDir settings;
        // Held by pointer since reach may replace the fixture with that of a second run. The
        // settings directory is declared first and outlives both.
        auto fx = std::make_unique<Fixture>(settings.path());
        reach(fx, moment, settings.path());
        // A QVERIFY that fails in reach returns from there and not from here. Without this check
        // the test would go on comparing a state that was never reached.
        if (QTest::currentTestFailed())
            return;
        const QJsonObject remote = remoteStateOf(*fx);
        QCOMPARE(remote.value("appMode").toString(), appMode);
        QCOMPARE(remote.value("modeInPlay").toString(), inPlay);
    }

    // How the encounter stands, for a phone that cannot see the panel's questions: open, tied
    // at 3–3 with the decision waiting at the computer, won, or closed as a draw; the winner and
    // the matches won from the phone's viewpoint.
    void encounterStanding_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<PanelFlow::RemoteViewMode>("mode");
        QTest::addColumn<QJsonObject>("expected");

        // Names the five members once, so a row gives just its values. Counts and winner are what
        // the phone should see, already turned for the row's mode.
        const auto standing
            = [](int left, int right, const char *result, const char *winner, const char *name) {
                  return QJsonObject {{"matchesWonLeft", left},
                                      {"matchesWonRight", right},
                                      {"encounterResult", result},
                                      {"encounterWinner", winner},
                                      {"encounterWinnerName", name}};
              };
        using Mode = PanelFlow::RemoteViewMode;
        // The encounter members are present in a quick match too, with zero counts and empty
        // texts.
        QTest::newRow("a quick match") << "quick" << Mode::Normal << standing(0, 0, "", "", "");
        QTest::newRow("an encounter under way at 2-1")
            << "2-1" << Mode::Normal << standing(2, 1, "", "", "");
        QTest::newRow("3-3, the decision waiting at the computer")
            << "3-3" << Mode::Normal << standing(3, 3, "tied", "", "");
        QTest::newRow("3-3, the doubles pairs being chosen")
            << "pairs" << Mode::Normal << standing(3, 3, "tied", "", "");
        // Once the doubles match is being played the result goes back to empty: 3–3 alone does not
        // mean tied, only a tie whose decision is still open does.
        QTest::newRow("the decider under way")
            << "decider" << Mode::Normal << standing(3, 3, "", "", "");
        QTest::newRow("closed as a draw")
            << "draw" << Mode::Normal << standing(3, 3, "drawn", "", "");
        QTest::newRow("won 4-0 by the left team")
            << "4-0" << Mode::Normal << standing(4, 0, "won", "left", "Club Norte");
        // The same encounter as in the row above, seen from the other side: the counts and the
        // winner's side change places, while the winner's name stays the same.
        QTest::newRow("won 4-0, seen from the referee's chair")
            << "4-0" << Mode::Referee << standing(0, 4, "won", "right", "Club Norte");
        // The decider counts as a seventh match, so the score becomes 3–4 and the result is a
        // normal win.
        QTest::newRow("the decider won by the right pair")
            << "decider won" << Mode::Normal << standing(3, 4, "won", "right", "Club Sur");
    }

    void encounterStanding()
    {
        QFETCH(QString, reached);
        QFETCH(PanelFlow::RemoteViewMode, mode);
        QFETCH(QJsonObject, expected);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        // The first column is a script name. Quick matches and the two scores without a tie have
        // their own branches, and the remaining names share the way to 3–3.
        if (reached == u"quick") {
            startQuick(fx);
        } else if (reached == u"2-1" || reached == u"4-0") {
            appear(fx);
            fx.fillEncounter();
            // For 2-1 the wins go left, right, left, which leaves the encounter open. For 4-0 the
            // list holds four left wins, enough to decide it.
            const QList<ScoreSide> winners = reached == u"2-1"
                ? QList<ScoreSide> {ScoreSide::Left, ScoreSide::Right, ScoreSide::Left}
                : QList<ScoreSide>(4, ScoreSide::Left);
            for (const ScoreSide winner : winners) {
                fx.warmUpAndStart();
                fx.playTeamMatch(winner);
            }
        } else {
            reachThreeAll(fx);
            // The question about the decider appears a short time after the sixth match, so the
            // clock has to pass that delay before the popup can be checked.
            fx.advance(250ms);
            QVERIFY(fx.m().showDoublesDeciderPopup());
            if (reached == u"draw")
                fx.f().closeEncounterAsDraw();
            if (reached == u"pairs")
                fx.f().playDoublesDecider();
            // Matches both "decider" and "decider won", since the second must start the doubles
            // match before it can play it to the end.
            if (reached.startsWith(u"decider"))
                startDecider(fx);
            if (reached == u"decider won")
                playDecider(fx, {ScoreSide::Right, ScoreSide::Right, ScoreSide::Right}, false);
        }
        // Set only after the play, so the same steps serve both viewpoints. The side exchange is
        // fixed to off, as the expected rows assume.
        fx.f().setRemoteViewMode(mode);
        fx.f().applySideSwap(false);
        QVERIFY(hasMembers(remoteStateOf(fx), expected));
    }

    void timeoutPopup()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.f().requestTimeout(2);
        // Three of the 60 seconds have gone, so 57 must be shown.
        fx.advance(3s);
        // Player 2's timeout is the engine's right side, which the referee sees on the left.
        QVERIFY(hasMembers(remoteStateOf(fx),
                           QJsonObject {{"timeoutPopupVisible", true},
                                        {"timeoutSecondsRemaining", 57},
                                        {"timeoutLeft", true},
                                        {"timeoutRight", false}}));
    }

    void namesComeOutExactly()
    {
        // The newline and tab matter most here: written raw, they would break the JSON and the
        // layout of one line for each member.
        const QString awkward = QStringLiteral("Ana \"La Roca\" \\ <script>\n\tPérez");
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.m().setNameLeft(awkward);
        // The surrounding spaces are there to be trimmed: the state must show the bare name, while
        // the inside of the other name stays untouched.
        fx.m().setNameRight(QStringLiteral("  Bea  "));
        const QJsonObject state = remoteStateOf(fx);
        // The same number of members as in an ordinary state shows that no part of the name was
        // read as a member of its own.
        QCOMPARE(state.size(), remoteKeys.size());
        // Referee mode on an unexchanged panel: the engine's left is on the right.
        QCOMPARE(state.value("playerRight").toString(), awkward);
        QCOMPARE(state.value("playerLeft").toString(), QStringLiteral("Bea"));
        // The newline inside the name must come out as an escape, so the count is the same 45 as
        // with plain names.
        QCOMPARE(fx.f().remoteStateJSON().count('\n'), 45);
    }

    void slides_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("expected");

        // The display time has a floor of two seconds, which the rows try from both sides: -4, 0
        // and 1 become 2, while 2 and 3 stay as they are.
        QTest::newRow("empty list")
            << QStringList {} << 8 << QByteArray("{\"segundos\": 8, \"imagenes\": []}");
        QTest::newRow("two slides")
            << QStringList {"0A1B.png", "c-d_e.jpg"} << 12
            << QByteArray("{\"segundos\": 12, \"imagenes\": "
                          "[\"/slide?n=0A1B.png\",\"/slide?n=c-d_e.jpg\"]}");
        QTest::newRow("zero seconds") << QStringList {"a.png"} << 0
                                      << QByteArray("{\"segundos\": 2, \"imagenes\": "
                                                    "[\"/slide?n=a.png\"]}");
        QTest::newRow("one second")
            << QStringList {} << 1 << QByteArray("{\"segundos\": 2, \"imagenes\": []}");
        QTest::newRow("below zero")
            << QStringList {} << -4 << QByteArray("{\"segundos\": 2, \"imagenes\": []}");
        QTest::newRow("two seconds")
            << QStringList {} << 2 << QByteArray("{\"segundos\": 2, \"imagenes\": []}");
        QTest::newRow("three seconds")
            << QStringList {} << 3 << QByteArray("{\"segundos\": 3, \"imagenes\": []}");
        // The quote and the backslash are escaped for JSON only. Nothing is percent-encoded, so
        // after parsing the path holds the name exactly as stored.
        QTest::newRow("a name edited by hand")
            << QStringList {"x\"y\\z.png"} << 8
            << QByteArray("{\"segundos\": 8, \"imagenes\": [\"/slide?n=x\\\"y\\\\z.png\"]}");
    }

    void slides()
    {
        QFETCH(QStringList, files);
        QFETCH(int, seconds);
        QFETCH(QByteArray, expected);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.m().setSlideFiles(files);
        fx.m().setSlideSeconds(seconds);
        // Shuffling would make the order, and with it the exact text, unpredictable.
        fx.m().setSlideShuffle(false);
        const QByteArray text = fx.f().slidesJSON();
        QCOMPARE(text, expected);
        // Reading the paths back checks the escaping apart from the literals: the prefix plus the
        // stored name must return for each file, in order.
        const QJsonArray images = parsedObject(text).value("imagenes").toArray();
        QCOMPARE(images.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(images.at(i).toString(), QStringLiteral("/slide?n=") + files.at(i));
    }

    void shuffledSlidesAreEverySlideOnce()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        QStringList files;
        for (int i = 0; i < 12; ++i)
            files.append(QStringLiteral("s%1.png").arg(i));
        fx.m().setSlideFiles(files);
        fx.m().setSlideShuffle(true);

        // Collects the distinct orders seen over the rounds, as a single shuffle could by chance
        // return the original one.
        QSet<QStringList> orders;
        for (int round = 0; round < 20; ++round) {
            QStringList shown;
            for (const QJsonValue &image :
                 parsedObject(fx.f().slidesJSON()).value("imagenes").toArray())
                shown.append(image.toString().mid(QStringLiteral("/slide?n=").size()));
            orders.insert(shown);
            // Sorted only after the order has been recorded. Comparing sorted lists then shows
            // that no slide is missing or doubled, whatever the order was.
            shown.sort();
            // The file list needs sorting as well: it is in number order, while text order puts
            // s10.png before s2.png.
            QStringList sorted = files;
            sorted.sort();
            QCOMPARE(shown, sorted);
        }
        // Twelve slides in the same order twenty times in a row would be no shuffle.
        QVERIFY(orders.size() > 1);
        // Shuffling must work on a copy. The stored list keeps the user's order, which is used
        // again when shuffling is switched off.
        QCOMPARE(fx.m().slideFiles(), files);
    }
};

VELMORA_TEST_MAIN(TestRemoteState)
#include "tst_remotestate.moc"
