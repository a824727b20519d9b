/*
 * Feeds hand-built match records, counts, player directories and dates to MatchSheetData and
 * MatchRecord and compares what they derive: set and match totals, the running score, the winning
 * team, printed names, the home team and the date. Small builders in the unnamed namespace make
 * the input, and the table-driven tests take their rows from a slot with the same name plus _data.
 * The tests share no state: each builds its own records or sheet, or calls a static function.
 * Order matters inside the home team test, where one sheet is changed step by step between checks.
 */
#include "sheet/MatchSheetData.h"

#include "IsolatedHome.h"

#include <QtTest>

namespace {

using Sets = QList<int64_t>;
// A count of matches won (ABC, XYZ) given to a sheet, or none.
using Count = std::optional<std::pair<int, int>>;
using Held = MatchSheetData::HeldWinner;

// Fields that are not passed keep the values of a fresh MatchRecord, so a row built from two
// letters alone has no sets and no winner and stands for an undecided match.
MatchRecord record(const QString &abcLetter, const QString &xyzLetter, const Sets &abcSets = {},
                   const Sets &xyzSets = {}, std::optional<QString> winner = std::nullopt)
{
    MatchRecord result;
    result.abcLetter = abcLetter;
    result.xyzLetter = xyzLetter;
    result.abcSets = abcSets;
    result.xyzSets = xyzSets;
    result.winner = std::move(winner);
    return result;
}

// The sets read 3-0 for ABC whichever winner is given. won(xyz) therefore contradicts its own
// sets, and the totals that count it for XYZ show that match totals follow the winner field, not
// the sets.
MatchRecord won(const QString &winner)
{
    return record(QStringLiteral("A"), QStringLiteral("Y"), {11, 11, 11}, {5, 6, 7}, winner);
}

// Winners must be spelled exactly like this: in runningResult_data the upper-case "ABC" counts for
// neither team.
const QString abc = QStringLiteral("abc");
const QString xyz = QStringLiteral("xyz");

PlayerProfile profile(const QString &fullName, const QString &displayName, const QString &license)
{
    PlayerProfile player;
    player.fullName = fullName;
    player.displayName = displayName;
    player.license = license;
    return player;
}

} // namespace

// Qt Test runs each private slot as a test and calls its _data partner first, so a renamed slot
// needs its partner renamed too, or QFETCH finds no columns.
class TestMatchSheetData final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRecordsHaveTheirOwnIdentity()
    {
        const MatchRecord first;
        const MatchRecord second;
        QVERIFY(!first.id.isNull());
        QVERIFY(first.id != second.id);
        QVERIFY(!first.winner && !first.abcPlayerName && first.abcSets.isEmpty());
    }

    void setsPerMatch_data()
    {
        QTest::addColumn<Sets>("abcSets");
        QTest::addColumn<Sets>("xyzSets");
        QTest::addColumn<int>("abcWon");
        QTest::addColumn<int>("xyzWon");
        QTest::addColumn<QString>("setsText");
        // Each row needs at least five texts, because the test reads indexes 0 to 4; an empty
        // string stands for a set without a score.
        QTest::addColumn<QStringList>("setTexts");

        // ABC takes 11-9 and 11-5, XYZ takes 9-11, and 11-11 adds to neither side, which gives 2 -
        // 1. The tied set still prints its score.
        QTest::newRow("tied set counts for neither")
            << Sets {11, 9, 11, 11} << Sets {9, 11, 11, 5} << 2 << 1 << QStringLiteral("2 - 1")
            << QStringList {QStringLiteral("11 - 9"), QStringLiteral("9 - 11"),
                            QStringLiteral("11 - 11"), QStringLiteral("11 - 5"), QString()};
        // Without sets the total prints as empty text, not as "0 - 0".
        QTest::newRow("not played")
            << Sets {} << Sets {} << 0 << 0 << QString() << QStringList(5, QString());
        // The fifth ABC value has no XYZ partner, so it is neither counted nor printed. The four
        // complete pairs give 3 - 1, as ABC loses 11-13.
        QTest::newRow("lists of different lengths count the shorter")
            << Sets {11, 11, 11, 11, 11} << Sets {3, 4, 13, 5} << 3 << 1 << QStringLiteral("3 - 1")
            << QStringList {QStringLiteral("11 - 3"), QStringLiteral("11 - 4"),
                            QStringLiteral("11 - 13"), QStringLiteral("11 - 5"), QString()};
        QTest::newRow("XYZ sets only")
            << Sets {} << Sets {11, 11} << 0 << 0 << QString() << QStringList(5, QString());
        // ABC wins sets 1, 3, 5 and 7 and XYZ the other three. The total takes in all seven sets,
        // although the texts are compared for the first five only.
        QTest::newRow("seven sets")
            << Sets {11, 5, 11, 5, 11, 5, 12} << Sets {5, 11, 5, 11, 5, 11, 10} << 4 << 3
            << QStringLiteral("4 - 3")
            << QStringList {QStringLiteral("11 - 5"), QStringLiteral("5 - 11"),
                            QStringLiteral("11 - 5"), QStringLiteral("5 - 11"),
                            QStringLiteral("11 - 5")};
    }
    void setsPerMatch()
    {
        QFETCH(Sets, abcSets);
        QFETCH(Sets, xyzSets);
        QFETCH(int, abcWon);
        QFETCH(int, xyzWon);
        QFETCH(QString, setsText);
        QFETCH(QStringList, setTexts);

        const MatchRecord match
            = record(QStringLiteral("A"), QStringLiteral("Y"), abcSets, xyzSets);
        QCOMPARE(match.setsWon(), std::make_pair(abcWon, xyzWon));
        QCOMPARE(match.setsText(), setsText);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(match.setText(i), setTexts.at(i));
        QCOMPARE(match.setText(-1), QString());
        // Index 7 lies past the end even in the row with seven sets, whose last index is 6.
        QCOMPARE(match.setText(7), QString());
    }

    void runningResult_data()
    {
        QTest::addColumn<QList<MatchRecord>>("records");
        // One text per record: the length of this list drives the loop in the test, so a list that
        // is too short would leave records unchecked.
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<int>("abcMatches");
        QTest::addColumn<int>("xyzMatches");

        const QList<MatchRecord> alternating {won(abc), won(xyz), won(abc),
                                              won(xyz), won(abc), won(xyz)};
        QTest::newRow("six singles won alternately")
            << alternating << QStringList {QStringLiteral("1 - 0"), QStringLiteral("1 - 1"),
                                           QStringLiteral("2 - 1"), QStringLiteral("2 - 2"),
                                           QStringLiteral("3 - 2"), QStringLiteral("3 - 3")}
            << 3 << 3;
        // The six singles end at 3-3, so the doubles record alone moves the score to 3 - 4.
        QList<MatchRecord> withDoubles = alternating;
        withDoubles.append(record(MatchRecord::doublesLetter, MatchRecord::doublesLetter, {5, 5, 5},
                                  {11, 11, 11}, xyz));
        QTest::newRow("doubles decider won by XYZ")
            << withDoubles << QStringList {QStringLiteral("1 - 0"), QStringLiteral("1 - 1"),
                                           QStringLiteral("2 - 1"), QStringLiteral("2 - 2"),
                                           QStringLiteral("3 - 2"), QStringLiteral("3 - 3"),
                                           QStringLiteral("3 - 4")}
            << 3 << 4;
        // The undecided row prints nothing but does not reset the score: the third row continues
        // from 1 - 0 to 2 - 0.
        QTest::newRow("undecided row between decided ones")
            << QList<MatchRecord> {won(abc), record(QStringLiteral("B"), QStringLiteral("X")),
                                   won(abc)}
            << QStringList {QStringLiteral("1 - 0"), QString(), QStringLiteral("2 - 0")} << 2 << 0;
        QTest::newRow("sets without a winner print no total")
            << QList<MatchRecord> {record(QStringLiteral("A"), QStringLiteral("Y"), {11}, {3})}
            << QStringList {QString()} << 0 << 0;
        // A winner that is set but not recognised repeats the score so far, "1 - 0", whereas an
        // unset winner prints an empty text.
        QTest::newRow("unknown winner prints but counts for neither")
            << QList<MatchRecord> {won(abc), won(QStringLiteral("ABC")), won(xyz)}
            << QStringList {QStringLiteral("1 - 0"), QStringLiteral("1 - 0"),
                            QStringLiteral("1 - 1")}
            << 1 << 1;
        QTest::newRow("no records") << QList<MatchRecord> {} << QStringList {} << 0 << 0;
    }
    void runningResult()
    {
        QFETCH(QList<MatchRecord>, records);
        QFETCH(QStringList, running);
        QFETCH(int, abcMatches);
        QFETCH(int, xyzMatches);

        MatchSheetData data;
        data.records = records;
        for (qsizetype row = 0; row < running.size(); ++row)
            QCOMPARE(data.runningResult(row), running.at(row));
        QCOMPARE(data.runningResult(-1), QString());
        QCOMPARE(data.runningResult(records.size()), QString());
        QCOMPARE(data.matchesWon(), std::make_pair(abcMatches, xyzMatches));
    }

    void theWinnerNamed_data()
    {
        QTest::addColumn<QList<MatchRecord>>("records");
        QTest::addColumn<Count>("counted");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<Held>("held");
        // Three outcomes: true names ABC, false names XYZ, and an empty optional names no one.
        QTest::addColumn<std::optional<bool>>("abcNamed");

        // ABC wins matches 1, 3, 5 and 6, XYZ wins 2 and 4.
        const QList<MatchRecord> abcFourTwo {won(abc), won(xyz), won(abc),
                                             won(xyz), won(abc), won(abc)};
        const Held byCount = Held::ByCount;
        QTest::newRow("records 4-2")
            << abcFourTwo << Count() << false << byCount << std::optional(true);
        QTest::newRow("records 4-2, counted 2-4")
            << abcFourTwo << Count({2, 4}) << false << byCount << std::optional(false);
        QTest::newRow("records 4-2, counted 3-3")
            << abcFourTwo << Count({3, 3}) << false << byCount << std::optional<bool>();
        // The draw flag outranks the count: 3-2 alone would name ABC.
        QTest::newRow("records 4-2, counted 3-2, closed as a draw")
            << abcFourTwo << Count({3, 2}) << true << byCount << std::optional<bool>();
        QTest::newRow("records 4-2, closed as a draw")
            << abcFourTwo << Count() << true << byCount << std::optional<bool>();
        QTest::newRow("no records")
            << QList<MatchRecord> {} << Count() << false << byCount << std::optional<bool>();
        // A held winner settles what the equal count leaves open.
        QTest::newRow("counted 4-4, decided for ABC")
            << abcFourTwo << Count({4, 4}) << false << Held::Abc << std::optional(true);
        QTest::newRow("counted 4-4, decided for XYZ")
            << abcFourTwo << Count({4, 4}) << false << Held::Xyz << std::optional(false);
        // None differs from ByCount: the producer states that there is no winner yet, so the 3-2
        // lead must not name ABC.
        QTest::newRow("counted 3-2, not decided")
            << abcFourTwo << Count({3, 2}) << false << Held::None << std::optional<bool>();
        // The draw flag outranks a held winner as well.
        QTest::newRow("counted 3-3, held ABC, closed as a draw")
            << abcFourTwo << Count({3, 3}) << true << Held::Abc << std::optional<bool>();
    }

    // The team the sheet names the winner: the one its producer holds when it gives one (a
    // decision, or none for an open encounter), else the one with more matches won, by the count
    // when it is given; no one at equal counts or when the encounter was closed as a draw.
    void theWinnerNamed()
    {
        QFETCH(QList<MatchRecord>, records);
        QFETCH(Count, counted);
        QFETCH(bool, drawn);
        QFETCH(Held, held);
        QFETCH(std::optional<bool>, abcNamed);
        MatchSheetData data;
        data.records = records;
        data.countedMatches = counted;
        data.endedInDraw = drawn;
        data.heldWinner = held;
        QCOMPARE(data.winnerIsABC(), abcNamed);
    }

    void printedPlayer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("license");

        // The leading blank and tab and the trailing no-break space are dropped before the match.
        // A hit prints the profile's full name in upper case, even though the display name was the
        // one found.
        QTest::newRow("display name ignoring case, accents and blanks")
            << QStringLiteral(" \tjose ALVAREZ\u00A0") << QStringLiteral("JOSÉ MARÍA ÁLVAREZ RUIZ")
            << QStringLiteral("AR-100");
        QTest::newRow("full name")
            << QStringLiteral("jose maria alvarez ruiz")
            << QStringLiteral("JOSÉ MARÍA ÁLVAREZ RUIZ") << QStringLiteral("AR-100");
        // Here the accent is a separate combining character after the "e", while the directory is
        // written with the single character "é"; both must compare equal.
        QTest::newRow("decomposed accents")
            << QStringLiteral("Jose\u0301 Álvarez") << QStringLiteral("JOSÉ MARÍA ÁLVAREZ RUIZ")
            << QStringLiteral("AR-100");
        // "Lucía" is the display name of the second profile and the full name of the third. The
        // earlier profile wins, so the licence is empty and not "L-2".
        QTest::newRow("earlier display name wins over later full name")
            << QStringLiteral("Lucía") << QStringLiteral("LUCÍA PRIMERA") << QString();
        QTest::newRow("first of two equal profiles wins")
            << QStringLiteral("Marta Gil") << QStringLiteral("MARTA GIL SANZ")
            << QStringLiteral("M-1");
        QTest::newRow("not found keeps the trimmed name, accents upper-cased")
            << QStringLiteral("  ángel ñúñez  ") << QStringLiteral("ÁNGEL ÑÚÑEZ") << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral(" \t ") << QString() << QString();
        // The line break stays part of the name, so "Lucía" is not found and the text is printed
        // with the break kept.
        QTest::newRow("line breaks are not trimmed")
            << QStringLiteral("Lucía\n") << QStringLiteral("LUCÍA\n") << QString();
    }
    void printedPlayer()
    {
        QFETCH(QString, name);
        QFETCH(QString, printed);
        QFETCH(QString, license);

        MatchSheetData data;
        // The order of these profiles is part of the test: swapping the two "Lucía" or the two
        // "Marta Gil" entries would change the expected results.
        data.directory = {
            profile(QStringLiteral("José María Álvarez Ruiz"), QStringLiteral("José Álvarez"),
                    QStringLiteral("AR-100")),
            profile(QStringLiteral("Lucía Primera"), QStringLiteral("Lucía"), QString()),
            profile(QStringLiteral("Lucía"), QStringLiteral("Lu"), QStringLiteral("L-2")),
            profile(QStringLiteral("Marta Gil Sanz"), QStringLiteral("Marta Gil"),
                    QStringLiteral("M-1")),
            profile(QStringLiteral("Marta Gil Pardo"), QStringLiteral("Marta Gil"),
                    QStringLiteral("M-2")),
        };
        QCOMPARE(data.printedPlayer(name), std::make_pair(printed, license));
    }

    void playerName_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("name");

        // Letters choose a position in the lineup: A and X the first player, B and Y the second, C
        // and Z the third.
        const QStringList three {QStringLiteral("Uno"), QStringLiteral("Dos"),
                                 QStringLiteral("Tres")};
        const QStringList two {QStringLiteral("Uno"), QStringLiteral("Dos")};
        QTest::newRow("A") << QStringLiteral("A") << three << QStringLiteral("Uno");
        QTest::newRow("X") << QStringLiteral("X") << three << QStringLiteral("Uno");
        QTest::newRow("B") << QStringLiteral("B") << three << QStringLiteral("Dos");
        QTest::newRow("Y") << QStringLiteral("Y") << three << QStringLiteral("Dos");
        QTest::newRow("C") << QStringLiteral("C") << three << QStringLiteral("Tres");
        QTest::newRow("Z") << QStringLiteral("Z") << three << QStringLiteral("Tres");
        // A position past the end of the lineup gives an empty name, as do letters outside the
        // six, including the doubles letter and lower-case "a".
        QTest::newRow("C of a short lineup") << QStringLiteral("C") << two << QString();
        QTest::newRow("A of an empty lineup") << QStringLiteral("A") << QStringList() << QString();
        QTest::newRow("Dobles") << MatchRecord::doublesLetter << three << QString();
        QTest::newRow("D") << QStringLiteral("D") << three << QString();
        QTest::newRow("lower-case a") << QStringLiteral("a") << three << QString();
    }
    void playerName()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, players);
        QFETCH(QString, name);
        QCOMPARE(MatchSheetData::playerName(letter, players), name);
    }

    void homeTeamAndDate()
    {
        MatchSheetData data;
        data.date = QDateTime(QDate(2025, 3, 13), QTime(18, 30));
        // A new sheet takes ABC as the home team. The next steps change the default and the
        // explicit choice in turn, so each check depends on the assignments before it.
        QVERIFY(data.homeIsABC());
        data.defaultLocalIsABC = false;
        QVERIFY(!data.homeIsABC());
        data.info.localIsABC = true;
        QVERIFY(data.homeIsABC());
        // An explicit false must win over a default of true. Code that treated false like an unset
        // choice would fail here.
        data.info.localIsABC = false;
        data.defaultLocalIsABC = true;
        QVERIFY(!data.homeIsABC());

        // While info.date is unset the sheet prints its own date; once set, info.date replaces it.
        QCOMPARE(data.printedDate(), data.date);
        data.info.date = QDateTime(QDate(2025, 4, 1), QTime(10, 0));
        QCOMPARE(data.printedDate(), *data.info.date);
    }
};

// The class is declared in a .cpp file, so the meta-object code that Q_OBJECT needs is included at
// the end, after the full class definition.
VELMORA_TEST_MAIN(TestMatchSheetData)
#include "tst_matchsheetdata.moc"
