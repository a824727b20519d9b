/*
 * Checks that an encounter's state survives being written to JSON and read back, and that damaged
 * or older input is handled piece by piece. The helpers build file contents as raw JSON, so the
 * reader also meets input the writer would not produce. Round-trip tests fill an
 * EncounterSnapshot, pass it through toJsonBytes and fromJsonBytes and compare members; table
 * tests feed altered bytes and check which optional members survive. The last group calls
 * EncounterSnapshotRules directly, which brings values that were read but are out of range back to
 * usable ones. Reading and range-checking are thus separate steps: a readable snapshot can still
 * hold values that need the rules.
 */
#include "flow/EncounterSnapshot.h"
#include "flow/PanelFlow.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

namespace {

// The twelve members on their own are a file of an earlier release. `extra` goes in last, so a
// test can add a newer member, intact or damaged, while the rest stays readable. The tests look
// for "Ana" and "Norte" from here to see that the other members came through, so changing those
// texts breaks them.
QByteArray twelveMembers(const QJsonObject &extra = {})
{
    QJsonObject json {
        {QStringLiteral("appModeRawValue"), QStringLiteral("teamMatch")},
        {QStringLiteral("leftPlayerNames"),
         QJsonArray {QStringLiteral("Ana"), QString(), QString()}},
        {QStringLiteral("rightPlayerNames"),
         QJsonArray {QStringLiteral("Xe"), QString(), QString()}},
        {QStringLiteral("teamNameLeft"), QStringLiteral("Norte")},
        {QStringLiteral("teamNameRight"), QStringLiteral("Sur")},
        {QStringLiteral("currentMatchIndex"), 2},
        {QStringLiteral("isSwapped"), true},
        {QStringLiteral("isDoublesMatch"), false},
        {QStringLiteral("doublesNameLeft1"), QString()},
        {QStringLiteral("doublesNameLeft2"), QString()},
        {QStringLiteral("doublesNameRight1"), QString()},
        {QStringLiteral("doublesNameRight2"), QString()},
    };
    // insert() replaces the value of a key that is already there, so `extra` could also overwrite
    // one of the twelve.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

// One record that the reader accepts, with a fresh identifier on each call and no player names.
// The tests for damaged records start from it and spoil a single member, so a rejection can only
// come from that member. The sets stand at one each (11–9 and 8–11) although a winner is given:
// reading does not weigh the winner against the sets.
QJsonObject recordJson(const QString &abc, const QString &xyz)
{
    return {
        {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("abcLetter"), abc},
        {QStringLiteral("xyzLetter"), xyz},
        {QStringLiteral("abcSets"), QJsonArray {11, 8}},
        {QStringLiteral("xyzSets"), QJsonArray {9, 11}},
        {QStringLiteral("winner"), QStringLiteral("xyz")},
    };
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once per row; QFETCH must use the column's exact
// name and type. QVERIFY and QCOMPARE leave the slot when they fail, which is why an optional is
// verified first and dereferenced afterwards.
class TestEncounterSnapshot final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Looks at the written JSON itself before reading it back, because a round trip alone would
    // not notice a key renamed in both the writer and the reader, and an earlier release would
    // then fail to find it.
    void writesTheTwelveMembersAndTheRecords()
    {
        EncounterSnapshot snapshot;
        snapshot.state.appModeRawValue = QStringLiteral("resume");
        // Empty places sit at the end of one lineup and at the start of the other, so dropping
        // blanks while writing would shift a name.
        snapshot.state.leftPlayerNames = {QStringLiteral("Ana"), QStringLiteral("Bea"), QString()};
        snapshot.state.rightPlayerNames = {QString(), QString(), QStringLiteral("Zoe")};
        snapshot.state.currentMatchIndex = 4;
        QList<MatchRecord> records = PanelFlow::initialMatchRecords();
        // Three sets of 11–9, 5–11 and 11–7 give abc two sets to one, in line with the winner set
        // below.
        records[1].abcSets = {11, 5, 11};
        records[1].xyzSets = {9, 11, 7};
        records[1].winner = MatchRecord::abcWinner;
        // The seventh record carries the doubles letter on both sides. Only its abc name is filled
        // in, so a single record covers both a name that is present and one that is absent.
        MatchRecord decider;
        decider.abcLetter = decider.xyzLetter = MatchRecord::doublesLetter;
        decider.abcPlayerName = QStringLiteral("Ana / Bea");
        records.append(decider);
        snapshot.matchRecords = records;

        const QByteArray bytes = snapshot.toJsonBytes();
        const QJsonObject json = QJsonDocument::fromJson(bytes).object();
        for (const char *key :
             {"appModeRawValue", "leftPlayerNames", "rightPlayerNames", "teamNameLeft",
              "teamNameRight", "currentMatchIndex", "isSwapped", "isDoublesMatch",
              "doublesNameLeft1", "doublesNameLeft2", "doublesNameRight1", "doublesNameRight2"}) {
            QVERIFY2(json.contains(QLatin1String(key)), key);
        }
        // An earlier reader still reads the twelve members.
        QVERIFY(SavedEncounterState::fromJsonBytes(bytes).has_value());
        // Absent names and winners are left out, not written as null.
        const QJsonObject first
            = json.value(QStringLiteral("matchRecords")).toArray().at(0).toObject();
        QVERIFY(!first.contains(QStringLiteral("winner")));
        QVERIFY(!first.contains(QStringLiteral("abcPlayerName")));

        // The second half reads the same bytes with the current reader and compares them with the
        // values set above.
        const std::optional<EncounterSnapshot> read = EncounterSnapshot::fromJsonBytes(bytes);
        QVERIFY(read);
        QCOMPARE(read->state.appModeRawValue, QStringLiteral("resume"));
        QCOMPARE(read->state.currentMatchIndex, 4);
        QVERIFY(read->matchRecords);
        // Six initial records plus the decider make seven. Checking the size first keeps the at(i)
        // calls below within the list.
        QCOMPARE(read->matchRecords->size(), 7);
        // Comparing member by member makes a failure name the member that was lost. The identifier
        // is included: it has to be the stored one, not a new one made while reading.
        for (qsizetype i = 0; i < records.size(); ++i) {
            const MatchRecord &a = records.at(i);
            const MatchRecord &b = read->matchRecords->at(i);
            QCOMPARE(b.id, a.id);
            QCOMPARE(b.abcLetter, a.abcLetter);
            QCOMPARE(b.xyzLetter, a.xyzLetter);
            QCOMPARE(b.abcPlayerName, a.abcPlayerName);
            QCOMPARE(b.xyzPlayerName, a.xyzPlayerName);
            QCOMPARE(b.abcSets, a.abcSets);
            QCOMPARE(b.xyzSets, a.xyzSets);
            QCOMPARE(b.winner, a.winner);
        }
    }

    void readsFilesWithAndWithoutRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        // -1 means that no list is present after reading, which differs from 0, an empty list.
        // Rows whose file is unreadable also carry -1, but the test returns before looking at it.
        QTest::addColumn<int>("records");

        QTest::newRow("earlier release, twelve members") << twelveMembers() << true << -1;
        // A single record is accepted here although an encounter starts with six: the reader does
        // not judge the length of the list, recordsFitSequence does.
        QTest::newRow("records") << twelveMembers(
            {{QStringLiteral("matchRecords"), QJsonArray {recordJson("A", "Y")}}})
                                 << true << 1;
        // An explicit null reads the same as a member that was left out, so it does not make the
        // file unreadable.
        QTest::newRow("null records")
            << twelveMembers({{QStringLiteral("matchRecords"), QJsonValue::Null}}) << true << -1;
        // A damaged result list is dropped on its own: the lineups still come back.
        QTest::newRow("records not a list")
            << twelveMembers({{QStringLiteral("matchRecords"), QStringLiteral("x")}}) << true << -1;
        // One bad record costs the whole list, not just itself: the row expects -1, no list,
        // rather than a list of 0. Keeping the remaining records would shift the positions of
        // those after it.
        QJsonObject badWinner = recordJson("A", "Y");
        badWinner.insert(QStringLiteral("winner"), QStringLiteral("left"));
        QTest::newRow("unknown winner")
            << twelveMembers({{QStringLiteral("matchRecords"), QJsonArray {badWinner}}}) << true
            << -1;
        // The text "9" is not converted to the number 9; a set score has to be a JSON number.
        QJsonObject badSets = recordJson("A", "Y");
        badSets.insert(QStringLiteral("abcSets"), QJsonArray {11, QStringLiteral("9")});
        QTest::newRow("set as text")
            << twelveMembers({{QStringLiteral("matchRecords"), QJsonArray {badSets}}}) << true
            << -1;
        QJsonObject badId = recordJson("A", "Y");
        badId.insert(QStringLiteral("id"), QStringLiteral("not-an-id"));
        QTest::newRow("bad identifier")
            << twelveMembers({{QStringLiteral("matchRecords"), QJsonArray {badId}}}) << true << -1;

        // The twelve members are held to a stricter rule than the later additions: if one is
        // missing, the whole file is refused instead of being filled in with a default.
        QJsonObject missing = QJsonDocument::fromJson(twelveMembers()).object();
        missing.remove(QStringLiteral("isSwapped"));
        QTest::newRow("a member missing")
            << QJsonDocument(missing).toJson(QJsonDocument::Compact) << false << -1;
        QTest::newRow("not JSON") << QByteArray("{\"appModeRawValue\":") << false << -1;
        QTest::newRow("empty") << QByteArray() << false << -1;
        // This is valid JSON, but its top level is an array and not an object, so parsing without
        // an error is not enough.
        QTest::newRow("an array") << QByteArray("[]") << false << -1;
    }

    void readsFilesWithAndWithoutRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(int, records);

        const std::optional<EncounterSnapshot> snapshot = EncounterSnapshot::fromJsonBytes(bytes);
        QCOMPARE(snapshot.has_value(), readable);
        // An unreadable file has nothing more to compare. has_value was already matched with the
        // row above, so this return cannot hide an unexpected failure to read.
        if (!snapshot)
            return;
        // value(0) gives an empty string when the list is too short, so a lost lineup shows up as
        // a failed comparison instead of an access outside the list.
        QCOMPARE(snapshot->state.leftPlayerNames.value(0), QStringLiteral("Ana"));
        QCOMPARE(snapshot->matchRecords.has_value(), records >= 0);
        if (snapshot->matchRecords)
            QCOMPARE(snapshot->matchRecords->size(), records);
    }

    // Covers the members that let a restart continue what was waiting: the ends for the next set,
    // the two end times and the seconds left of a warm-up that has ended.
    void keepsTheWaitsOfARestart()
    {
        EncounterSnapshot snapshot;
        snapshot.state.appModeRawValue = QStringLiteral("teamMatch");
        snapshot.sidesAtNextSetStart = EncounterSnapshot::PendingEnds {2, true};
        // End times are points in time in milliseconds, not durations; the two here lie 60,000 ms,
        // one minute, apart. They are far beyond the 32-bit range, so a reader that narrowed them
        // to int would fail the comparisons below.
        snapshot.setBreakEndsAt = 1'767'225'600'000;
        snapshot.warmUpEndsAt = 1'767'225'660'000;
        // Set together with a warm-up end time so that both members are exercised in one pass; the
        // snapshot stores each as given and does not let one cancel the other.
        snapshot.warmUpEndedSecondsLeft = 42;
        const QByteArray bytes = snapshot.toJsonBytes();
        QVERIFY(SavedEncounterState::fromJsonBytes(bytes).has_value());

        const std::optional<EncounterSnapshot> read = EncounterSnapshot::fromJsonBytes(bytes);
        QVERIFY(read);
        QCOMPARE(read->sidesAtNextSetStart, snapshot.sidesAtNextSetStart);
        QCOMPARE(read->setBreakEndsAt, snapshot.setBreakEndsAt);
        QCOMPARE(read->warmUpEndsAt, snapshot.warmUpEndsAt);
        QCOMPARE(read->warmUpEndedSecondsLeft, snapshot.warmUpEndedSecondsLeft);

        // Nothing waiting: nothing written, and an earlier release's file reads the same.
        const QByteArray plain = EncounterSnapshot {snapshot.state, {}, {}, {}, {}}.toJsonBytes();
        // Searching the raw bytes for part of a key also catches a member written as null, which
        // reading the file back would not reveal.
        QVERIFY(!plain.contains("EndsAt"));
        QVERIFY(!plain.contains("sidesAtNextSetStart"));
        QVERIFY(!plain.contains("warmUpEnded"));
        const std::optional<EncounterSnapshot> earlier
            = EncounterSnapshot::fromJsonBytes(twelveMembers());
        QVERIFY(earlier);
        QVERIFY(!earlier->sidesAtNextSetStart);
        QVERIFY(!earlier->setBreakEndsAt);
        QVERIFY(!earlier->warmUpEndsAt);
        QVERIFY(!earlier->warmUpEndedSecondsLeft);
    }

    // A damaged wait is dropped on its own; the lineups and the other waits still come back.
    void damagedWaitsAreDroppedAlone_data()
    {
        // `ends` and `setBreak` say whether each wait is still present after reading. False covers
        // both a damaged member and one the row never supplied.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("setBreak");

        const QJsonObject ends {{QStringLiteral("setCount"), 1}, {QStringLiteral("swapped"), true}};
        // The ends are an object that counts only as a whole: `swapped` without `setCount` drops
        // the group, while the break end of 5000 next to it stays.
        QTest::newRow("ends without setCount")
            << twelveMembers({{QStringLiteral("sidesAtNextSetStart"),
                               QJsonObject {{QStringLiteral("swapped"), true}}},
                              {QStringLiteral("setBreakEndsAt"), 5000}})
            << false << true;
        QTest::newRow("break end as text")
            << twelveMembers({{QStringLiteral("sidesAtNextSetStart"), ends},
                              {QStringLiteral("setBreakEndsAt"), QStringLiteral("soon")}})
            << true << false;
        // 5000.5 is dropped rather than rounded to 5000 or 5001: an end time has to be a whole
        // number.
        QTest::newRow("break end with a fraction")
            << twelveMembers({{QStringLiteral("setBreakEndsAt"), 5000.5}}) << false << false;
        QTest::newRow("null waits")
            << twelveMembers({{QStringLiteral("sidesAtNextSetStart"), QJsonValue::Null},
                              {QStringLiteral("setBreakEndsAt"), QJsonValue::Null}})
            << false << false;
    }

    void damagedWaitsAreDroppedAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ends);
        QFETCH(bool, setBreak);
        const std::optional<EncounterSnapshot> snapshot = EncounterSnapshot::fromJsonBytes(bytes);
        // The file has to stay readable in all the rows; the damage may show only in the optional
        // members checked below.
        QVERIFY(snapshot);
        QCOMPARE(snapshot->state.teamNameLeft, QStringLiteral("Norte"));
        QCOMPARE(snapshot->sidesAtNextSetStart.has_value(), ends);
        QCOMPARE(snapshot->setBreakEndsAt.has_value(), setBreak);
    }

    // The matches won as shown, the cards and timeouts of the match in play and a draw closed
    // at 3–3 read back as written; an earlier release still reads the file, and a file of an
    // earlier release reads without them.
    void keepsTheCountsTheCardsAndADraw()
    {
        EncounterSnapshot snapshot;
        snapshot.state.appModeRawValue = QStringLiteral("teamMatch");
        snapshot.matchesWon = EncounterSnapshot::MatchesWon {4, 0};
        // The values within each pair differ (2 and 1, true and false, false and true), so
        // exchanging left and right on writing or reading would make the comparison fail.
        snapshot.cardsAndTimeouts
            = EncounterSnapshot::CardsAndTimeouts {2, 1, true, false, false, true};
        snapshot.encounterEndedInDraw = true;
        const QByteArray bytes = snapshot.toJsonBytes();
        QVERIFY(SavedEncounterState::fromJsonBytes(bytes).has_value());
        const std::optional<EncounterSnapshot> read = EncounterSnapshot::fromJsonBytes(bytes);
        QVERIFY(read);
        QCOMPARE(read->matchesWon, snapshot.matchesWon);
        QCOMPARE(read->cardsAndTimeouts, snapshot.cardsAndTimeouts);
        QVERIFY(read->encounterEndedInDraw);

        // No draw: nothing written for it.
        snapshot.encounterEndedInDraw = false;
        QVERIFY(!snapshot.toJsonBytes().contains("encounterEndedInDraw"));

        // A file without the draw member reads as no draw, so leaving it out when there is none
        // loses nothing. The counts and cards are instead absent as a whole, which tells "not
        // recorded" from a count of zero.
        const std::optional<EncounterSnapshot> earlier
            = EncounterSnapshot::fromJsonBytes(twelveMembers());
        QVERIFY(earlier);
        QVERIFY(!earlier->matchesWon);
        QVERIFY(!earlier->cardsAndTimeouts);
        QVERIFY(!earlier->encounterEndedInDraw);
    }

    // A damaged count or card group is dropped on its own; the rest of the file still reads.
    void damagedCountsAndCardsAreDroppedAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<bool>("cards");

        const QJsonObject counts {{QStringLiteral("left"), 2}, {QStringLiteral("right"), 1}};
        const QJsonObject cards {
            {QStringLiteral("yellowCardsLeft"), 1},
            {QStringLiteral("yellowCardsRight"), 0},
            {QStringLiteral("redCardLeft"), false},
            {QStringLiteral("redCardRight"), false},
            {QStringLiteral("timeoutLeftActive"), true},
            {QStringLiteral("timeoutRightActive"), false},
        };
        // Each damaged variant differs from the intact group in one member, so the row shows that
        // this one member is enough to drop the whole group.
        QJsonObject cardWithoutTimeout = cards;
        cardWithoutTimeout.remove(QStringLiteral("timeoutRightActive"));
        // The number 1 is not taken as true; a flag has to be a JSON boolean.
        QJsonObject redAsNumber = cards;
        redAsNumber.insert(QStringLiteral("redCardLeft"), 1);

        QTest::newRow("both") << twelveMembers(
            {{QStringLiteral("matchesWon"), counts}, {QStringLiteral("cardsAndTimeouts"), cards}})
                              << true << true;
        QTest::newRow("a count as text")
            << twelveMembers({{QStringLiteral("matchesWon"),
                               QJsonObject {{QStringLiteral("left"), QStringLiteral("2")},
                                            {QStringLiteral("right"), 1}}},
                              {QStringLiteral("cardsAndTimeouts"), cards}})
            << false << true;
        // A missing count is not read as 0: with only `left` given, both counts go. The cards are
        // false here because the row does not supply them.
        QTest::newRow("a count missing") << twelveMembers(
            {{QStringLiteral("matchesWon"), QJsonObject {{QStringLiteral("left"), 2}}}})
                                         << false << false;
        QTest::newRow("a timeout flag missing")
            << twelveMembers({{QStringLiteral("matchesWon"), counts},
                              {QStringLiteral("cardsAndTimeouts"), cardWithoutTimeout}})
            << true << false;
        QTest::newRow("a red card as a number")
            << twelveMembers({{QStringLiteral("cardsAndTimeouts"), redAsNumber}}) << false << false;
        QTest::newRow("null") << twelveMembers(
            {{QStringLiteral("matchesWon"), QJsonValue::Null},
             {QStringLiteral("cardsAndTimeouts"), QJsonValue::Null}})
                              << false << false;
    }

    // Presence is all that is compared here; the values of an intact group are covered by the
    // round trip in keepsTheCountsTheCardsAndADraw.
    void damagedCountsAndCardsAreDroppedAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, counts);
        QFETCH(bool, cards);
        const std::optional<EncounterSnapshot> snapshot = EncounterSnapshot::fromJsonBytes(bytes);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->state.teamNameLeft, QStringLiteral("Norte"));
        QCOMPARE(snapshot->matchesWon.has_value(), counts);
        QCOMPARE(snapshot->cardsAndTimeouts.has_value(), cards);
    }

    void theLettersAndTheDecisionReadBack_data()
    {
        // "none" stands for a member that is absent once read.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("winner");
        // Takes QJsonValue rather than QString so that rows can also pass null or a number for
        // either member.
        const auto with = [](const QJsonValue &letters, const QJsonValue &winner) {
            return twelveMembers({{QStringLiteral("leftLettersSet"), letters},
                                  {QStringLiteral("encounterWinner"), winner}});
        };
        const QString none = QStringLiteral("none");
        QTest::newRow("earlier release") << twelveMembers() << none << none;
        QTest::newRow("ABC, not decided")
            << with(QStringLiteral("ABC"), QString()) << QStringLiteral("ABC") << QString();
        QTest::newRow("XYZ, won by xyz") << with(QStringLiteral("XYZ"), QStringLiteral("xyz"))
                                         << QStringLiteral("XYZ") << QStringLiteral("xyz");
        // "xyz" is accepted as a winner in the row above but not as a set of letters, which must
        // match in upper case. The winner is likewise one of the fixed side names and not a team's
        // own name, so "Norte" is dropped.
        QTest::newRow("letters in lower case, a team's name as the winner")
            << with(QStringLiteral("xyz"), QStringLiteral("Norte")) << none << none;
        QTest::newRow("null") << with(QJsonValue::Null, QJsonValue::Null) << none << none;
        QTest::newRow("numbers") << with(1, 0) << none << none;
    }

    // A damaged member is dropped alone: the rest of the snapshot still reads.
    void theLettersAndTheDecisionReadBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, letters);
        QFETCH(QString, winner);
        // Turns an absent member into the text "none", so that absent and present members fit the
        // same QString column. This works as long as no row stores "none" itself.
        const auto read = [](const std::optional<QString> &member) {
            return member.value_or(QStringLiteral("none"));
        };
        const std::optional<EncounterSnapshot> snapshot = EncounterSnapshot::fromJsonBytes(bytes);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->state.teamNameLeft, QStringLiteral("Norte"));
        QCOMPARE(read(snapshot->leftLettersSet), letters);
        QCOMPARE(read(snapshot->encounterWinner), winner);
        // Writes what was read and reads it once more: a member that was dropped must stay
        // dropped, and one that was kept must come back unchanged.
        const std::optional<EncounterSnapshot> again
            = EncounterSnapshot::fromJsonBytes(snapshot->toJsonBytes());
        QVERIFY(again);
        QCOMPARE(read(again->leftLettersSet), letters);
        QCOMPARE(read(again->encounterWinner), winner);
    }

    // One stored number goes through two rules: `count` is the result for matches won,
    // `yellowCards` the result for a card count with a limit of 2.
    void storedCountsAndCardsAreBroughtInRange_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("yellowCards");

        QTest::newRow("in range") << qint64(1) << qint64(1) << qint64(1);
        QTest::newRow("two") << qint64(2) << qint64(2) << qint64(2);
        QTest::newRow("negative") << qint64(-4) << qint64(0) << qint64(0);
        // The rules part here: 9 matches won stay 9, while 9 yellow cards come down to the limit
        // of 2. Negative input becomes 0 under both.
        QTest::newRow("large") << qint64(9) << qint64(9) << qint64(2);
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << qint64(0) << qint64(0);
    }

    void storedCountsAndCardsAreBroughtInRange()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, count);
        QFETCH(qint64, yellowCards);
        QCOMPARE(EncounterSnapshotRules::normalizedMatchesWon(stored), count);
        EncounterSnapshot::CardsAndTimeouts cards;
        cards.yellowCardsLeft = stored;
        // These two are already in range and must pass through unchanged, which shows that
        // correcting the left count does not touch the rest of the group.
        cards.yellowCardsRight = 1;
        cards.redCardRight = true;
        const EncounterSnapshot::CardsAndTimeouts normalized
            = EncounterSnapshotRules::normalizedCards(cards, 2);
        QCOMPARE(normalized.yellowCardsLeft, yellowCards);
        QCOMPARE(normalized.yellowCardsRight, 1);
        QVERIFY(normalized.redCardRight);
    }

    // Times are in milliseconds and the result in whole seconds, rounded up and held between 0 and
    // the length of the wait, 60 in this test.
    void secondsLeftOfAWait_data()
    {
        QTest::addColumn<qint64>("endsAt");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("left");

        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("whole break left") << qint64(160'000) << qint64(100'000) << qint64(60);
        // 160,000 − 120,300 leaves 39,700 ms, or 39.7 s, which counts as 40. Rounding up also
        // keeps the last millisecond at 1, so 0 appears only once the end is reached.
        QTest::newRow("part of a second counts")
            << qint64(160'000) << qint64(120'300) << qint64(40);
        QTest::newRow("last millisecond") << qint64(160'000) << qint64(159'999) << qint64(1);
        QTest::newRow("ends now") << qint64(160'000) << qint64(160'000) << qint64(0);
        QTest::newRow("ended long ago") << qint64(160'000) << qint64(9'000'000) << qint64(0);
        // With the clock back at 10,000 the difference is 150 s, longer than the wait can be, so
        // the result is held at 60.
        QTest::newRow("clock set back") << qint64(160'000) << qint64(10'000) << qint64(60);
        QTest::newRow("end at the integer limit") << max << qint64(10'000) << qint64(60);
        // Subtracting `now` from the lowest integer would overflow a qint64, which is undefined in
        // C++, so this row requires the rule to cope with it and still give 0.
        QTest::newRow("end at the lowest integer") << min << qint64(10'000) << qint64(0);
    }

    void secondsLeftOfAWait()
    {
        QFETCH(qint64, endsAt);
        QFETCH(qint64, now);
        QFETCH(qint64, left);
        QCOMPARE(EncounterSnapshotRules::secondsLeft(endsAt, now, 60), left);
    }

    // A lineup has exactly three places: shorter lists are filled up with empty names, longer ones
    // lose the names after the third, and the order is kept.
    void lineupsOfAnyLength_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("lineup");

        QTest::newRow("none") << QStringList() << QStringList {QString(), QString(), QString()};
        QTest::newRow("one") << QStringList {"Ana"} << QStringList {"Ana", QString(), QString()};
        QTest::newRow("three") << QStringList {"A", "B", "C"} << QStringList {"A", "B", "C"};
        QTest::newRow("five") << QStringList {"A", "B", "C", "D", "E"}
                              << QStringList {"A", "B", "C"};
    }

    void lineupsOfAnyLength()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, lineup);
        QCOMPARE(EncounterSnapshotRules::normalizedLineup(stored), lineup);
    }

    // The index is held to the positions of a list of six, 0 to 5, so 6 comes back as 5 and −3 as
    // 0.
    void matchIndexesOfAnyValue_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("index");

        QTest::newRow("first") << qint64(0) << qint64(0);
        QTest::newRow("last") << qint64(5) << qint64(5);
        QTest::newRow("negative") << qint64(-3) << qint64(0);
        QTest::newRow("one past the end") << qint64(6) << qint64(5);
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << qint64(0);
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << qint64(5);
    }

    void matchIndexesOfAnyValue()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, index);
        QCOMPARE(EncounterSnapshotRules::normalizedMatchIndex(stored, 6), index);
        // An empty list has no last position to hold the index to; the answer is then 0 for each
        // stored value, not −1. A caller must still check that the list has entries before using
        // it.
        QCOMPARE(EncounterSnapshotRules::normalizedMatchIndex(stored, 0), 0);
    }

    // Records fit when they are the six of the initial order, optionally followed by one doubles
    // decider. Anything shorter, longer or rearranged is refused as a whole.
    void recordsMustFitTheOrder_data()
    {
        QTest::addColumn<QList<MatchRecord>>("records");
        QTest::addColumn<bool>("fits");

        const QList<MatchRecord> six = PanelFlow::initialMatchRecords();
        MatchRecord decider;
        decider.abcLetter = decider.xyzLetter = MatchRecord::doublesLetter;
        QList<MatchRecord> seven = six;
        seven.append(decider);
        // QList shares its data until one copy is changed, so the swap below affects this copy
        // only and `six` stays in order for the other rows.
        QList<MatchRecord> swapped = six;
        std::swap(swapped[0], swapped[1]);
        QList<MatchRecord> eighth = seven;
        eighth.append(decider);
        // Has the right length of seven, but its last record repeats the letters of the first
        // match, so the row fails on the kind of record and not on the count.
        QList<MatchRecord> notDoubles = six;
        notDoubles.append(six.first());

        QTest::newRow("the six") << six << true;
        QTest::newRow("with the decider") << seven << true;
        QTest::newRow("none") << QList<MatchRecord>() << false;
        QTest::newRow("five") << six.mid(0, 5) << false;
        QTest::newRow("out of order") << swapped << false;
        QTest::newRow("two deciders") << eighth << false;
        QTest::newRow("seventh not a decider") << notDoubles << false;
    }

    void recordsMustFitTheOrder()
    {
        QFETCH(QList<MatchRecord>, records);
        QFETCH(bool, fits);
        QCOMPARE(
            EncounterSnapshotRules::recordsFitSequence(records, PanelFlow::initialMatchSequence()),
            fits);
    }
};

// The Q_OBJECT class is declared in this source file and not in a header, so the code moc
// generates for it has to be included below, after the class definition.
VELMORA_TEST_MAIN(TestEncounterSnapshot)
#include "tst_encountersnapshot.moc"
