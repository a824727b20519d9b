/*
 * Checks the functions that build JSON as text by hand, comparing their output character by
 * character with literals, so a change of spacing, member order or escaping fails here. The
 * data-driven tests take their inputs from a matching _data function, and fixed lineups turn a
 * record's letters into names. Several results are also read back with Qt's own parser, which
 * shows that the exact text is valid JSON as well. The tests share no state, so they can run in
 * any order.
 */
#include "flow/RemoteJson.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Needed so that a MatchRecord can be stored in a QVariant, which is how QTest carries a column's
// value to QFETCH.
Q_DECLARE_METATYPE(MatchRecord)

namespace {

// Leaves both player names unset, so matchRecordJSON has to find them in the lineups by letter.
// Tests of recorded names set them on the result afterwards.
MatchRecord record(const QString &abcLetter, const QString &xyzLetter, QList<int64_t> abcSets = {},
                   QList<int64_t> xyzSets = {}, std::optional<QString> winner = std::nullopt)
{
    MatchRecord result;
    result.abcLetter = abcLetter;
    result.xyzLetter = xyzLetter;
    result.abcSets = abcSets;
    result.xyzSets = xyzSets;
    result.winner = winner;
    return result;
}

// On a parse error the returned document is null, so its object() is empty and isObject() is
// false. The caller's check then fails, with the offending text already in the log.
QJsonDocument parsed(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << "in" << text;
    return document;
}

} // namespace

class TestRemoteJson final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memberLayout()
    {
        JsonMemberWriter out(64);
        out.integer("a", -3);
        out.boolean("b", true);
        out.text("c", QStringLiteral("x\"y"));
        // An invalid QColor makes the writer fall back on the given default text. The next call
        // has a valid colour, so its default "#000000" must not appear.
        out.color("d", QColor(), "#0D111A");
        out.color("e", QColor(0x1B, 0xA3, 0xC1), "#000000");
        // The text goes in as it stands, as one indented line that may hold several members. The
        // writer adds only the separator, so the caller answers for quoting and escaping.
        out.line(QStringLiteral("\"f\": 1, \"g\": 2"));
        out.raw("h", QStringLiteral("null"));
        QCOMPARE(out.finish(),
                 QByteArray("{\n  \"a\": -3,\n  \"b\": true,\n  \"c\": \"x\\\"y\",\n"
                            "  \"d\": \"#0D111A\",\n  \"e\": \"#1BA3C1\",\n"
                            "  \"f\": 1, \"g\": 2,\n  \"h\": null\n}"));
    }

    void stringArray_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList {} << "[]";
        QTest::newRow("set slots") << QStringList {"11", "9", ""} << "[\"11\",\"9\",\"\"]";
        QTest::newRow("any text is escaped")
            << QStringList {"a\"b", "c\\d", "e\nf"} << "[\"a\\\"b\",\"c\\\\d\",\"e\\nf\"]";
    }

    void stringArray()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        QCOMPARE(stringArrayJSON(texts), expected);
        // The array is wrapped in an object before parsing, and the values read back must equal
        // the unescaped input. This catches an expected literal that is itself wrong.
        const QJsonDocument document = parsed(QStringLiteral("{\"a\": %1}").arg(expected));
        QCOMPARE(document.object().value("a").toArray().toVariantList(), QVariant(texts).toList());
    }

    void setHistory()
    {
        QCOMPARE(setHistoryJSON({}), QStringLiteral("[]"));
        QCOMPARE(setHistoryJSON({{11, 7}, {9, 11}}), QStringLiteral("[[11,7],[9,11]]"));
    }

    void matchRecord_data()
    {
        QTest::addColumn<MatchRecord>("record");
        QTest::addColumn<bool>("abcOnLeft");
        QTest::addColumn<QString>("expected");

        // The pairs are 11-5, 0-0, 8-11 and 11-9. The 0-0 pair counts for nobody and leaves the
        // history, so three sets remain, two for ABC and one for XYZ.
        const MatchRecord played
            = record("A", "X", {11, 0, 8, 11}, {5, 0, 11, 9}, MatchRecord::abcWinner);
        QTest::newRow("ABC on the left, a 0-0 placeholder dropped")
            << played << true
            << "{\"left\": \"Ana\", \"right\": \"Xenia\", \"letterLeft\": \"A\", \"letterRight\": "
               "\"X\", "
               "\"setsLeft\": 2, \"setsRight\": 1, \"history\": [[11,5],[8,11],[11,9]], "
               "\"winner\": \"left\"}";
        QTest::newRow("ABC on the right: every pair turned round")
            << played << false
            << "{\"left\": \"Xenia\", \"right\": \"Ana\", \"letterLeft\": \"X\", \"letterRight\": "
               "\"A\", "
               "\"setsLeft\": 1, \"setsRight\": 2, \"history\": [[5,11],[11,8],[9,11]], "
               "\"winner\": \"right\"}";
        QTest::newRow("XYZ won, ABC on the left")
            << record("B", "Y", {3, 4, 5}, {11, 11, 11}, MatchRecord::xyzWinner) << true
            << "{\"left\": \"Bea\", \"right\": \"Yoli\", \"letterLeft\": \"B\", \"letterRight\": "
               "\"Y\", "
               "\"setsLeft\": 0, \"setsRight\": 3, \"history\": [[3,11],[4,11],[5,11]], "
               "\"winner\": \"right\"}";
        QTest::newRow("XYZ won, ABC on the right")
            << record("B", "Y", {3}, {11}, MatchRecord::xyzWinner) << false
            << "{\"left\": \"Yoli\", \"right\": \"Bea\", \"letterLeft\": \"Y\", \"letterRight\": "
               "\"B\", "
               "\"setsLeft\": 1, \"setsRight\": 0, \"history\": [[11,3]], \"winner\": \"left\"}";
        // Letters count from the start of their lineup: C is the third ABC name, Carla, and Y the
        // second XYZ name, Yoli. Without a winner the member is still written, as an empty string.
        QTest::newRow("not played yet")
            << record("C", "Y") << true
            << "{\"left\": \"Carla\", \"right\": \"Yoli\", \"letterLeft\": \"C\", \"letterRight\": "
               "\"Y\", "
               "\"setsLeft\": 0, \"setsRight\": 0, \"history\": [], \"winner\": \"\"}";
        // Z asks for a third XYZ name where the lineup holds two. The name comes out empty while
        // the letter is kept.
        QTest::newRow("lineup too short for the letter")
            << record("C", "Z") << true
            << "{\"left\": \"Carla\", \"right\": \"\", \"letterLeft\": \"C\", \"letterRight\": "
               "\"Z\", "
               "\"setsLeft\": 0, \"setsRight\": 0, \"history\": [], \"winner\": \"\"}";
        // Here the winner is neither of the two known values, so it is written as empty rather
        // than passed through.
        QTest::newRow("letter of no lineup")
            << record("Q", "X", {}, {}, QStringLiteral("draw")) << true
            << "{\"left\": \"\", \"right\": \"Xenia\", \"letterLeft\": \"Q\", \"letterRight\": "
               "\"X\", "
               "\"setsLeft\": 0, \"setsRight\": 0, \"history\": [], \"winner\": \"\"}";
        // Pairs are formed only as far as the shorter list goes: three sets against one give the
        // single pair 11-5, and the two unmatched 11s count for nobody.
        QTest::newRow("set lists of different lengths")
            << record("A", "X", {11, 11, 11}, {5}) << true
            << "{\"left\": \"Ana\", \"right\": \"Xenia\", \"letterLeft\": \"A\", \"letterRight\": "
               "\"X\", "
               "\"setsLeft\": 1, \"setsRight\": 0, \"history\": [[11,5]], \"winner\": \"\"}";

        MatchRecord named = record("A", "X");
        named.abcPlayerName = QStringLiteral("Sustituta");
        QTest::newRow("a recorded name beats the lineup")
            << named << true
            << "{\"left\": \"Sustituta\", \"right\": \"Xenia\", \"letterLeft\": \"A\", "
               "\"letterRight\": \"X\", \"setsLeft\": 0, \"setsRight\": 0, \"history\": [], "
               "\"winner\": \"\"}";

        // The doubles letter stands for no lineup place, so both letters are written empty and the
        // names come from the record. With ABC on the right, the sets 11-2, 11-3 and 11-4 turn
        // into 2-11, 3-11 and 4-11.
        MatchRecord doubles = record(MatchRecord::doublesLetter, MatchRecord::doublesLetter,
                                     {11, 11, 11}, {2, 3, 4}, MatchRecord::abcWinner);
        doubles.abcPlayerName = QStringLiteral("Ana / Bea");
        doubles.xyzPlayerName = QStringLiteral("Xenia / Yoli");
        // The encoder writes "/" as "\/", which reads back as "/".
        QTest::newRow("doubles decider: no letters")
            << doubles << false
            << "{\"left\": \"Xenia \\/ Yoli\", \"right\": \"Ana \\/ Bea\", \"letterLeft\": \"\", "
               "\"letterRight\": \"\", \"setsLeft\": 0, \"setsRight\": 3, "
               "\"history\": [[2,11],[3,11],[4,11]], \"winner\": \"right\"}";
    }

    void matchRecord()
    {
        QFETCH(MatchRecord, record);
        QFETCH(bool, abcOnLeft);
        QFETCH(QString, expected);
        // The XYZ lineup is one name shorter on purpose, as the row with letter Z depends on it.
        const QStringList abc {"Ana", "Bea", "Carla"};
        const QStringList xyz {"Xenia", "Yoli"};
        const QString text = matchRecordJSON(record, abc, xyz, abcOnLeft);
        QCOMPARE(text, expected);
        QVERIFY(parsed(text).isObject());
    }

    void matchRecordNamesKeepTheirText()
    {
        // Mixes what JSON must escape (quote, backslash, newline, tab) with text that must merely
        // survive: a closing script tag, an accented letter and a character that takes two UTF-16
        // units.
        const QString awkward = QStringLiteral("Ana \"La Roca\" \\ </script>\n\t\u00e9\U0001F3D3");
        MatchRecord named = record("A", "X");
        named.abcPlayerName = awkward;
        // The two names take different routes: the left one is recorded in the match, the right
        // one comes from the lineup. Both must be escaped, including the control character U+0001,
        // which JSON forbids in raw form.
        const QJsonObject object
            = parsed(matchRecordJSON(named, {}, {QStringLiteral("X\u0001")}, true)).object();
        QCOMPARE(object.value("left").toString(), awkward);
        QCOMPARE(object.value("right").toString(), QStringLiteral("X\u0001"));
    }
};

VELMORA_TEST_MAIN(TestRemoteJson)
#include "tst_remotejson.moc"
