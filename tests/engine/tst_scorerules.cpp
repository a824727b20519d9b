/*
 * Checks the scoring rules as plain functions, without an engine: who has won a set, who serves,
 * which alert a score deserves, and which corrections of a recorded set are allowed. Each rule has
 * a table of rows and a short test that fetches a row, calls the function and compares. An empty
 * optional stands for no winner, no alert or no error. Helpers fill match states directly, so a
 * row can isolate one condition without playing up to it.
 */
#include "engine/ScoreRules.h"

#include "IsolatedHome.h"

#include <QtTest>

// Qt Test stores row values through the meta-type system, so these types have to be declared for
// addColumn and QFETCH. The macro belongs at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<ScoreSide>)
Q_DECLARE_METATYPE(std::optional<ScorePointAlert>)
Q_DECLARE_METATYPE(std::optional<EncounterContext>)
Q_DECLARE_METATYPE(std::optional<ScoreSetEditError>)
Q_DECLARE_METATYPE(ScoreSingleMatchState)

namespace {

// Typed as optional because a row value must have exactly its column's type; a bare ScoreSide
// would not match. Several test bodies fetch integers named left and right, which hide these
// constants there.
const std::optional<ScoreSide> none;
const std::optional<ScoreSide> left = ScoreSide::Left;
const std::optional<ScoreSide> right = ScoreSide::Right;

// Sets the counters without playing, so the set history stays empty even at two sets to one. The
// default state suits rows about a running match.
ScoreSingleMatchState matchAt(int64_t pointsLeft, int64_t pointsRight, int64_t setsLeft,
                              int64_t setsRight,
                              ScoreMatchState state = ScoreMatchState::InProgress)
{
    ScoreSingleMatchState match;
    match.pointsLeft = pointsLeft;
    match.pointsRight = pointsRight;
    match.setsLeft = setsLeft;
    match.setsRight = setsRight;
    match.state = state;
    return match;
}

// Counts the sets from the history, so 11-5, 9-11, 11-7 gives 2-1. The winner is taken as given
// and not checked against those counts; passing none leaves the match in progress.
ScoreSingleMatchState withSets(std::initializer_list<ScoreSetScore> sets,
                               std::optional<ScoreSide> winner)
{
    ScoreSingleMatchState match;
    match.setHistory = sets;
    for (const ScoreSetScore &set : sets)
        ++(set.left > set.right ? match.setsLeft : match.setsRight);
    match.winner = winner;
    match.state = winner ? ScoreMatchState::Finished : ScoreMatchState::InProgress;
    return match;
}

} // namespace

class TestScoreRules final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setWinnerRule_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<std::optional<ScoreSide>>("expected");
        // A win takes the target or more and a lead of at least two. 11-10 has the points but not
        // the lead; 6-0 at 7 has the lead but not the points.
        QTest::newRow("11-9") << 11LL << 9LL << 11LL << left;
        QTest::newRow("11-10 needs two clear") << 11LL << 10LL << 11LL << none;
        QTest::newRow("9-11") << 9LL << 11LL << 11LL << right;
        QTest::newRow("20-18 past the target") << 20LL << 18LL << 11LL << left;
        QTest::newRow("15-13 no upper limit") << 15LL << 13LL << 11LL << left;
        QTest::newRow("14-13") << 14LL << 13LL << 11LL << none;
        QTest::newRow("6-0 at 7") << 6LL << 0LL << 7LL << none;
        QTest::newRow("7-5 at 7") << 7LL << 5LL << 7LL << left;
        QTest::newRow("0-0") << 0LL << 0LL << 11LL << none;
        QTest::newRow("21-19 at 21") << 21LL << 19LL << 21LL << left;
    }
    void setWinnerRule()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(qint64, target);
        QFETCH(std::optional<ScoreSide>, expected);
        QCOMPARE(setWinner(left, right, target), expected);
    }

    void serverRule_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<int>("starter");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<int>("expected");
        const int l = int(ScoreSide::Left);
        const int r = int(ScoreSide::Right);
        // Before deuce the serve changes every two points, so half the total, rounded down, counts
        // the changes: 10-9 is 19 points and nine changes, an odd number, so the other side
        // serves.
        QTest::newRow("0-0") << 0LL << 0LL << l << 11LL << l;
        QTest::newRow("1-0") << 1LL << 0LL << l << 11LL << l;
        QTest::newRow("2-0") << 2LL << 0LL << l << 11LL << r;
        QTest::newRow("2-1") << 2LL << 1LL << l << 11LL << r;
        QTest::newRow("4-0 back to the starter") << 4LL << 0LL << l << 11LL << l;
        QTest::newRow("10-9 nine turns") << 10LL << 9LL << l << 11LL << r;
        QTest::newRow("10-10 deuce") << 10LL << 10LL << l << 11LL << l;
        // From 10-10 the serve changes after every point. In twos, 21 points would mean ten
        // changes and the starter serving, so this row fails if the deuce rhythm is missing.
        QTest::newRow("11-10") << 11LL << 10LL << l << 11LL << r;
        QTest::newRow("11-11") << 11LL << 11LL << l << 11LL << l;
        QTest::newRow("right starts 0-0") << 0LL << 0LL << r << 11LL << r;
        QTest::newRow("right starts 2-0") << 2LL << 0LL << r << 11LL << l;
        QTest::newRow("20-20 at 21") << 20LL << 20LL << l << 21LL << l;
        QTest::newRow("21-20 at 21") << 21LL << 20LL << l << 21LL << r;
        QTest::newRow("21-21 at 21") << 21LL << 21LL << l << 21LL << l;
        QTest::newRow("6-6 at 7 deuce") << 6LL << 6LL << l << 7LL << l;
        QTest::newRow("7-6 at 7") << 7LL << 6LL << l << 7LL << r;
        QTest::newRow("6-5 at 7 not deuce") << 6LL << 5LL << l << 7LL << r;
        // With a target of 1, changes in twos would give the serve to the other side at 1-1; the
        // expected starter shows that the deuce rhythm already applies.
        QTest::newRow("target 1 threshold 1") << 1LL << 1LL << l << 1LL << l;
        QTest::newRow("target 2 threshold 1") << 2LL << 1LL << l << 2LL << r;
    }
    void serverRule()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(int, starter);
        QFETCH(qint64, target);
        QFETCH(int, expected);
        QCOMPARE(serverForScore(left, right, ScoreSide(starter), target), ScoreSide(expected));
    }

    void setPointRule_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<std::optional<ScoreSide>>("expected");
        // A side has set point when its next point would win the set: 10-9 becomes 11-9, and 11-10
        // becomes 12-10. From 10-10 the next point makes only 11-10. At 12-10 the set is over, so
        // there is nothing left to announce.
        QTest::newRow("10-8") << 10LL << 8LL << 11LL << left;
        QTest::newRow("10-9") << 10LL << 9LL << 11LL << left;
        QTest::newRow("11-10") << 11LL << 10LL << 11LL << left;
        QTest::newRow("10-10") << 10LL << 10LL << 11LL << none;
        QTest::newRow("12-10 already won") << 12LL << 10LL << 11LL << none;
        QTest::newRow("9-3") << 9LL << 3LL << 11LL << none;
        QTest::newRow("8-10 the leader on the right") << 8LL << 10LL << 11LL << right;
        QTest::newRow("6-4 at 7") << 6LL << 4LL << 7LL << left;
    }
    void setPointRule()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(qint64, target);
        QFETCH(std::optional<ScoreSide>, expected);
        QCOMPARE(setPointSide(left, right, target), expected);
    }

    void alerts_data()
    {
        QTest::addColumn<ScoreSingleMatchState>("match");
        QTest::addColumn<int>("format");
        QTest::addColumn<std::optional<EncounterContext>>("context");
        QTest::addColumn<std::optional<ScorePointAlert>>("expected");
        const int bo5 = int(ScoreMatchFormat::BestOf5);
        const int bo1 = int(ScoreMatchFormat::BestOf1);
        const std::optional<EncounterContext> noContext;
        const std::optional<ScorePointAlert> noAlert;
        auto alert = [](ScorePointAlertKind kind, ScoreSide side) {
            return std::optional<ScorePointAlert>(ScorePointAlert {kind, side});
        };
        using K = ScorePointAlertKind;
        using S = ScoreSide;

        // A best of five needs three sets. The same 10-8 is a match point once the leader has two
        // sets, but stays a set point with one, even when the opponent has two.
        QTest::newRow("set point")
            << matchAt(10, 8, 0, 0) << bo5 << noContext << alert(K::Set, S::Left);
        QTest::newRow("match point at 2-1")
            << matchAt(10, 8, 2, 1) << bo5 << noContext << alert(K::Match, S::Left);
        QTest::newRow("set point at 1-2")
            << matchAt(10, 8, 1, 2) << bo5 << noContext << alert(K::Set, S::Left);
        QTest::newRow("best of 1")
            << matchAt(10, 5, 0, 0) << bo1 << noContext << alert(K::Match, S::Left);
        QTest::newRow("right at match point")
            << matchAt(3, 10, 0, 2) << bo5 << noContext << alert(K::Match, S::Right);
        QTest::newRow("no set point") << matchAt(9, 3, 2, 2) << bo5 << noContext << noAlert;
        // This row and the next two hold a score that would be a match point in a running match,
        // so only the state can silence the alert.
        QTest::newRow("between sets")
            << matchAt(10, 8, 2, 1, ScoreMatchState::BetweenSets) << bo5 << noContext << noAlert;
        QTest::newRow("not started")
            << matchAt(10, 8, 2, 1, ScoreMatchState::NotStarted) << bo5 << noContext << noAlert;
        QTest::newRow("finished") << matchAt(10, 8, 2, 1, ScoreMatchState::Finished) << bo5
                                  << noContext << noAlert;
        // The state is still InProgress here, so the pending result alone has to suppress the
        // alert that 10-8 would raise.
        ScoreSingleMatchState pending = matchAt(10, 8, 0, 0);
        pending.pendingSetResult = ScorePendingSetResult {ScoreSide::Left, {11, 8}};
        QTest::newRow("pending set") << pending << bo5 << noContext << noAlert;

        // Matches won by left and right, the number of matches, and whether the decider is active.
        // Four wins are a majority of six, so at 3-2 a left win settles the encounter, while a
        // right win only makes 3-3.
        const std::optional<EncounterContext> threeTwo = EncounterContext {3, 2, 6, false};
        QTest::newRow("encounter point for three wins")
            << matchAt(10, 8, 2, 1) << bo5 << threeTwo << alert(K::Encounter, S::Left);
        QTest::newRow("two wins only match point")
            << matchAt(8, 10, 1, 2) << bo5 << threeTwo << alert(K::Match, S::Right);
        QTest::newRow("encounter context but only set point")
            << matchAt(10, 8, 0, 0) << bo5 << threeTwo << alert(K::Set, S::Left);
        const std::optional<EncounterContext> decided = EncounterContext {4, 1, 6, false};
        QTest::newRow("decided encounter left")
            << matchAt(10, 8, 2, 1) << bo5 << decided << alert(K::Match, S::Left);
        QTest::newRow("decided encounter right")
            << matchAt(8, 10, 1, 2) << bo5 << decided << alert(K::Match, S::Right);
        // Here a fourth win would settle the encounter, but the active decider keeps the alert at
        // match point.
        const std::optional<EncounterContext> decider = EncounterContext {3, 3, 6, true};
        QTest::newRow("doubles decider")
            << matchAt(10, 8, 2, 1) << bo5 << decider << alert(K::Match, S::Left);
    }
    void alerts()
    {
        QFETCH(ScoreSingleMatchState, match);
        QFETCH(int, format);
        QFETCH(std::optional<EncounterContext>, context);
        QFETCH(std::optional<ScorePointAlert>, expected);
        QCOMPARE(pointAlert(match, ScoreMatchFormat(format), 11, context), expected);
    }

    void encounterPoint_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qint64>("wonLeft");
        QTest::addColumn<qint64>("wonRight");
        QTest::addColumn<bool>("decider");
        QTest::addColumn<bool>("expected");
        const int l = int(ScoreSide::Left);
        const int r = int(ScoreSide::Right);
        // The question is whether this side's next win is the one that brings a majority of six,
        // the fourth. At 3-2 that holds for the left side only; at 4-1 the majority is already
        // there, so a fifth win decides nothing.
        QTest::newRow("3-2 left") << l << 3LL << 2LL << false << true;
        QTest::newRow("3-2 right") << r << 3LL << 2LL << false << false;
        QTest::newRow("3-3 right") << r << 3LL << 3LL << false << true;
        QTest::newRow("2-2") << l << 2LL << 2LL << false << false;
        QTest::newRow("4-1 decided") << l << 4LL << 1LL << false << false;
        QTest::newRow("decider active") << l << 3LL << 3LL << true << false;
    }
    void encounterPoint()
    {
        QFETCH(int, side);
        QFETCH(qint64, wonLeft);
        QFETCH(qint64, wonRight);
        QFETCH(bool, decider);
        QFETCH(bool, expected);
        QCOMPARE(isEncounterPoint(ScoreSide(side), wonLeft, wonRight, 6, decider), expected);
    }

    void setEdit_data()
    {
        QTest::addColumn<ScoreSingleMatchState>("match");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<int>("format");
        QTest::addColumn<std::optional<ScoreSetEditError>>("expected");
        using E = ScoreSetEditError;
        const std::optional<E> ok;
        auto err = [](E e) { return std::optional<E>(e); };
        const int bo3 = int(ScoreMatchFormat::BestOf3);
        const int bo5 = int(ScoreMatchFormat::BestOf5);
        const auto oneSet = withSets({{11, 5}}, std::nullopt);

        QTest::newRow("11-9") << oneSet << 0LL << 11LL << 9LL << bo5 << ok;
        QTest::newRow("9-11") << oneSet << 0LL << 9LL << 11LL << bo5 << ok;
        QTest::newRow("11-10") << oneSet << 0LL << 11LL << 10LL << bo5 << err(E::InvalidScore);
        // Beyond the target the lead must be exactly two, because play stops there: 12-10 is a
        // possible end, but 13-10 is not, as the set would already have ended at 12-10.
        QTest::newRow("12-10") << oneSet << 0LL << 12LL << 10LL << bo5 << ok;
        QTest::newRow("13-10") << oneSet << 0LL << 13LL << 10LL << bo5 << err(E::InvalidScore);
        QTest::newRow("10-8") << oneSet << 0LL << 10LL << 8LL << bo5 << err(E::InvalidScore);
        QTest::newRow("11-0") << oneSet << 0LL << 11LL << 0LL << bo5 << ok;
        QTest::newRow("-1-11") << oneSet << 0LL << -1LL << 11LL << bo5 << err(E::InvalidScore);
        QTest::newRow("tie") << oneSet << 0LL << 11LL << 11LL << bo5 << err(E::InvalidScore);
        QTest::newRow("index -1") << oneSet << -1LL << 11LL << 9LL << bo5
                                  << err(E::IndexOutOfRange);
        QTest::newRow("index past the end")
            << oneSet << 1LL << 11LL << 9LL << bo5 << err(E::IndexOutOfRange);
        auto pending = oneSet;
        pending.pendingSetResult = ScorePendingSetResult {ScoreSide::Left, {11, 3}};
        QTest::newRow("pending set")
            << pending << 0LL << 11LL << 9LL << bo5 << err(E::SetPendingConfirmation);
        // The index, the 1-1 score and the pending set are all wrong here; the expected error
        // fixes the order, with the index checked first.
        QTest::newRow("bad index wins over pending")
            << pending << 4LL << 1LL << 1LL << bo5 << err(E::IndexOutOfRange);

        const auto finished = withSets({{11, 5}, {9, 11}, {11, 7}}, ScoreSide::Left);
        QTest::newRow("flip the last set")
            << finished << 2LL << 7LL << 11LL << bo3 << err(E::ChangesMatchResult);
        QTest::newRow("keep the winner") << finished << 2LL << 11LL << 9LL << bo3 << ok;
        // The left side would have its two sets after the second one, so the recorded third could
        // not have been played. The winner stays the same, hence an error of its own.
        QTest::newRow("match would end earlier")
            << finished << 1LL << 11LL << 9LL << bo3 << err(E::MatchWouldEndEarlier);
        QTest::newRow("only set of unfinished best of 3")
            << oneSet << 0LL << 3LL << 11LL << bo3 << ok;
        const auto twoSets = withSets({{11, 5}, {5, 11}}, std::nullopt);
        // At 1-1 the edit would give the left side its second set and decide a match that is still
        // open. No recorded set becomes surplus, so the error is about the result and not the
        // length.
        QTest::newRow("unfinished match would be decided")
            << twoSets << 1LL << 11LL << 5LL << bo3 << err(E::ChangesMatchResult);
    }
    void setEdit()
    {
        QFETCH(ScoreSingleMatchState, match);
        QFETCH(qint64, index);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(int, format);
        QFETCH(std::optional<ScoreSetEditError>, expected);
        QCOMPARE(validateSetEdit(match, index, left, right, 11, ScoreMatchFormat(format)),
                 expected);
    }
};

VELMORA_TEST_MAIN(TestScoreRules)
#include "tst_scorerules.moc"
