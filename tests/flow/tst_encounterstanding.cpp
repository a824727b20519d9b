#include "flow/EncounterStanding.h"
#include "flow/PanelFlow.h"

#include "IsolatedHome.h"

#include <QtTest>

namespace {

// The six singles rows with the winners written one letter each ("a" ABC, "x" XYZ, "-" not
// played, "?" a winner of another text), and the decider's row when `decider` is not empty.
QList<MatchRecord> records(const QString &singles, const QString &decider = {})
{
    QList<MatchRecord> rows = PanelFlow::initialMatchRecords();
    for (qsizetype i = 0; i < singles.size() && i < rows.size(); ++i) {
        const QChar result = singles.at(i);
        if (result == u'a')
            rows[i].winner = MatchRecord::abcWinner;
        else if (result == u'x')
            rows[i].winner = MatchRecord::xyzWinner;
        else if (result == u'?')
            rows[i].winner = QStringLiteral("both");
    }
    if (!decider.isEmpty()) {
        MatchRecord doubles;
        doubles.abcLetter = MatchRecord::doublesLetter;
        doubles.xyzLetter = MatchRecord::doublesLetter;
        if (decider == u"a")
            doubles.winner = MatchRecord::abcWinner;
        else if (decider == u"x")
            doubles.winner = MatchRecord::xyzWinner;
        rows.append(doubles);
    }
    return rows;
}

} // namespace

class TestEncounterStanding final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Four singles wins of six decide, whenever they come; 3–3 after six asks the question
    // until the decider is won; a result of no known team counts for nobody.
    void standing_data()
    {
        QTest::addColumn<QList<MatchRecord>>("rows");
        QTest::addColumn<bool>("threeAll");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<bool>("allSinglesPlayed");

        QTest::newRow("nothing played") << records("------") << false << "" << false;
        QTest::newRow("3-1 after four") << records("aaxa--") << false << "" << false;
        QTest::newRow("4-0 after four") << records("aaaa--") << false << "abc" << false;
        QTest::newRow("1-4 after five") << records("xaxxx-") << false << "xyz" << false;
        QTest::newRow("4-2 after six") << records("axaxaa") << false << "abc" << true;
        QTest::newRow("3-3 after six") << records("axaxax") << true << "" << true;
        QTest::newRow("3-3, decider under way") << records("axaxax", "-") << true << "" << true;
        QTest::newRow("3-3, decider won by XYZ")
            << records("axaxax", "x") << false << "xyz" << true;
        QTest::newRow("3-2 and a result of no team") << records("axaxa?") << false << "" << false;
        QTest::newRow("a decider row before the sixth match")
            << records("axaxa-", "a") << false << "" << false;
    }

    void standing()
    {
        QFETCH(QList<MatchRecord>, rows);
        QFETCH(bool, threeAll);
        QFETCH(QString, winner);
        QFETCH(bool, allSinglesPlayed);
        const EncounterStanding standing = EncounterStanding::of(rows);
        QCOMPARE(standing.isThreeAll(), threeAll);
        QCOMPARE(standing.winner().value_or(QString()), winner);
        QCOMPARE(standing.isDecided(), !winner.isEmpty());
        QCOMPARE(standing.allSinglesPlayed(), allSinglesPlayed);
    }
};

VELMORA_TEST_MAIN(TestEncounterStanding)
#include "tst_encounterstanding.moc"
