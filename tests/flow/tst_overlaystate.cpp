/*
 * Puts a panel flow into one situation after another and checks the JSON text it produces for the
 * overlay. startQuick and startEncounter bring a fixture to a running match; the tests then score
 * points, change model values or move the fixture's clock, and read the document through stateOf.
 * A parsed state is a snapshot, so it has to be read again after a change. Many expectations name
 * just the members that matter to the situation, while overlayKeys holds the full set and its
 * order.
 */
#include "FlowFixture.h"
#include "JsonChecks.h"

#include "server/LocalCommandServer.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

using namespace flowtest;

namespace {

// The document's 64 members in the order they are written. The first test compares the order and
// textsComeOutExactly the count, so a new member needs its place here, and a line of its own also
// raises the count of line breaks that both tests expect.
const QStringList overlayKeys {
    "lang",
    "setHistory",
    "lastSetWinner",
    "setsAfterLeft",
    "setsAfterRight",
    "teamLeft",
    "teamRight",
    "codeLeft",
    "codeRight",
    "playerLeft",
    "playerRight",
    "scoreLeft",
    "scoreRight",
    "setsLeft",
    "setsRight",
    "matchLeft",
    "matchRight",
    "intermedioMode",
    "setBreakSeconds",
    "swapped",
    "ads",
    "adCorner",
    "adBackground",
    "adCornerScale",
    "lastMatch",
    "encounterMatches",
    "matchNumber",
    "matchTotal",
    "letterLeft",
    "letterRight",
    "overlayEnabled",
    "showIntermedioMatchScore",
    "startScreenStyle",
    "startScreenTitle",
    "startScreenSubtitle",
    "startScreenTime",
    "startScreenPhase",
    "startScreenAccent",
    "startScreenShowLogo",
    "timeoutLeft",
    "timeoutRight",
    "timeoutSide",
    "timeoutSecondsRemaining",
    "yellowCardsLeft",
    "yellowCardsRight",
    "redCardLeft",
    "redCardRight",
    "service",
    "overlayColorMode",
    "overlayBackground",
    "overlayInk",
    "overlayStyle",
    "badgeMode",
    "flagLeft",
    "flagRight",
    "shirtLeft",
    "shirtRight",
    "setsArrayLeft",
    "setsArrayRight",
    "matchFinished",
    "matchFinishPopupDismissed",
    "matchWinner",
    "pointAlert",
    "pointAlertSide",
};

QJsonObject stateOf(Fixture &fx)
{
    return parsedObject(fx.f().overlayStateJSON());
}

// Leaves a quick match under way at 0–0, with Ana on the left serving first and Bea on the right.
// The format goes in before startMatch, so the match starts under the one the caller asks for.
void startQuick(Fixture &fx, ScoreMatchFormat format = ScoreMatchFormat::BestOf5)
{
    fx.f().handleMainAppear();
    fx.f().commandServer().stop();
    fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
    fx.engine().apply(ScoreAction::setMatchFormat(format));
    fx.engine().apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana")));
    fx.engine().apply(ScoreAction::setRightPlayerName(QStringLiteral("Bea")));
    fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
}

void startEncounter(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.f().commandServer().stop();
    fx.fillEncounter();
    fx.warmUpAndStart();
}

// A set won and confirmed in an encounter match, and its break run out.
void winEncounterSet(Fixture &fx, ScoreSide winner)
{
    fx.winSet(winner);
    fx.f().confirmSetFinished();
    // The break lasts 60 seconds: after 10 of them setBreakOfAnEncounter reads 50. Running it out
    // here means that the caller can go straight on to the next set.
    fx.advance(60s);
}

// Builds the nested arrays of a set history, the left side's points first: {{7, 11}} becomes
// [[7,11]], a set won by the right side.
QJsonArray pairs(std::initializer_list<std::pair<int, int>> sets)
{
    QJsonArray array;
    for (const auto &[left, right] : sets)
        array.append(QJsonArray {left, right});
    return array;
}

} // namespace

class TestOverlayState final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before each test function and again before each data row, so files stored
    // by one row are gone when the next begins.
    void init() { clearStoredFiles(); }

    void newQuickMatchHoldsEveryMemberInOrder()
    {
        // Declared before the fixture, so it is destroyed after it: the directory is still there
        // while the fixture shuts down.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        const QByteArray text = fx.f().overlayStateJSON();

        // QJsonObject sorts its keys, so the order of the members can't be seen through it.
        // ordered_json keeps them in the order of the text.
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.toStdString());
        QStringList keys;
        for (const auto &member : document.items())
            keys.append(QString::fromStdString(member.key()));
        QCOMPARE(keys, overlayKeys);

        // One member a line, but the advertising box's two numbers share theirs.
        QVERIFY(text.startsWith("{\n  \"lang\": \""));
        QVERIFY(text.endsWith("\"pointAlertSide\": \"\"\n}"));
        // One break after the opening brace and one after each of 63 member lines make 64. The 64
        // members fill 63 lines because adBackground and adCornerScale share one.
        QCOMPARE(text.count('\n'), 64);
        QVERIFY(text.contains(",\n  \"adBackground\": 0, \"adCornerScale\": 100,\n"));
        QVERIFY(text.contains("\n  \"setHistory\": [],\n"));
        // Arrays stay on their member's line without spaces. There are seven slots although this
        // match is best of five, and a set not yet played is an empty string, not a zero.
        QVERIFY(text.contains("\n  \"setsArrayLeft\": [\"\",\"\",\"\",\"\",\"\",\"\",\"\"],\n"));

        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"lang", fx.f().languageCode()},
                               {"setHistory", QJsonArray {}},
                               {"lastSetWinner", ""},
                               {"setsAfterLeft", 0},
                               {"setsAfterRight", 0},
                               {"playerLeft", "Ana"},
                               {"playerRight", "Bea"},
                               {"scoreLeft", 0},
                               {"setsLeft", 0},
                               {"intermedioMode", "hidden"},
                               {"swapped", false},
                               {"lastMatch", QJsonValue::Null},
                               {"encounterMatches", QJsonArray {}},
                               {"matchNumber", 1},
                               {"matchTotal", 6},
                               {"letterLeft", ""},
                               {"letterRight", ""},
                               {"timeoutSide", ""},
                               {"timeoutSecondsRemaining", 60},
                               {"service", "Izquierda"},
                               {"overlayBackground", "#0D111A"},
                               {"overlayInk", "#F4F6FB"},
                               {"shirtLeft", "#D7263D"},
                               {"shirtRight", "#1B6CF2"},
                               {"startScreenAccent", "#1BA3C1"},
                               {"matchFinished", false},
                               {"matchWinner", ""},
                               {"pointAlert", ""},
                               {"pointAlertSide", ""},
                           }));

        // Nothing changed, nothing different.
        QCOMPARE(fx.f().overlayStateJSON(), text);
    }

    // The alert names the largest thing that the next point can win: a set, or the match if that
    // set would complete it. Each row gives the sets the left side already has and the points of
    // both sides. No row goes past 10 points, since 11 against 9 or fewer would end the set on the
    // way to the wanted score.
    void pointAlerts_data()
    {
        QTest::addColumn<ScoreMatchFormat>("format");
        QTest::addColumn<int>("setsBefore");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("side");

        QTest::newRow("set point") << ScoreMatchFormat::BestOf5 << 0 << 10 << 8 << "set"
                                   << "left";
        QTest::newRow("set point of the right side")
            << ScoreMatchFormat::BestOf5 << 0 << 9 << 10 << "set"
            << "right";
        QTest::newRow("match point in a one-set match")
            << ScoreMatchFormat::BestOf1 << 0 << 10 << 3 << "match"
            << "left";
        // Best of three needs two sets. With one in hand, 10–9 is a point for the second and so
        // for the match.
        QTest::newRow("match point after two sets")
            << ScoreMatchFormat::BestOf3 << 1 << 10 << 9 << "match"
            << "left";
        // From 10–10 the next point makes 11–10, which lacks the lead of two that wins a set, so
        // neither side has an alert.
        QTest::newRow("deuce is no alert") << ScoreMatchFormat::BestOf5 << 0 << 10 << 10 << ""
                                           << "";
        QTest::newRow("far from the end") << ScoreMatchFormat::BestOf5 << 0 << 5 << 3 << ""
                                          << "";
    }

    void pointAlerts()
    {
        QFETCH(ScoreMatchFormat, format);
        QFETCH(int, setsBefore);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, alert);
        QFETCH(QString, side);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx, format);
        // A won set has to be confirmed before the next one can take points. In a quick match no
        // break has to run out in between, unlike in winEncounterSet.
        for (int set = 0; set < setsBefore; ++set) {
            fx.winSet(ScoreSide::Left);
            fx.f().confirmSetFinished();
        }
        fx.points(ScoreSide::Left, left);
        fx.points(ScoreSide::Right, right);
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {{"scoreLeft", left},
                                        {"scoreRight", right},
                                        {"setsLeft", setsBefore},
                                        {"pointAlert", alert},
                                        {"pointAlertSide", side}}));
    }

    void setAwaitingConfirmationCountsAfterwards()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.winSet(ScoreSide::Left, 3);
        fx.f().confirmSetFinished();
        fx.points(ScoreSide::Right, 9);
        // The right side's nine points come first. In the other order the left side's eleventh
        // point would end the set at 11–0, and the engine refuses points while a set waits for
        // confirmation.
        fx.points(ScoreSide::Left, 11);
        QVERIFY(fx.match().pendingSetResult.has_value());
        // The waiting set is held apart from the sets that count: setsLeft stays at 1 while
        // setsAfterLeft already shows 2. The history and the last winner include it as well, and
        // its final score of 11–9 raises no alert.
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"setsLeft", 1},
                               {"setsRight", 0},
                               {"setsAfterLeft", 2},
                               {"setsAfterRight", 0},
                               {"setHistory", pairs({{11, 3}, {11, 9}})},
                               {"lastSetWinner", "left"},
                               {"pointAlert", ""},
                               {"pointAlertSide", ""},
                           }));

        // Confirmed: the set counts, and the last set is read from the history.
        fx.f().confirmSetFinished();
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"setsLeft", 2},
                               {"setsAfterLeft", 2},
                               {"setHistory", pairs({{11, 3}, {11, 9}})},
                               {"lastSetWinner", "left"},
                           }));
    }

    void setBreakOfAnEncounter()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startEncounter(fx);
        fx.winSet(ScoreSide::Right, 7);
        fx.f().confirmSetFinished();
        fx.advance(10s);
        const QJsonObject state = stateOf(fx);
        // After 10 of the 60 seconds, 50 remain. The same score appears in two forms: as numbers
        // in setHistory, and as strings in the slots of the sets arrays, where unplayed sets stay
        // empty.
        QVERIFY(hasMembers(state,
                           QJsonObject {
                               {"setsLeft", 0},
                               {"setsRight", 1},
                               {"setsAfterRight", 1},
                               {"setHistory", pairs({{7, 11}})},
                               {"lastSetWinner", "right"},
                               {"setBreakSeconds", 50},
                               {"setsArrayLeft", QJsonArray {"7", "", "", "", "", "", ""}},
                               {"setsArrayRight", QJsonArray {"11", "", "", "", "", "", ""}},
                               {"pointAlert", ""},
                           }));
        QCOMPARE(state.value("intermedioMode").toString(), rawValue(fx.m().intermedioMode()));
    }

    void teamEncounterWithItsMatchList_data()
    {
        QTest::addColumn<bool>("abcOnLeft");
        QTest::newRow("ABC on the left") << true;
        QTest::newRow("XYZ on the left") << false;
    }

    void teamEncounterWithItsMatchList()
    {
        QFETCH(bool, abcOnLeft);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().commandServer().stop();
        fx.fillEncounter();
        if (!abcOnLeft)
            fx.f().toggleLetterSides();
        // The first match (A–Y) won 3–0 by the left side; the second (B–X) under way.
        fx.warmUpAndStart();
        // The winner is given as a side, not a team, so the left side wins in both rows whichever
        // letters it has.
        fx.playTeamMatch(ScoreSide::Left);
        // The finished match, as the interludes show it until the next one starts.
        const QJsonObject lastMatch = stateOf(fx).value("lastMatch").toObject();
        // The first match pairs A with Y. On the left, A is the first player of the lineup, Ana,
        // and Y the second, Bea.
        QCOMPARE(lastMatch.value("left").toString(), abcOnLeft ? "Ana" : "Bea");
        QCOMPARE(lastMatch.value("setsLeft").toInt(), 3);
        QCOMPARE(lastMatch.value("history").toArray(), pairs({{11, 5}, {11, 5}, {11, 5}}));
        QCOMPARE(lastMatch.value("winner").toString(), "left");
        fx.warmUpAndStart();
        fx.points(ScoreSide::Left, 2);

        const QJsonObject state = stateOf(fx);
        // The letter switch changes the letters and the players they call up, but not the teams:
        // Club Norte stays on the left in both rows with its one match won. The second match is
        // B–X, so the left letter is B or X.
        QVERIFY(hasMembers(state,
                           QJsonObject {
                               {"matchNumber", 2},
                               {"matchTotal", 6},
                               {"letterLeft", abcOnLeft ? "B" : "X"},
                               {"letterRight", abcOnLeft ? "X" : "B"},
                               {"matchLeft", 1},
                               {"matchRight", 0},
                               {"teamLeft", "Club Norte"},
                               {"codeLeft", "CLU"},
                               {"scoreLeft", 2},
                           }));

        const QJsonArray matches = state.value("encounterMatches").toArray();
        QCOMPARE(matches.size(), 6);
        const QJsonObject played = matches.at(0).toObject();
        QVERIFY(hasMembers(played,
                           QJsonObject {
                               {"letterLeft", abcOnLeft ? "A" : "Y"},
                               {"letterRight", abcOnLeft ? "Y" : "A"},
                               {"setsLeft", 3},
                               {"setsRight", 0},
                               {"history", pairs({{11, 5}, {11, 5}, {11, 5}})},
                               {"winner", "left"},
                           }));
        // The left team's lineup is A, B, C or X, Y, Z by the letter switch.
        QCOMPARE(played.value("left").toString(), abcOnLeft ? "Ana" : "Bea");
        QCOMPARE(played.value("right").toString(), abcOnLeft ? "Yoli" : "Xenia");
        // A colon count stands in for a member count in the compact text: no value here contains a
        // colon, so eight colons mean eight members and no further one.
        QCOMPARE(QJsonDocument(played).toJson(QJsonDocument::Compact).count(':'), 8);

        const QJsonObject later = matches.at(5).toObject();
        QVERIFY(hasMembers(later,
                           QJsonObject {{"letterLeft", abcOnLeft ? "B" : "Z"},
                                        {"letterRight", abcOnLeft ? "Z" : "B"},
                                        {"left", abcOnLeft ? "Bea" : "Carla"},
                                        {"setsLeft", 0},
                                        {"history", QJsonArray {}},
                                        {"winner", ""}}));

        // Past the end of the order the count stays at six of six.
        fx.f().setCurrentMatchIndex(6);
        // The index counts from zero, so 6 would give match number 7. The number is held at 6, and
        // the letters are empty because no match of the order stands at that index.
        QVERIFY(
            hasMembers(stateOf(fx),
                       QJsonObject {{"matchNumber", 6}, {"letterLeft", ""}, {"letterRight", ""}}));
    }

    void encounterPoint()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startEncounter(fx);
        fx.m().setMatchesWonLeft(3);
        fx.m().setMatchesWonRight(2);
        winEncounterSet(fx, ScoreSide::Left);
        winEncounterSet(fx, ScoreSide::Left);
        // Two sets are already won, so at 10–0 one more point wins the third set, with it the
        // match, and with that the team's fourth win. The widest of the three is reported.
        fx.points(ScoreSide::Left, 10);
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {{"pointAlert", "encounter"}, {"pointAlertSide", "left"}}));
        // A match point of the team that cannot reach four wins with it is a match point.
        fx.m().setMatchesWonLeft(2);
        // No point is played between the two checks: the alert follows from the current counts. A
        // win for the left side would now make 3–3, which leaves the encounter open.
        fx.m().setMatchesWonRight(3);
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {{"pointAlert", "match"}, {"pointAlertSide", "left"}}));
    }

    void timeoutRunning()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.f().applySideSwap(true);
        fx.f().requestTimeout(1);
        // Five seconds leave 55 of the 60, and are enough for the overlay to have changed to its
        // timeout screen, which is up by the third second.
        fx.advance(5s);
        // The panel's player 1 is the engine's right side while the sides are exchanged; the
        // document keeps the engine's sides and says they are exchanged.
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"swapped", true},
                               {"timeoutLeft", false},
                               {"timeoutRight", true},
                               {"timeoutSide", "right"},
                               {"timeoutSecondsRemaining", 55},
                               {"intermedioMode", "timeout"},
                               {"playerLeft", "Ana"},
                           }));
    }

    void textsComeOutExactly_data()
    {
        // A bare quote would end a JSON string early, a final backslash would swallow its closing
        // quote, and characters below U+0020 may not stand in one unescaped. U+007F and the markup
        // may, and have to come back unchanged as well. The emoji takes two UTF-16 units, which
        // have to stay together.
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "Ana \"La Roca\" Pérez";
        QTest::newRow("backslashes") << "C:\\equipos\\";
        QTest::newRow("line breaks and tabs") << "Ana\nMaría\r\n\tPérez";
        QTest::newRow("markup") << "<script>alert('x')</script>";
        QTest::newRow("control characters") << QString::fromUtf16(u"a\u0001b\u001fc\u007f");
        QTest::newRow("emoji and accents") << QString::fromUtf16(u"Ñandú 🏓");
    }

    void textsComeOutExactly()
    {
        QFETCH(QString, text);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        fx.m().setTeamNameLeft(text);
        fx.m().setTeamCodeRight(text);
        fx.m().setNameRight(text);
        fx.m().setStartScreenTitle(text);
        fx.m().setStartScreenPhase(text);
        // Settings that hold a word of a fixed list unless edited by hand.
        fx.m().setAdCorner(text);
        fx.m().setOverlayColorMode(text);
        fx.m().setOverlayStyle(text);
        fx.m().setOverlayBadgeMode(text);
        fx.m().setCurrentService(text);
        fx.m().setSetsLeft({text, "11"});
        FinishedMatchSummary last;
        last.leftName = text;
        last.rightName = QStringLiteral("Bea");
        fx.m().setLastFinishedMatch(last);

        const QJsonObject state = stateOf(fx);
        QCOMPARE(state.size(), overlayKeys.size());
        QCOMPARE(state.value("teamLeft").toString(), text);
        QCOMPARE(state.value("codeRight").toString(), text.trimmed().toUpper());
        QCOMPARE(state.value("playerRight").toString(), text);
        QCOMPARE(state.value("startScreenTitle").toString(), text);
        QCOMPARE(state.value("startScreenPhase").toString(), text);
        QCOMPARE(state.value("adCorner").toString(), text);
        QCOMPARE(state.value("overlayColorMode").toString(), text);
        QCOMPARE(state.value("overlayStyle").toString(), text);
        QCOMPARE(state.value("badgeMode").toString(), text);
        QCOMPARE(state.value("service").toString(), text);
        // The parentheses keep the comma inside the braces from being taken as a separator of
        // macro arguments.
        QCOMPARE(state.value("setsArrayLeft").toArray(), (QJsonArray {text, "11"}));
        QCOMPARE(state.value("lastMatch").toObject().value("left").toString(), text);
        // The document stays one member a line: no raw line break inside a value.
        QCOMPARE(fx.f().overlayStateJSON().count('\n'), 64);
    }

    void settingsValues()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx);
        // Percentages outside their range are brought to its nearest end: 150 becomes 100 for the
        // background, and 20 becomes 50 for the corner's scale.
        fx.m().setAdBackgroundPercent(150);
        fx.m().setAdCornerPercent(20);
        fx.m().setFlagCountryLeft("ES");
        fx.m().setFlagCountryRight("");
        fx.m().setOverlayBackgroundColor(QColor());
        fx.m().setStartScreenAccent(QColor(0x12, 0xAB, 0xEF));
        fx.m().setShirtColorLeft(QColor(255, 0, 0));
        // No code is set for this side, so it is made from the name: the first three letters in
        // capitals without accents, Ébano Club giving EBA.
        fx.m().setTeamNameLeft(QStringLiteral("Ébano Club"));
        fx.m().setAdPanelVisible(true);
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"adBackground", 100},
                               {"adCornerScale", 50},
                               {"flagLeft", QString::fromUtf16(u"🇪🇸")},
                               {"flagRight", ""},
                               {"overlayBackground", "#0D111A"},
                               {"startScreenAccent", "#12ABEF"},
                               {"shirtLeft", "#FF0000"},
                               {"codeLeft", "EBA"},
                               {"ads", true},
                           }));
    }

    void finishedMatch()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startQuick(fx, ScoreMatchFormat::BestOf1);
        fx.winSet(ScoreSide::Right, 4);
        fx.f().confirmSetFinished();
        QVERIFY(hasMembers(stateOf(fx),
                           QJsonObject {
                               {"matchFinished", true},
                               {"matchWinner", "right"},
                               {"matchFinishPopupDismissed", false},
                               {"setsRight", 1},
                               {"setHistory", pairs({{4, 11}})},
                           }));
        fx.f().dispatchRemoteCommand(QStringLiteral("dismissMatchFinished"));
        // A queued call waits for its MetaCall event. This delivers the events posted so far, to
        // any receiver, without running an event loop, so the dismissal has happened before the
        // next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QVERIFY(hasMembers(stateOf(fx), QJsonObject {{"matchFinishPopupDismissed", true}}));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated .moc text has to be
// included after it; without it the meta-object would be undefined at link time.
VELMORA_TEST_MAIN(TestOverlayState)
#include "tst_overlaystate.moc"
