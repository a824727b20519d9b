/*
 * Drives a team encounter through its whole life against a simulated clock and checks what the
 * panel, the score engine, the match records and the files on disk say at each stage. A test
 * builds a Fixture, fills the lineups, then plays matches as warm-up, first server, sets,
 * confirmation and a 60 second set break. Nothing that depends on time happens until the test
 * advances the clock, so the order of advances and calls is part of what is checked. Restarts are
 * simulated by destroying one Fixture and building another on the same settings directory, leaving
 * the stored snapshot and session files as the link between the two. The main paths are a win by
 * four matches, a 3–3 tie settled by a doubles decider, and a 3–3 tie closed as a draw.
 */
#include "FlowFixture.h"
#include "JsonChecks.h"

#include "flow/EncounterSnapshot.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSignalSpy>

#include <limits>

using namespace flowtest;
using velmora::test::UnsyncedDisk;

namespace {

// These are the engine's sides, which stay fixed to a team for the whole encounter. When the
// display is swapped after a set, L still means the team entered on the left.
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// Builds the 64-bit list that a record's set scores are compared with. Going through a call also
// matters to the preprocessor: commas inside bare braces would split the arguments of QCOMPARE,
// while the parentheses of the call keep them together.
QList<int64_t> sets(std::initializer_list<int64_t> values)
{
    return QList<int64_t>(values);
}

// Reads the file again at every call, so a test sees what is on disk at that moment and not what
// the flow holds in memory. A file that cannot be opened gives nullopt, and so the result also
// tells whether an encounter is stored.
std::optional<EncounterSnapshot> storedSnapshot()
{
    QFile file(PanelFlow::savedEncounterFileURL());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return EncounterSnapshot::fromJsonBytes(file.readAll());
}

// A null QString becomes an empty JSON string, not a JSON null. The expected array therefore has
// its full length with "" in every box, for example ["","","","",""] for 5.
QJsonArray emptySlots(int count)
{
    QJsonArray boxes;
    for (int i = 0; i < count; ++i)
        boxes.append(QString());
    return boxes;
}

// Where the program stops around the 3–3 question.
enum class StoppedAt {
    // The sixth match just won, the question not yet open.
    BeforeTheQuestion,
    QuestionOpen,
    // "Jugar dobles" answered, the pair selector open.
    PairSelectorOpen,
    // The question open, and the operator gone to the home screen (the menu's command).
    QuestionOpenAtHome,
};

} // namespace

// Lets the enum pass through QTest::addColumn and QFETCH as a column type. The macro specializes a
// Qt template, so it has to stand at global scope, after the enum is complete and outside the
// namespace above.
Q_DECLARE_METATYPE(StoppedAt)

class TestPanelFlowEncounter final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. Files left by an
    // earlier run would otherwise be resumed as an encounter or counted among the saved sheets.
    // Within one test nothing is cleared, which is what the restart tests depend on.
    void init() { clearStoredFiles(); }

    // Plays all six singles, with the deciding fourth win falling on the last one, and checks that
    // the sheet and the final popup come then and not earlier.
    void sixMatchesEndingFourTwoSaveTheSheet()
    {
        // Declared before the fixture so that it is destroyed after it: the settings directory has
        // to outlive the program state that uses it. The other tests keep the same order.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::TeamMatch);
        QVERIFY(fx.m().isTeamEncounter());
        fx.fillEncounter();

        // The running score is 1–0, 1–1, 2–1, 2–2, 3–2 and 4–2. No side reaches four before the
        // sixth match, so the loop below goes through every pairing without the encounter ending
        // early.
        const QList<ScoreSide> winners {L, R, L, R, L, L};
        // (left player, right player) of each match: A–Y, B–X, C–Z, A–X, C–Y, B–Z.
        const QList<std::pair<QString, QString>> players {{"Ana", "Yoli"},   {"Bea", "Xenia"},
                                                          {"Carla", "Zoe"},  {"Ana", "Xenia"},
                                                          {"Carla", "Yoli"}, {"Bea", "Zoe"}};
        for (int i = 0; i < winners.size(); ++i) {
            // Each match needs its own warm-up and first server; playing a match does not start
            // the next one. The index checked after it counts from 0, so the first match has index
            // 0 and the sixth index 5.
            fx.warmUpAndStart();
            QCOMPARE(fx.f().currentMatchIndex(), int64_t(i));
            QCOMPARE(fx.match().leftPlayerName, players.at(i).first);
            QCOMPARE(fx.match().rightPlayerName, players.at(i).second);
            QVERIFY(!fx.f().isButtonEnabled());
            fx.playTeamMatch(winners.at(i));
            QVERIFY(!fx.f().isButtonEnabled());
            QVERIFY(!fx.f().showQuickMatchEndOptions());
            // The last match is left out because its result does end the encounter. For the others
            // a full second is four times the popup's delay, enough for a popup wrongly scheduled
            // after an undecided match to show itself.
            if (i < winners.size() - 1) {
                fx.advance(1s);
                QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
                QVERIFY(!fx.m().showDoublesDeciderPopup());
                QVERIFY(savedSheets().isEmpty());
            }
        }

        QCOMPARE(fx.m().matchesWonLeft(), int64_t(4));
        QCOMPARE(fx.m().matchesWonRight(), int64_t(2));
        // The expected name is built by the same function from the current date and the two club
        // names, so the comparison below checks both that exactly one sheet exists and that it
        // carries these clubs.
        const QString sheet = matchSheetFileName(
            QDateTime::currentDateTime(), QStringLiteral("Club Norte"), QStringLiteral("Club Sur"));
        QCOMPARE(savedSheets(), QStringList {sheet});
        // Finding the name in the folder does not prove that a document was written. A PDF begins
        // with "%PDF", so reading the first bytes tells a real sheet from an empty or foreign
        // file.
        QFile pdf(PDFExportManager::matchSheetFolder() + QLatin1Char('/') + sheet);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5).startsWith("%PDF"));

        // The popup comes a quarter of a second after the deciding match.
        QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
        // Stops one millisecond short and then takes the last step, which pins the delay from both
        // sides: nothing at 249 ms, the popup at 250 ms. A larger single step would also accept a
        // shorter delay.
        fx.advance(249ms);
        QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
        fx.advance(1ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());
        QCOMPARE(fx.f().encounterWinnerSide(), L);
        QCOMPARE(fx.f().encounterWinnerName(), QStringLiteral("Club Norte"));
        fx.f().acceptEncounterFinished();
        QVERIFY(!fx.f().showTeamEncounterFinishedAlert());

        const QList<MatchRecord> &records = fx.f().matchRecords();
        QCOMPARE(records.size(), 6);
        for (int i = 0; i < records.size(); ++i) {
            // Records are kept by lineup letters: the ABC team is the engine's left and the XYZ
            // team its right. The match at index 1, won by R, must read 5, 5, 5 for ABC and 11,
            // 11, 11 for XYZ, even though ends changed between its sets.
            const bool leftWon = winners.at(i) == L;
            QCOMPARE(records.at(i).winner,
                     leftWon ? MatchRecord::abcWinner : MatchRecord::xyzWinner);
            QCOMPARE(records.at(i).abcSets, leftWon ? sets({11, 11, 11}) : sets({5, 5, 5}));
            QCOMPARE(records.at(i).xyzSets, leftWon ? sets({5, 5, 5}) : sets({11, 11, 11}));
        }
        // With the encounter decided there is no seventh singles match to warm up for, so the
        // control has to stay closed.
        QVERIFY(!fx.f().canWarmUp());

        // The encounter is over: going home keeps it as it ended, holding nothing a start would
        // throw away.
        fx.f().setControlPanelShown(true);
        fx.f().onGoHomeCommand();
        QVERIFY(!fx.f().showControlPanel());
        QVERIFY(QFile::exists(PanelFlow::savedEncounterFileURL()));
        QVERIFY(!fx.f().hasMatchProgress());
    }

    // The snapshot follows the clubs' names; the names shown over the points are the engine's
    // and save nothing of the encounter.
    void onlyTeamNamesSaveTheSnapshot()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        fx.warmUpAndStart();
        const auto readSnapshot = [] {
            QFile file(PanelFlow::savedEncounterFileURL());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = readSnapshot();
        // The reader returns empty bytes when the file cannot be opened. Without this check, a
        // snapshot that was never written would make the comparison further down pass with two
        // empty arrays.
        QVERIFY(!before.isEmpty());

        // Comparing the raw bytes catches any change of content, including a field this test does
        // not know about, and not just a change in the names.
        fx.m().setNameLeft(QStringLiteral("Otra"));
        fx.m().setNameRight(QStringLiteral("Otro"));
        QCOMPARE(readSnapshot(), before);

        // No clock advance stands between the change and the read, so the snapshot has to be
        // written as part of setting the name and not by a later timer.
        fx.m().setTeamNameRight(QStringLiteral("Club Sur B"));
        QCOMPARE(storedSnapshot()->state.teamNameRight, QStringLiteral("Club Sur B"));
    }

    // Follows the tie from the question to the end: the question opens, the pairs are chosen, the
    // decider is played, and the seventh record, the sheet and the final popup appear with it.
    void threeAllLeadsToTheDoublesDecider()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        // Alternating winners leave both sides at three after six matches, one short of the four
        // that would end the encounter.
        for (const ScoreSide winner : {L, R, L, R, L, R}) {
            fx.warmUpAndStart();
            fx.playTeamMatch(winner);
        }
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(3));
        QCOMPARE(fx.m().matchesWonRight(), int64_t(3));
        // The question waits the same 250 ms as the final popup, so right after the sixth match it
        // must still be closed.
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        fx.advance(250ms);
        QVERIFY(fx.m().showDoublesDeciderPopup());
        // At 3–3 the encounter is undecided, so no sheet may exist yet. It is written once the
        // decider is won or the draw is accepted.
        QVERIFY(savedSheets().isEmpty());
        QCOMPARE(fx.f().doublesDeciderTitle(), QStringLiteral("Empate 3-3"));
        QCOMPARE(fx.f().doublesDeciderButtons().at(1).role, DialogButtonRole::Cancel);

        fx.f().playDoublesDecider();
        QVERIFY(fx.m().showDoublesPairSelector());
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        // A pair needs two names. With one on the left the call returns false and leaves the
        // selector open, so the operator can complete the choice without starting over.
        QVERIFY(!fx.f().confirmDoublesPairs({QStringLiteral("Ana")},
                                            {QStringLiteral("Xenia"), QStringLiteral("Zoe")}));
        QVERIFY(fx.m().showDoublesPairSelector());
        QVERIFY(fx.f().confirmDoublesPairs(
            {QStringLiteral("Ana María Pérez"), QStringLiteral("Bea Gómez")},
            {QStringLiteral("Xenia Ruiz"), QStringLiteral("Yoli Sanz")}));
        QVERIFY(!fx.m().showDoublesPairSelector());
        QVERIFY(fx.m().isDoublesMatch());
        QCOMPARE(fx.defaults.boolValue(QStringLiteral("isDoublesMatch")),
                 std::optional<bool>(true));
        // The scoreboard names are shortened to the last word of each player: "Ana María Pérez"
        // and "Bea Gómez" give "Pérez / Gómez". The full names are not lost, as the record checked
        // after the match still holds them.
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Pérez / Gómez"));
        QCOMPARE(fx.match().rightPlayerName, QStringLiteral("Ruiz / Sanz"));
        QVERIFY(fx.f().showFirstServicePopup());
        fx.f().chooseFirstServer(R);

        // The decider, won 3–1 by the right pair, with a set break after each set but the last.
        const QList<ScoreSide> setWinners {R, L, R, R};
        // Confirming a set starts its break, and the 60 seconds let it run out so that the next
        // set is in progress before winSet scores in it. The last set ends the match and has no
        // break to wait for.
        for (int set = 0; set < setWinners.size(); ++set) {
            fx.winSet(setWinners.at(set));
            fx.f().confirmSetFinished();
            if (set < setWinners.size() - 1)
                fx.advance(60s);
        }
        QCOMPARE(fx.match().winner, R);

        const QList<MatchRecord> &records = fx.f().matchRecords();
        QCOMPARE(records.size(), 7);
        // Counts the doubles records over the whole list. The decider must be added as a seventh
        // row, and a singles row turned into a doubles one would raise this count to 2.
        const auto deciders = std::count_if(records.begin(), records.end(),
                                            [](const auto &r) { return r.isDoubles(); });
        QCOMPARE(deciders, 1);
        const MatchRecord &decider = records.constLast();
        QCOMPARE(decider.xyzLetter, MatchRecord::doublesLetter);
        QCOMPARE(decider.winner, MatchRecord::xyzWinner);
        // The set scores are read across the two lists. Sets went R, L, R, R with 5 points to the
        // loser, which gives 5–11, 11–5, 5–11 and 5–11 from the ABC side.
        QCOMPARE(decider.abcSets, sets({5, 11, 5, 5}));
        QCOMPARE(decider.xyzSets, sets({11, 5, 11, 11}));
        QCOMPARE(decider.abcPlayerName, QStringLiteral("Ana María Pérez / Bea Gómez"));
        QCOMPARE(decider.xyzPlayerName, QStringLiteral("Xenia Ruiz / Yoli Sanz"));
        // The sixth singles record is untouched.
        QCOMPARE(records.at(5).winner, MatchRecord::xyzWinner);
        QCOMPARE(records.at(5).abcSets, sets({5, 5, 5}));

        QCOMPARE(savedSheets().size(), 1);
        fx.advance(250ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());
        QCOMPARE(fx.f().encounterWinnerName(), QStringLiteral("Club Sur"));
    }

    // Takes the other answer to the 3–3 question. The encounter ends without a decider, yet it
    // still has to finish the session, save a sheet and keep its snapshot.
    void threeAllClosedAsADraw()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        // Starts with R where the other tie test starts with L, so reaching the question does not
        // depend on which side levels the score in the sixth match.
        for (const ScoreSide winner : {R, L, R, L, R, L}) {
            fx.warmUpAndStart();
            fx.playTeamMatch(winner);
        }
        fx.advance(250ms);
        QVERIFY(fx.m().showDoublesDeciderPopup());
        fx.f().closeEncounterAsDraw();
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        QVERIFY(!fx.m().showDoublesPairSelector());
        QVERIFY(fx.engine().state().isSessionFinished);
        // The encounter's sheet is saved, naming no winner.
        QCOMPARE(savedSheets().size(), 1);
        QCOMPARE(fx.f().matchSheetData().winnerIsABC(), std::nullopt);
        // Waits well past the 250 ms of the final popup. That popup names a winner, so it must not
        // come up after a draw.
        fx.advance(1s);
        QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
        QVERIFY(storedSnapshot().has_value());
        // Kept as it ended, holding nothing a start would throw away.
        fx.f().goHome();
        QVERIFY(storedSnapshot().has_value());
        QVERIFY(storedSnapshot()->encounterEndedInDraw);
        QVERIFY(!fx.f().hasMatchProgress());
    }

    // The 3–3 question and the pair selector answer once, and only while they are open: a
    // stray "Cerrar encuentro así" after "Jugar dobles" does not close the encounter, and a
    // second pair confirmation changes nothing.
    void theDeciderQuestionIsAnsweredOnce()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        const UnsyncedDisk disk;
        for (const ScoreSide winner : {L, R, L, R, L, R}) {
            fx.warmUpAndStart();
            fx.playTeamMatch(winner);
        }
        const QStringList ana {QStringLiteral("Ana"), QStringLiteral("Bea")};
        const QStringList xenia {QStringLiteral("Xenia"), QStringLiteral("Yoli")};

        // Before the question opens nothing answers it.
        fx.f().playDoublesDecider();
        // The score is already 3–3 here, but the 250 ms have not passed. The answers must depend
        // on the question being open, not on the score alone.
        QVERIFY(!fx.m().showDoublesPairSelector());
        QVERIFY(!fx.f().confirmDoublesPairs(ana, xenia));
        QVERIFY(!fx.m().isDoublesMatch());

        // The first call opens the selector; the second and the draw come after the question has
        // closed. The selector still being open afterwards shows that neither of them had an
        // effect.
        fx.advance(250ms);
        fx.f().playDoublesDecider();
        fx.f().playDoublesDecider();
        fx.f().closeEncounterAsDraw();
        QVERIFY(fx.m().showDoublesPairSelector());
        QVERIFY(!fx.m().showDoublesDeciderPopup());

        QVERIFY(fx.f().confirmDoublesPairs(ana, xenia));
        const QString names = fx.match().leftPlayerName + u'|' + fx.match().rightPlayerName;
        // The pairs are given in reverse on purpose. Had the same pairs been sent again, an
        // accepted second confirmation would leave the names unchanged and go unnoticed.
        QVERIFY(!fx.f().confirmDoublesPairs(xenia, ana));
        QCOMPARE(fx.match().leftPlayerName + u'|' + fx.match().rightPlayerName, names);
        QVERIFY(fx.f().showFirstServicePopup());
        // Confirming the pairs adds no row by itself: the list still holds just the six singles.
        QCOMPARE(fx.f().matchRecords().size(), 6);
    }

    // The set-end answers of the panel act on a won set only: a second confirmation during the
    // set break neither restarts its minute nor hides its screen.
    void aSetEndIsAnsweredOnce()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        fx.warmUpAndStart();
        fx.winSet(L);
        fx.f().confirmSetFinished();
        fx.advance(20s);
        // Copies the session state during the break, so that the comparison below covers all the
        // fields it compares at once and not only the score.
        const ScoreSessionState waiting = fx.engine().state();

        fx.f().confirmSetFinished();
        fx.f().acknowledgeSetFinished();
        fx.f().cancelSetFinished();
        // Moves the clock by nothing, so the 40 seconds expected next are exactly the 60 of the
        // break less the 20 already spent. A restarted break would read 60.
        fx.advance(0ms);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(40));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Set);
        QCOMPARE(fx.engine().state(), waiting);
        // Uses up the rest of the first break. If a repeated answer had restarted the minute, 20
        // seconds would still be left here and the next set would not be in progress.
        fx.advance(40s);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QVERIFY(fx.f().isSwapped());
    }

    // Plays one match through three breaks, the first running out, the second cut short and the
    // third running out, and checks that ends change at the start of the next set, not when the
    // set is confirmed.
    void setBreaksChangeEndsWhenTheNextSetStarts()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        fx.warmUpAndStart();
        // Created after the match has started and before its first set is won, so the counts below
        // are changes of ends in this match only.
        QSignalSpy animations(&fx.f(), &PanelFlow::sideSwapAnimationRequested);

        // The second argument is the loser's points, so this set ends 11–7 and not with the usual
        // 5. That makes the two set boxes checked below easy to tell apart.
        fx.winSet(L, 7);
        QVERIFY(fx.f().showSetFinishedAlert());
        QVERIFY(!fx.f().pendingSetIsMatchFinish());
        QCOMPARE(fx.f().setFinishedAlertTitle(), QStringLiteral("Fin de set"));
        QCOMPARE(fx.f().setFinishedPopupButtons().at(0).title, QStringLiteral("Continuar"));
        fx.f().confirmSetFinished();
        QVERIFY(!fx.f().showSetFinishedAlert());
        QVERIFY(fx.engine().isWaitingForNextSet());
        QCOMPARE(fx.m().setsLeft().at(0), QStringLiteral("11"));
        QCOMPARE(fx.m().setsRight().at(0), QStringLiteral("7"));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Set);

        // During the break the sides stay; the change of ends waits for the next set.
        fx.advance(59s);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(1));
        QVERIFY(!fx.f().isSwapped());
        const auto column = fx.f().encounterControlSection();
        // Finds the control by its kind, since its position in the column is not what is being
        // tested. The end check after it must come before the iterator is used.
        const auto beginSet = std::find_if(column.begin(), column.end(), [](const auto &c) {
            return c.kind == MatchControl::Kind::BeginSet;
        });
        QVERIFY(beginSet != column.end());
        QVERIFY(beginSet->enabled);
        QVERIFY(beginSet->highlighted);
        QCOMPARE(beginSet->lines, QStringList {QStringLiteral("Empezar set  0:01")});
        fx.advance(1s);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(fx.f().isSwapped());
        QVERIFY(fx.m().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Swapped);
        QCOMPARE(animations.count(), 1);
        // The swap has to reach the snapshot at once, because a restart in the middle of this set
        // restores the sides from it.
        QVERIFY(storedSnapshot()->state.isSwapped);

        // The engine's sides never change: a point from the key shown on the left now goes to
        // the engine's right player.
        fx.f().handleCommandNotification(QStringLiteral("AddPointLeftShortcut"));
        QCOMPARE(fx.match().pointsRight, int64_t(1));

        // The second break is cut short from the panel's "Empezar set" after 30 seconds.
        fx.winSet(R, 3);
        fx.f().confirmSetFinished();
        fx.advance(30s);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(30));
        // The return value tells whether the control acted. Starting the set early does what the
        // end of the clock would do: it clears the remaining seconds and changes ends, here back
        // to the original sides.
        QVERIFY(fx.f().activateControl(MatchControl::Kind::BeginSet));
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(0));
        QVERIFY(!fx.f().isSwapped());
        QCOMPARE(animations.count(), 2);
        // Waits longer than the 30 seconds that were left. A break timer still running after the
        // early start would fire here, and with no break open the control must now refuse.
        fx.advance(60s);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(0));
        QVERIFY(!fx.f().activateControl(MatchControl::Kind::BeginSet));

        // The set that wins the match starts no break and changes no ends.
        fx.winSet(L);
        fx.f().confirmSetFinished();
        fx.advance(60s);
        // The sets so far went L, R, L, so this one is the left side's third. The popup must
        // therefore speak of the match and not of the set.
        fx.winSet(L);
        QVERIFY(fx.f().pendingSetIsMatchFinish());
        QCOMPARE(fx.f().setFinishedAlertTitle(), QStringLiteral("Fin de partido"));
        QCOMPARE(fx.f().setFinishedPopupButtons().at(0).title, QStringLiteral("Confirmar partido"));
        // Remembers the sides before the confirmation. Comparing against them after a further
        // minute proves that no change of ends was left waiting behind the match.
        const bool swappedBefore = fx.f().isSwapped();
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().winner, L);
        QCOMPARE(fx.m().setBreakSecondsRemaining(), int64_t(0));
        fx.advance(60s);
        QCOMPARE(fx.f().isSwapped(), swappedBefore);
    }

    // Goes through the single control that serves both steps: its first use starts the warm-up and
    // its second asks for the first server. Also covers the clock being held while the question is
    // open.
    void warmUpRunsTwoMinutesAndAsksForTheFirstServer()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();

        QVERIFY(fx.f().isWarmUpButtonHighlighted());
        QVERIFY(fx.f().activateControl(MatchControl::Kind::WarmUpOrStart));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QVERIFY(fx.m().overlayEnabled());
        QCOMPARE(fx.f().pendingMatchToInsert(),
                 std::optional<PanelFlow::LetterPair>({QStringLiteral("A"), QStringLiteral("Y")}));
        // Takes 30 of the 120 seconds, which leaves 90, shown on the control as "1:30".
        fx.advance(30s);
        QCOMPARE(fx.m().warmUpSecondsRemaining(), int64_t(90));
        const MatchControl warmUp = fx.f().encounterControlSection().constLast();
        QCOMPARE(warmUp.lines, QStringList {QStringLiteral("Comenzar partido")});
        QCOMPARE(warmUp.clockLine, QStringLiteral("1:30"));

        // "Comenzar partido" stops the clock and asks; "Cancelar" goes back to the warm-up.
        QVERIFY(fx.f().activateControl(MatchControl::Kind::WarmUpOrStart));
        QVERIFY(fx.f().showFirstServicePopup());
        QVERIFY(!fx.m().warmUpTimerRunning());
        // Ten seconds pass with the question open and must not count. After the cancellation the
        // clock goes on from 90, so the steps of 89 and 1 below reach zero exactly.
        fx.advance(10s);
        QCOMPARE(fx.m().warmUpSecondsRemaining(), int64_t(90));
        fx.f().cancelFirstService();
        QVERIFY(!fx.f().showFirstServicePopup());
        QVERIFY(fx.f().pendingMatchToInsert());
        QVERIFY(fx.m().warmUpTimerRunning());
        fx.advance(89s);
        QVERIFY(!fx.f().showFirstServicePopup());
        fx.advance(1s);
        QCOMPARE(fx.m().warmUpSecondsRemaining(), int64_t(0));
        QVERIFY(fx.f().showFirstServicePopup());
        // The warm-up screen stays up until the match starts.
        QCOMPARE(fx.f().encounterControlSection().constLast().clockLine, QString());

        // Choosing the server is what starts the match: it puts the set in progress, hides the
        // warm-up screen and clears the pending pairing, all in this one call.
        fx.f().setFirstService(L);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(!fx.f().pendingMatchToInsert());
        QVERIFY(!fx.f().canWarmUp());
    }

    // Stops in the middle of the third match, at one set to none and 4–2 in points with the ends
    // changed, and then plays the resumed encounter to a 4–1 win.
    void resumedAfterARestart()
    {
        QTemporaryDir settings;
        {
            // The inner scope stands for one run of the program. Its end destroys the fixture, so
            // what the second fixture knows can come only from the stored files and the settings
            // directory.
            Fixture fx(settings.path());
            fx.f().handleMainAppear();
            fx.fillEncounter();
            fx.warmUpAndStart();
            fx.playTeamMatch(L);
            fx.warmUpAndStart();
            fx.playTeamMatch(R);
            fx.warmUpAndStart();
            fx.winSet(L);
            fx.f().confirmSetFinished();
            fx.advance(60s);
            QVERIFY(fx.f().isSwapped());
            // The ends are swapped at this point, but the points are given by engine side: the
            // left player has 4 after the restart, not the right one.
            fx.points(L, 4);
            fx.points(R, 2);
            // Going home between matches keeps the encounter.
            fx.f().goHome();
        }
        QVERIFY(QFile::exists(PanelFlow::savedEncounterFileURL()));
        QVERIFY(QFile::exists(DataFolder::sessionFileURL()));

        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::TeamMatch);
        // The expected list is wrapped in parentheses because the commas in its braces would
        // otherwise be read as further macro arguments.
        QCOMPARE(
            fx.f().leftPlayerNames(),
            (QStringList {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")}));
        QCOMPARE(fx.m().teamNameRight(), QStringLiteral("Club Sur"));
        // The index counts from 0, so 2 is the third match, C against Z. That is why the names
        // shown must be Carla and Zoe.
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(2));
        QVERIFY(fx.f().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Swapped);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(1));
        QCOMPARE(fx.m().matchesWonRight(), int64_t(1));
        QCOMPARE(fx.f().matchRecords().at(0).winner, MatchRecord::abcWinner);
        QCOMPARE(fx.f().matchRecords().at(1).winner, MatchRecord::xyzWinner);
        QCOMPARE(fx.match().pointsLeft, int64_t(4));
        QCOMPARE(fx.match().pointsRight, int64_t(2));
        QCOMPARE(fx.match().setHistory.size(), 1);
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Carla"));
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Zoe"));

        // Resumed from the home screen: the encounter still ends by itself.
        fx.f().resumeSavedSession();
        fx.f().setAppMode(PanelFlow::AppMode::Resume);
        QVERIFY(fx.m().isTeamEncounter());
        // Adds 7 to the 4 points restored from disk, which closes the set at 11–2. The set is only
        // won if the resumed score is really the one being continued.
        fx.points(L, 7);
        fx.f().confirmSetFinished();
        fx.advance(60s);
        fx.winSet(L);
        fx.f().confirmSetFinished();
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(2));
        QCOMPARE(fx.f().matchRecords().at(2).abcSets, sets({11, 11, 11}));
        // The third match made it 2–1. This one gives 3–1, still without a sheet, and the next
        // gives 4–1, which ends the encounter with the sixth match unplayed.
        fx.warmUpAndStart();
        fx.playTeamMatch(L);
        QVERIFY(savedSheets().isEmpty());
        fx.warmUpAndStart();
        fx.playTeamMatch(L);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(4));
        QCOMPARE(savedSheets().size(), 1);
        fx.advance(250ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());
        fx.f().goHome();
        QVERIFY(QFile::exists(PanelFlow::savedEncounterFileURL()));
        QVERIFY(!fx.f().hasMatchProgress());
    }

    // The decider's win counts as a match won: the team row, the projector and the overlay read
    // 4–3 for its winner, whichever way its last set was confirmed, and only once. "Resetear
    // sets" takes it back, and the replayed decider counts once.
    void theDecidersWinIsCounted_data()
    {
        QTest::addColumn<ScoreSide>("winner");
        QTest::addColumn<bool>("fromAPhone");

        // The flag chooses how the sets of the decider are accepted, on the panel or from a phone.
        // Both ways have to count the win exactly once.
        QTest::newRow("left pair, confirmed on the panel") << L << false;
        QTest::newRow("right pair, confirmed on the panel") << R << false;
        QTest::newRow("right pair, acknowledged from a phone") << R << true;
    }

    void theDecidersWinIsCounted()
    {
        QFETCH(ScoreSide, winner);
        QFETCH(bool, fromAPhone);
        const ScoreSide loser = otherSide(winner);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reachThreeAll(fx);
        fx.advance(250ms);
        startDecider(fx);
        // The sides are written relative to the winner, so one sequence serves every row: a 3–1
        // win with the loser taking the second set.
        playDecider(fx, {winner, loser, winner, winner}, fromAPhone);
        QCOMPARE(fx.match().winner, winner);
        fx.advance(250ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());

        const qint64 left = winner == L ? 4 : 3;
        const qint64 right = winner == L ? 3 : 4;
        QCOMPARE(fx.m().matchesWonLeft(), left);
        QCOMPARE(fx.m().matchesWonRight(), right);
        QVERIFY(hasMembers(
            parsedObject(fx.f().overlayStateJSON()),
            {{QStringLiteral("matchLeft"), left}, {QStringLiteral("matchRight"), right}}));
        QCOMPARE(fx.f().encounterWinnerSide(), winner);
        // The decider keeps its own "Dobles" row after the six singles rows.
        QCOMPARE(fx.f().matchRecords().size(), 7);
        const MatchRecord &decider = fx.f().matchRecords().constLast();
        QVERIFY(decider.isDoubles());
        QCOMPARE(decider.winner, winner == L ? MatchRecord::abcWinner : MatchRecord::xyzWinner);

        // Resetting takes two steps, the question and its confirmation. It must take back the
        // decider's win and leave the six singles alone, so the score returns to 3–3.
        fx.f().askResetSets();
        fx.f().confirmResetSets();
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        // The replay is won by the other side on purpose. A win left over from the first decider
        // would show as 4–4, whereas the right result is the first score reversed.
        playDecider(fx, {loser, loser, loser}, fromAPhone);
        QCOMPARE(fx.match().winner, loser);
        QCOMPARE(fx.m().matchesWonLeft(), winner == L ? 3 : 4);
        QCOMPARE(fx.m().matchesWonRight(), winner == L ? 4 : 3);
        // The replayed decider takes the place of the earlier one; the list must not grow to 8.
        QCOMPARE(fx.f().matchRecords().size(), 7);
    }

    // Between the confirmed pairs and the first server the decider is a match of its own: 0–0,
    // no set and no winner on the model, the overlay, the phones and the stored session. The
    // sixth match's result stays in its record.
    void theDeciderStartsFromNothing()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reachThreeAll(fx);
        fx.advance(250ms);
        fx.f().playDoublesDecider();
        QVERIFY(fx.f().confirmDoublesPairs(leftPair, rightPair));
        QVERIFY(fx.f().showFirstServicePopup());

        // The engine's current match was the finished sixth one a moment ago. Any field not
        // cleared when the pairs are confirmed would show its sets or its winner as the decider's.
        const ScoreSingleMatchState &match = fx.match();
        QCOMPARE(match.pointsLeft, 0);
        QCOMPARE(match.pointsRight, 0);
        QCOMPARE(match.setsLeft, 0);
        QCOMPARE(match.setsRight, 0);
        QVERIFY(match.setHistory.isEmpty());
        QCOMPARE(match.winner, std::nullopt);
        QCOMPARE(match.state, ScoreMatchState::NotStarted);
        QCOMPARE(match.leftPlayerName, fx.m().nameLeft());
        QCOMPARE(fx.m().setsLeft(), QStringList(7, QString()));
        QCOMPARE(fx.m().setsRight(), QStringList(7, QString()));
        // Holds what the overlay and the phones must both say. Each then gets its own additions,
        // because the overlay sends seven set boxes and the phones five.
        const QJsonObject nothingPlayed {
            {QStringLiteral("scoreLeft"), 0},         {QStringLiteral("scoreRight"), 0},
            {QStringLiteral("setsLeft"), 0},          {QStringLiteral("setsRight"), 0},
            {QStringLiteral("matchFinished"), false}, {QStringLiteral("matchWinner"), QString()},
        };
        QJsonObject overlay = nothingPlayed;
        overlay.insert(QStringLiteral("setHistory"), QJsonArray());
        overlay.insert(QStringLiteral("setsArrayLeft"), emptySlots(7));
        overlay.insert(QStringLiteral("setsArrayRight"), emptySlots(7));
        QVERIFY(hasMembers(parsedObject(fx.f().overlayStateJSON()), overlay));
        QJsonObject phone = nothingPlayed;
        phone.insert(QStringLiteral("showMatchPopup"), false);
        phone.insert(QStringLiteral("setsArrayLeft"), emptySlots(5));
        phone.insert(QStringLiteral("setsArrayRight"), emptySlots(5));
        QVERIFY(hasMembers(parsedObject(fx.f().remoteStateJSON()), phone));
        // Read without advancing the clock, so the cleared match must be stored as soon as the
        // pairs are confirmed. A restart at this moment would otherwise bring back the sixth
        // match.
        QFile session(DataFolder::sessionFileURL());
        QVERIFY(session.open(QIODevice::ReadOnly));
        const std::optional<ScoreSessionState> stored
            = ScoreSessionState::fromJsonBytes(session.readAll());
        QVERIFY(stored);
        QCOMPARE(stored->currentMatch, match);
        QCOMPARE(fx.f().matchRecords().at(5).winner, MatchRecord::xyzWinner);
        QCOMPARE(fx.f().matchRecords().at(5).xyzSets, sets({11, 11, 11}));

        fx.f().chooseFirstServer(R);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        fx.points(L, 1);
        QCOMPARE(fx.match().pointsLeft, 1);
    }

    // The program stops around the 3–3 question and starts again: back on the panel, the
    // encounter standing at 3–3 after its sixth match asks the question again, the lineup
    // controls stay closed over the finished match, and the decider can be played to its end.
    void aRestartAtThreeAllAsksTheQuestionAgain_data()
    {
        QTest::addColumn<StoppedAt>("stoppedAt");
        QTest::addColumn<bool>("throughTheResumeCard");

        // An open question is tried through both ways back to the panel, since either has to ask
        // again. The other stopping points use the resume card only.
        QTest::newRow("question open, resumed") << StoppedAt::QuestionOpen << true;
        QTest::newRow("question open, panel opened") << StoppedAt::QuestionOpen << false;
        QTest::newRow("before the question opened") << StoppedAt::BeforeTheQuestion << true;
        QTest::newRow("pair selector open") << StoppedAt::PairSelectorOpen << true;
        QTest::newRow("question open, gone home") << StoppedAt::QuestionOpenAtHome << true;
    }

    void aRestartAtThreeAllAsksTheQuestionAgain()
    {
        QFETCH(StoppedAt, stoppedAt);
        QFETCH(bool, throughTheResumeCard);
        QTemporaryDir settings;
        // Declared outside the first run because it has to survive it: the second run starts its
        // clock from this time.
        std::chrono::milliseconds stoppedTime;
        {
            Fixture fx(settings.path());
            reachThreeAll(fx);
            // When stopping before the question, the clock is not advanced, so the popup is still
            // pending when the fixture is destroyed. The second run can then know of the tie only
            // from what was stored.
            if (stoppedAt != StoppedAt::BeforeTheQuestion) {
                fx.advance(250ms);
                QVERIFY(fx.m().showDoublesDeciderPopup());
            }
            if (stoppedAt == StoppedAt::PairSelectorOpen) {
                fx.f().playDoublesDecider();
                QVERIFY(fx.m().showDoublesPairSelector());
            }
            if (stoppedAt == StoppedAt::QuestionOpenAtHome) {
                fx.f().setControlPanelShown(true);
                fx.f().onGoHomeCommand();
                QVERIFY(!fx.f().showControlPanel());
                // Undecided, the encounter is kept.
                QVERIFY(storedSnapshot().has_value());
            }
            stoppedTime = fx.clock.now();
        }

        // Starts 30 seconds after the stop, so that time goes forward over the restart as it would
        // for a real program.
        Fixture fx(settings.path(), stoppedTime + 30s);
        fx.f().handleMainAppear();
        // Not over the home screen: the question comes with the encounter on the panel.
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        if (throughTheResumeCard)
            fx.f().resumeSavedSession();
        else
            fx.f().openControlPanel();
        QVERIFY(fx.f().showControlPanel());
        QVERIFY(fx.m().showDoublesDeciderPopup());
        // The selector does not come back, even in the row where it was open at the stop: the
        // pairs had not been confirmed, so the operator answers the question again.
        QVERIFY(!fx.m().showDoublesPairSelector());
        QCOMPARE(fx.f().currentMatchIndex(), 5);
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        lineupControlsClosed(fx);

        startDecider(fx);
        // Three straight sets for the right pair end the encounter 3–4. The new row and the single
        // sheet show that the decider after a restart behaves like one played without
        // interruption.
        playDecider(fx, {R, R, R}, false);
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 4);
        QCOMPARE(fx.f().matchRecords().size(), 7);
        QCOMPARE(fx.f().matchRecords().constLast().winner, MatchRecord::xyzWinner);
        QCOMPARE(savedSheets().size(), 1);
        fx.advance(250ms);
        QVERIFY(fx.f().showTeamEncounterFinishedAlert());
        QCOMPARE(fx.f().encounterWinnerName(), QStringLiteral("Club Sur"));
    }

    // The program stops after the pairs are confirmed and before the first server is chosen:
    // back on the panel the decider asks for its first server again, and is played as the
    // decider, not as the sixth singles match.
    void aRestartBeforeTheDecidersFirstServerAsksForIt()
    {
        QTemporaryDir settings;
        QString pairs;
        {
            Fixture fx(settings.path());
            reachThreeAll(fx);
            fx.advance(250ms);
            fx.f().playDoublesDecider();
            QVERIFY(fx.f().confirmDoublesPairs(leftPair, rightPair));
            QVERIFY(fx.f().showFirstServicePopup());
            // Both names are joined into one string, so a single comparison covers both sides and
            // would also notice pairs that came back exchanged.
            pairs = fx.match().leftPlayerName + u'|' + fx.match().rightPlayerName;
        }

        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // The home screen is showing here, and the first server is asked for only once the session
        // is resumed onto the panel.
        QVERIFY(!fx.f().showFirstServicePopup());
        fx.f().resumeSavedSession();
        QVERIFY(fx.m().isDoublesMatch());
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        QVERIFY(fx.f().showFirstServicePopup());
        QCOMPARE(fx.match().leftPlayerName + u'|' + fx.match().rightPlayerName, pairs);
        QCOMPARE(fx.m().nameLeft() + u'|' + fx.m().nameRight(), pairs);

        fx.f().chooseFirstServer(L);
        // Starting the match must not write the names of the sixth singles pairing over the pairs,
        // which is why they are compared again after the server is chosen.
        QCOMPARE(fx.match().leftPlayerName + u'|' + fx.match().rightPlayerName, pairs);
        playDecider(fx, {L, L, L}, false);
        QCOMPARE(fx.m().matchesWonLeft(), 4);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        QCOMPARE(fx.f().matchRecords().size(), 7);
        QCOMPARE(fx.f().matchRecords().at(5).winner, MatchRecord::xyzWinner);
        QCOMPARE(fx.f().matchRecords().constLast().abcPlayerName, QStringLiteral("Ana / Bea"));
    }

    // An encounter closed as a 3–3 draw stays closed: after a restart nothing asks again.
    void aDrawStaysADrawAfterARestart()
    {
        QTemporaryDir settings;
        {
            Fixture fx(settings.path());
            reachThreeAll(fx);
            fx.advance(250ms);
            fx.f().closeEncounterAsDraw();
            QVERIFY(!fx.m().showDoublesDeciderPopup());
        }
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().resumeSavedSession();
        // Waits four times the delay of the question, so a question scheduled by the resume would
        // have opened before the checks.
        fx.advance(1s);
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        QVERIFY(!fx.m().showDoublesPairSelector());
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        QVERIFY(!fx.f().isButtonEnabled());
        fx.f().goHome();
        QVERIFY(storedSnapshot().has_value());
        QVERIFY(storedSnapshot()->encounterEndedInDraw);
        QVERIFY(!fx.f().hasMatchProgress());
    }

    // Stops with the decider already under way, one set won and the second in progress. No
    // question is due any more, and the pairs, the singles score and the won set must all be
    // restored.
    void deciderResumedAfterARestart()
    {
        QTemporaryDir settings;
        {
            Fixture fx(settings.path());
            fx.f().handleMainAppear();
            fx.fillEncounter();
            for (const ScoreSide winner : {L, R, L, R, L, R}) {
                fx.warmUpAndStart();
                fx.playTeamMatch(winner);
            }
            fx.advance(250ms);
            fx.f().playDoublesDecider();
            fx.f().confirmDoublesPairs({QStringLiteral("Ana"), QStringLiteral("Bea")},
                                       {QStringLiteral("Xenia"), QStringLiteral("Yoli")});
            fx.f().chooseFirstServer(L);
            fx.winSet(L);
            fx.f().confirmSetFinished();
            fx.advance(60s);
        }
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QVERIFY(fx.m().isDoublesMatch());
        QCOMPARE(fx.m().doublesNameLeft2(), QStringLiteral("Bea"));
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(3));
        QCOMPARE(fx.m().matchesWonRight(), int64_t(3));
        // With the set restored from disk, this one and the next make three. The final record of
        // 11, 11, 11 therefore joins one set from before the restart with two from after it.
        fx.winSet(L);
        fx.f().confirmSetFinished();
        fx.advance(60s);
        fx.winSet(L);
        fx.f().confirmSetFinished();
        QCOMPARE(fx.match().winner, L);
        const QList<MatchRecord> &records = fx.f().matchRecords();
        QCOMPARE(records.size(), 7);
        // The sixth singles row must keep the score of its own match, though the decider was
        // played while the match index still pointed at it.
        QCOMPARE(records.at(5).abcSets, sets({5, 5, 5}));
        QCOMPARE(records.constLast().abcSets, sets({11, 11, 11}));
        QCOMPARE(records.constLast().abcPlayerName, QStringLiteral("Ana / Bea"));
        QCOMPARE(savedSheets().size(), 1);
    }

    // Covers lineups that are empty, too short and too long, together with indexes below and above
    // the valid range of 0 to 5.
    void badStoredSnapshotsAreBroughtInRange_data()
    {
        QTest::addColumn<QJsonArray>("left");
        QTest::addColumn<QJsonArray>("right");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("expectedIndex");

        const QJsonArray none;
        const QJsonArray one {QStringLiteral("Ana")};
        const QJsonArray five {QStringLiteral("Ana"), QStringLiteral("Bea"),
                               QStringLiteral("Carla"), QStringLiteral("Dora"),
                               QStringLiteral("Eva")};
        // Qt Test checks the type of every value against its column, so plain numbers are wrapped
        // in qint64 instead of being left as int. An index below the range becomes 0 and one above
        // it becomes 5, so -1 gives 0 and 6 gives 5.
        QTest::newRow("empty lineups, negative index") << none << none << qint64(-1) << qint64(0);
        QTest::newRow("short lineup, index past the end") << one << five << qint64(6) << qint64(5);
        QTest::newRow("long lineups, huge index")
            << five << five << std::numeric_limits<qint64>::max() << qint64(5);
        QTest::newRow("long lineups, smallest index")
            << five << one << std::numeric_limits<qint64>::min() << qint64(0);
    }

    void badStoredSnapshotsAreBroughtInRange()
    {
        QFETCH(QJsonArray, left);
        QFETCH(QJsonArray, right);
        QFETCH(qint64, index);
        QFETCH(qint64, expectedIndex);

        // Apart from the row's values this object is broken in two more ways: it claims a doubles
        // match with only one name given, and its only match record is a string. Loading must drop
        // the doubles match with its name and still supply six records.
        QJsonObject json {
            {QStringLiteral("appModeRawValue"), QStringLiteral("teamMatch")},
            {QStringLiteral("leftPlayerNames"), left},
            {QStringLiteral("rightPlayerNames"), right},
            {QStringLiteral("teamNameLeft"), QStringLiteral("Norte")},
            {QStringLiteral("teamNameRight"), QStringLiteral("Sur")},
            {QStringLiteral("currentMatchIndex"), 0},
            {QStringLiteral("isSwapped"), false},
            {QStringLiteral("isDoublesMatch"), true},
            {QStringLiteral("doublesNameLeft1"), QStringLiteral("x")},
            {QStringLiteral("doublesNameLeft2"), QString()},
            {QStringLiteral("doublesNameRight1"), QString()},
            {QStringLiteral("doublesNameRight2"), QString()},
            {QStringLiteral("matchRecords"), QJsonArray {QStringLiteral("damaged")}},
        };
        // Written by hand: a JSON number of the model classes would lose the largest integers.
        QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
        // The search text has no space after the colon, so it matches only the compact form
        // written above. The 0 in the object is there just to be replaced by the row's index.
        bytes.replace("\"currentMatchIndex\":0",
                      QByteArray("\"currentMatchIndex\":" + QByteArray::number(index)));
        {
            // QSaveFile puts the content in place only on commit, so the check on it proves that
            // the snapshot is really there. This happens before the fixture exists, which then
            // finds the file when it starts.
            QSaveFile file(PanelFlow::savedEncounterFileURL());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            QVERIFY(file.commit());
        }

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // Each lineup is brought to exactly three names. One stored name is followed by two
        // blanks, and of five only three remain, with the first name kept in its place.
        QCOMPARE(fx.f().leftPlayerNames().size(), 3);
        QCOMPARE(fx.f().rightPlayerNames().size(), 3);
        QCOMPARE(fx.f().leftPlayerNames().at(0),
                 left.isEmpty() ? QString() : QStringLiteral("Ana"));
        QCOMPARE(fx.f().currentMatchIndex(), expectedIndex);
        QCOMPARE(fx.m().teamNameLeft(), QStringLiteral("Norte"));
        QCOMPARE(fx.f().matchRecords().size(), 6);
        QVERIFY(!fx.m().isDoublesMatch());
        QCOMPARE(fx.m().doublesNameLeft1(), QString());

        // Every step of the encounter works with what was read.
        fx.f().insertLineupPlayers();
        fx.f().setShowMissingPlayersAlert(false);
        fx.f().startWarmUp();
        // From index 0, five steps reach the last match, so eight go past the end from any
        // starting row. The index must stop at 5 and not run beyond the six records.
        for (int i = 0; i < 8; ++i)
            fx.f().advanceEncounter(true);
        QCOMPARE(fx.f().currentMatchIndex(), int64_t(5));
        // Writing at the last index must land in the sixth record, which shows that the repaired
        // index and the rebuilt list fit together.
        fx.f().recordSinglesResult(L);
        QCOMPARE(fx.f().matchRecords().at(5).winner, MatchRecord::abcWinner);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here, after the class is complete.
VELMORA_TEST_MAIN(TestPanelFlowEncounter)
#include "tst_panelflowencounter.moc"
