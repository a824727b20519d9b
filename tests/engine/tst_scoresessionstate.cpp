#include "engine/SavedEncounterState.h"
#include "engine/ScoreSessionState.h"

#include "IsolatedHome.h"

#include <QtTest>

#include <functional>

namespace {

const QByteArray defaultDocument
    = R"({"mode":"simple","matchFormat":5,"pointsToWinSet":11,"currentMatch":{"leftPlayerName":"","rightPlayerName":"","pointsLeft":0,"pointsRight":0,"setsLeft":0,"setsRight":0,"setHistory":[],"startingServerForSet":"left","currentServer":"left","state":"notStarted"},"cards":{"yellowLeft":false,"yellowRight":false,"redLeft":false,"redRight":false},"timeout":{"leftUsed":false,"rightUsed":false},"displayOrientation":"normal","isSessionFinished":false})";

// The default document with one textual replacement.
QByteArray edited(const QByteArray &from, const QByteArray &to)
{
    QByteArray document = defaultDocument;
    Q_ASSERT(document.contains(from));
    return document.replace(from, to);
}

ScoreSessionState busySession()
{
    ScoreSessionState session;
    session.mode = ScoreSessionMode::Team;
    session.matchFormat = ScoreMatchFormat::BestOf7;
    session.pointsToWinSet = 21;
    session.currentMatch.leftPlayerName = QStringLiteral("Ana \"la zurda\" Ruiz\n\\ñ 🏓");
    session.currentMatch.rightPlayerName = QStringLiteral("Luis / Gil");
    session.currentMatch.pointsLeft = 20;
    session.currentMatch.pointsRight = 22;
    session.currentMatch.setsLeft = 1;
    session.currentMatch.setsRight = 2;
    session.currentMatch.setHistory = {{21, 3}, {19, 21}, {5, 21}};
    session.currentMatch.startingServerForSet = ScoreSide::Right;
    session.currentMatch.currentServer = ScoreSide::Left;
    session.currentMatch.winner = ScoreSide::Right;
    session.currentMatch.state = ScoreMatchState::BetweenSets;
    session.currentMatch.pendingSetResult = ScorePendingSetResult {ScoreSide::Right, {20, 22}};
    ScoreTeamMatchState team;
    team.leftTeamName = QStringLiteral("Club Atlético");
    team.leftPlayers = {QStringLiteral("Uno"), QString(), QStringLiteral("Tres")};
    team.currentMatchIndex = 4;
    team.matchesWonLeft = 2;
    team.matchesWonRight = 2;
    team.winner = ScoreSide::Left;
    team.isDoublesDeciderActive = true;
    team.encounterEndedInDraw = true;
    session.teamState = team;
    session.cards = {true, false, false, true};
    session.timeout = {true, true, ScoreSide::Left};
    session.displayOrientation = ScoreDisplayOrientation::Swapped;
    session.isSessionFinished = true;
    return session;
}

} // namespace

class TestScoreSessionState final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultSessionWritesTheKnownDocument()
    {
        QCOMPARE(ScoreSessionState {}.toJsonBytes(), defaultDocument);
        QCOMPARE(ScoreSessionState::fromJsonBytes(defaultDocument), ScoreSessionState {});
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("default") << 0;
        QTest::newRow("everything set") << 1;
        QTest::newRow("team state without winner") << 2;
    }
    void roundTrip()
    {
        QFETCH(int, variant);
        ScoreSessionState session = variant == 0 ? ScoreSessionState {} : busySession();
        if (variant == 2) {
            session.teamState->winner.reset();
            session.currentMatch.winner.reset();
            session.timeout.activeSide.reset();
        }
        const QByteArray bytes = session.toJsonBytes();
        QVERIFY(!bytes.contains("null"));
        const auto read = ScoreSessionState::fromJsonBytes(bytes);
        QVERIFY(read.has_value());
        QCOMPARE(*read, session);
    }

    void absentOptionalsAreNeverWrittenAsNull()
    {
        ScoreSessionState session;
        session.mode = ScoreSessionMode::Team;
        session.teamState = ScoreTeamMatchState {};
        const QByteArray bytes = session.toJsonBytes();
        QVERIFY(!bytes.contains("winner"));
        QVERIFY(!bytes.contains("pendingSetResult"));
        QVERIFY(!bytes.contains("activeSide"));
        QVERIFY(bytes.contains(
            R"("order":[{"leftIndex":0,"rightIndex":1},{"leftIndex":1,"rightIndex":0})"));
        QVERIFY(bytes.contains(R"("leftPlayers":["A","B","C"])"));
    }

    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("reads");

        QTest::newRow("teamState null reads as absent")
            << edited(R"("cards")", R"("teamState":null,"cards")") << true;
        QTest::newRow("winner and pending null")
            << edited(R"("state":"notStarted")",
                      R"("state":"notStarted","winner":null,"pendingSetResult":null)")
            << true;
        QTest::newRow("extra keys at every level")
            << edited(R"("cards":{)", R"("extra":[1,2],"cards":{"more":{},)")
                   .replace(R"("currentMatch":{)", R"("currentMatch":{"x":1,)")
            << true;
        QTest::newRow("keys in another order") << QByteArray(
            R"({"isSessionFinished":false,"displayOrientation":"normal","timeout":{"rightUsed":false,"leftUsed":false},"cards":{"redRight":false,"redLeft":false,"yellowRight":false,"yellowLeft":false},"currentMatch":{"state":"notStarted","currentServer":"left","startingServerForSet":"left","setHistory":[],"setsRight":0,"setsLeft":0,"pointsRight":0,"pointsLeft":0,"rightPlayerName":"","leftPlayerName":""},"pointsToWinSet":11,"matchFormat":5,"mode":"simple"})")
                                               << true;
        QTest::newRow("negative points read as written")
            << edited(R"("pointsLeft":0)", R"("pointsLeft":-4)") << true;
        for (const char *format : {"1", "3", "7"}) {
            QTest::addRow("format %s", format)
                << edited(R"("matchFormat":5)", QByteArray(R"("matchFormat":)").append(format))
                << true;
        }

        QTest::newRow("format 4") << edited(R"("matchFormat":5)", R"("matchFormat":4)") << false;
        QTest::newRow("format 9") << edited(R"("matchFormat":5)", R"("matchFormat":9)") << false;
        QTest::newRow("format as string")
            << edited(R"("matchFormat":5)", R"("matchFormat":"5")") << false;
        QTest::newRow("unknown state")
            << edited(R"("state":"notStarted")", R"("state":"paused")") << false;
        QTest::newRow("mode in other case")
            << edited(R"("mode":"simple")", R"("mode":"Simple")") << false;
        QTest::newRow("unknown server side")
            << edited(R"("startingServerForSet":"left")", R"("startingServerForSet":"center")")
            << false;
        QTest::newRow("missing displayOrientation")
            << edited(R"("displayOrientation":"normal",)", "") << false;
        QTest::newRow("missing isSessionFinished")
            << edited(R"(,"isSessionFinished":false)", "") << false;
        QTest::newRow("null required member")
            << edited(R"("pointsToWinSet":11)", R"("pointsToWinSet":null)") << false;
        QTest::newRow("Boolean as number")
            << edited(R"("redLeft":false)", R"("redLeft":0)") << false;
        QTest::newRow("integer out of range")
            << edited(R"("pointsLeft":0)", R"("pointsLeft":9223372036854775808)") << false;
        // Counts near the integer limits would overflow the rules' arithmetic (a point more, a
        // sum of both sides): the document is refused as any other bad value.
        QTest::newRow("largest count reads")
            << edited(R"("pointsLeft":0)", R"("pointsLeft":1000000000)") << true;
        QTest::newRow("points past the largest count")
            << edited(R"("pointsLeft":0)", R"("pointsLeft":1000000001)") << false;
        QTest::newRow("points at the integer limit")
            << edited(R"("pointsRight":0)", R"("pointsRight":9223372036854775807)") << false;
        QTest::newRow("sets at the lowest integer")
            << edited(R"("setsLeft":0)", R"("setsLeft":-9223372036854775808)") << false;
        QTest::newRow("points to win at the integer limit")
            << edited(R"("pointsToWinSet":11)", R"("pointsToWinSet":9223372036854775807)") << false;
        QTest::newRow("set score at the integer limit") << edited(
            R"("setHistory":[])", R"("setHistory":[{"left":9223372036854775807,"right":3}])")
                                                        << false;
        QTest::newRow("pending score at the integer limit") << edited(
            R"("state":"notStarted")",
            R"("state":"betweenSets","pendingSetResult":{"winner":"left","finalScore":{"left":-9223372036854775807,"right":0}})")
                                                            << false;
        QTest::newRow("fractional points")
            << edited(R"("pointsLeft":0)", R"("pointsLeft":1.5)") << false;
        QTest::newRow("set without right")
            << edited(R"("setHistory":[])", R"("setHistory":[{"left":11,"right":3},{"left":11}])")
            << false;
        QTest::newRow("bad team state fails the whole document")
            << edited(R"("cards")", R"("teamState":{"leftTeamName":""},"cards")") << false;
        QTest::newRow("empty object") << QByteArray("{}") << false;
        QTest::newRow("array") << QByteArray("[]") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("truncated") << defaultDocument.left(defaultDocument.size() / 2) << false;
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe garbage", 12) << false;
    }
    void strictReading()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, reads);
        QCOMPARE(ScoreSessionState::fromJsonBytes(document).has_value(), reads);
    }

    void outOfRangeIndexesReadAsWritten()
    {
        ScoreSessionState session = busySession();
        session.teamState->currentMatchIndex = 99;
        session.teamState->order = {{7, -2}};
        session.teamState->leftPlayers = {QStringLiteral("solo")};
        const auto read = ScoreSessionState::fromJsonBytes(session.toJsonBytes());
        QVERIFY(read);
        QCOMPARE(read->teamState->currentMatchIndex, 99);
        QCOMPARE(read->teamState->order.first().rightIndex, -2);
        QCOMPARE(read->teamState->leftPlayers.size(), 1);
    }

    void teamCountsNearTheIntegerLimitsAreRefused()
    {
        const std::function<void(ScoreTeamMatchState &)> edits[] = {
            [](ScoreTeamMatchState &t) { t.currentMatchIndex = INT64_MAX; },
            [](ScoreTeamMatchState &t) { t.matchesWonLeft = INT64_MAX; },
            [](ScoreTeamMatchState &t) { t.matchesWonRight = INT64_MIN; },
            [](ScoreTeamMatchState &t) {
                t.order = {{INT64_MIN, 0}};
            },
        };
        for (const auto &edit : edits) {
            ScoreSessionState session = busySession();
            edit(*session.teamState);
            QVERIFY(!ScoreSessionState::fromJsonBytes(session.toJsonBytes()));
        }
    }

    void equality()
    {
        ScoreSessionState a = busySession();
        ScoreSessionState b = a;
        QCOMPARE(a, b);
        std::swap(b.currentMatch.setHistory[0], b.currentMatch.setHistory[1]);
        QVERIFY(!(a == b));
        b = a;
        b.teamState->rightPlayers[1] = QStringLiteral("Otro");
        QVERIFY(!(a == b));
    }

    void savedEncounterRoundTrip()
    {
        SavedEncounterState saved {QStringLiteral("teamMatch"),
                                   {QStringLiteral("Ana"), QStringLiteral("Bea")},
                                   {},
                                   QStringLiteral("Local \"A\""),
                                   QString(),
                                   3,
                                   true,
                                   false,
                                   QStringLiteral("a1"),
                                   QString(),
                                   QStringLiteral("b1"),
                                   QStringLiteral("b2")};
        const auto read = SavedEncounterState::fromJsonBytes(saved.toJsonBytes());
        QVERIFY(read);
        QCOMPARE(read->toJsonBytes(), saved.toJsonBytes());
        QCOMPARE(read->leftPlayerNames, saved.leftPlayerNames);
        QVERIFY(read->rightPlayerNames.isEmpty());
        QCOMPARE(read->currentMatchIndex, 3);
        QCOMPARE(read->isSwapped, true);
    }

    void savedEncounterStrictReading_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("reads");
        const QByteArray full
            = R"({"appModeRawValue":"teamMatch","leftPlayerNames":["A"],"rightPlayerNames":[],"teamNameLeft":"","teamNameRight":"","currentMatchIndex":0,"isSwapped":false,"isDoublesMatch":false,"doublesNameLeft1":"","doublesNameLeft2":"","doublesNameRight1":"","doublesNameRight2":""})";
        QTest::newRow("complete") << full << true;
        QTest::newRow("any mode text")
            << QByteArray(full).replace("teamMatch", "no such mode") << true;
        QTest::newRow("missing doublesNameRight2")
            << QByteArray(full).replace(R"(,"doublesNameRight2":"")", "") << false;
        QTest::newRow("isSwapped as 1")
            << QByteArray(full).replace(R"("isSwapped":false)", R"("isSwapped":1)") << false;
        QTest::newRow("null list")
            << QByteArray(full).replace(R"("rightPlayerNames":[])", R"("rightPlayerNames":null)")
            << false;
        QTest::newRow("number in a name list")
            << QByteArray(full).replace(R"(["A"])", R"(["A",2])") << false;
    }
    void savedEncounterStrictReading()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, reads);
        QCOMPARE(SavedEncounterState::fromJsonBytes(document).has_value(), reads);
    }
};

VELMORA_TEST_MAIN(TestScoreSessionState)
#include "tst_scoresessionstate.moc"
