/*
 * Compares the free functions of HexColor.h and ModelJson.h with exact texts: colours read from
 * and written as hex, strings as JSON literals, a match summary as a JSON object, and two clamped
 * numbers as JSON fields. Each test fetches its rows from the _data slot of the same name. String
 * literals and summaries also go through Qt's JSON parser, so a wrong expectation that is not
 * valid JSON fails as well.
 */
#include "app/HexColor.h"
#include "app/ModelJson.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <optional>

// Lets a test row carry an optional text, where an empty optional means that there is no hex form.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestModelTexts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix these steps: hashes go from both ends, then leading blanks and a 0x are
    // skipped, digits are read up to the first character that is not one, and the lowest six make
    // the colour. Text with no digit to read gives black, not an error.
    void colorFromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");

        QTest::newRow("with hash") << "#D7263D"
                                   << "#D7263D";
        QTest::newRow("without hash") << "D7263D"
                                      << "#D7263D";
        QTest::newRow("hashes at both ends") << "##D7263D#"
                                             << "#D7263D";
        QTest::newRow("lower case") << "1ba3c1"
                                    << "#1BA3C1";
        // 0x80AABBCC keeps only 0xAABBCC. The leading pair is dropped and not taken as opacity:
        // the test expects alpha 255 in each row.
        QTest::newRow("eight digits keep the last six") << "#80AABBCC"
                                                        << "#AABBCC";
        // Read as the number 0xABC and filled with zeros on the left, where CSS would double the
        // digits to AABBCC.
        QTest::newRow("three digits are no short form") << "#ABC"
                                                        << "#000ABC";
        QTest::newRow("no digits") << "zz"
                                   << "#000000";
        QTest::newRow("empty") << ""
                               << "#000000";
        QTest::newRow("blanks and 0x") << "  0x1BA3C1"
                                       << "#1BA3C1";
        QTest::newRow("upper 0X") << "0X1ba3c1"
                                  << "#1BA3C1";
        QTest::newRow("bare 0x") << "0x"
                                 << "#000000";
        // The outer hash goes, reading stops at the inner one, and 0x12 is left.
        QTest::newRow("hash inside stays") << "#12#34"
                                           << "#000012";
        QTest::newRow("stops at a non-digit") << "12345G"
                                              << "#012345";
        // The blank keeps the hash from being stripped, and reading then stops at the hash before
        // any digit.
        QTest::newRow("blank before the hash") << " #123456"
                                               << "#000000";
        // Stopping at the largest 64-bit number would give #FFFFFF, so the last digits must
        // survive the overflow.
        QTest::newRow("longer than 64 bits") << "#FFFFFFFFFFFFFFFFFF0A0B0C"
                                             << "#0A0B0C";
    }

    void colorFromHex()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        // The leading :: is needed in these tests: inside the class the plain name finds the test
        // slot, which takes no argument.
        const QColor color = ::colorFromHex(text);
        QCOMPARE(color.alpha(), 255);
        QCOMPARE(::hexString(color), std::optional<QString>(hex));
    }

    void hexString_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<std::optional<QString>>("hex");

        // 0.999 × 255 is about 254.7 and gives FE, 0.5 × 255 = 127.5 gives 7F. Rounding would give
        // FF and 80.
        QTest::newRow("cut toward zero")
            << QColor::fromRgbF(0.999f, 0.5f, 0.0f) << std::optional<QString>("#FE7F00");
        QTest::newRow("white") << QColor(Qt::white) << std::optional<QString>("#FFFFFF");
        QTest::newRow("opacity not written")
            << QColor(0x11, 0x22, 0x33, 0) << std::optional<QString>("#112233");
        QTest::newRow("from another model")
            << QColor::fromHsv(0, 255, 255) << std::optional<QString>("#FF0000");
        // 1.5 is held to FF and -0.2 to 00, with no wrapping round.
        QTest::newRow("out of range components")
            << QColor::fromRgbF(1.5f, -0.2f, 1.0f) << std::optional<QString>("#FF00FF");
        // An invalid colour gives no text at all, which keeps it apart from black.
        QTest::newRow("invalid") << QColor() << std::optional<QString>();
    }

    void hexString()
    {
        QFETCH(QColor, color);
        QFETCH(std::optional<QString>, hex);
        QCOMPARE(::hexString(color), hex);
    }

    void jsonStringLiteral_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");

        QTest::newRow("plain") << "Ana"
                               << "\"Ana\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("quote and backslash") << "a\"b\\c"
                                             << "\"a\\\"b\\\\c\"";
        // JSON reads \/ as a plain slash, while the escaped form cannot close an HTML script
        // element that the literal stands in.
        QTest::newRow("slash") << "</script>"
                               << "\"<\\/script>\"";
        QTest::newRow("line breaks and tab") << "a\nb\r\tc"
                                             << "\"a\\nb\\r\\tc\"";
        QTest::newRow("other controls")
            << QStringLiteral("\x01\x1f\b\f") << "\"\\u0001\\u001f\\b\\f\"";
        QTest::newRow("accents and emoji") << "Ñandú 🏓"
                                           << "\"Ñandú 🏓\"";
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "\"a\u2028b\"";
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + QStringLiteral("x") << "\"\uFFFDx\"";
    }

    void jsonStringLiteral()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        const QString encoded = ::jsonStringLiteral(text);
        QCOMPARE(encoded, literal);

        // A JSON reader gives the text back (a lone surrogate as U+FFFD).
        QJsonParseError error;
        // The brackets make the literal an array of one element, which at(0) takes out again.
        const QJsonDocument document
            = QJsonDocument::fromJson(QByteArray("[" + encoded.toUtf8() + "]"), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QString expected = text;
        // Changes only the lone surrogate row, as the other texts do not hold this code unit.
        expected.replace(QChar(0xD800), QChar(QChar::ReplacementCharacter));
        QCOMPARE(document.array().at(0).toString(), expected);
    }

    void jsonText_data()
    {
        QTest::addColumn<FinishedMatchSummary>("summary");
        QTest::addColumn<QString>("text");

        // The layout is part of the expectation: a space after each colon and comma of the object,
        // none inside the history pairs.
        QTest::newRow("winner and two sets")
            << FinishedMatchSummary {"Ana", "Luis", 1, 1, {{11, 7}, {9, 11}}, ScoreSide::Right}
            << "{\"left\": \"Ana\", \"right\": \"Luis\", \"setsLeft\": 1, \"setsRight\": 1, "
               "\"history\": [[11,7],[9,11]], \"winner\": \"right\"}";
        // With no winner the key stays and its value is an empty string, not null.
        QTest::newRow("no winner, no sets") << FinishedMatchSummary {"", "", 0, 0, {}, std::nullopt}
                                            << "{\"left\": \"\", \"right\": \"\", \"setsLeft\": 0, "
                                               "\"setsRight\": 0, \"history\": [], "
                                               "\"winner\": \"\"}";
        // The %2 in a name must come through as it is; chained QString::arg() calls could take it
        // for a placeholder.
        QTest::newRow("names to escape")
            << FinishedMatchSummary {"A \"%2\" B", "C\\D\nE", 3, 0, {{11, 0}}, ScoreSide::Left}
            << "{\"left\": \"A \\\"%2\\\" B\", \"right\": \"C\\\\D\\nE\", \"setsLeft\": 3, "
               "\"setsRight\": 0, "
               "\"history\": [[11,0]], \"winner\": \"left\"}";
    }

    void jsonText()
    {
        QFETCH(FinishedMatchSummary, summary);
        QFETCH(QString, text);
        QCOMPARE(::jsonText(summary), text);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value(QStringLiteral("left")).toString(), summary.leftName);
        QCOMPARE(object.value(QStringLiteral("right")).toString(), summary.rightName);
    }

    // Fixes the ranges: the first number is held to 0 to 100 and the second to 50 to 180, so -5
    // and 20 become 0 and 50, and 250 and 999 become 100 and 180.
    void adPanelJSONFields_data()
    {
        QTest::addColumn<qint64>("background");
        QTest::addColumn<qint64>("corner");
        QTest::addColumn<QString>("text");
        QTest::newRow("below") << qint64(-5) << qint64(20)
                               << "\"adBackground\": 0, \"adCornerScale\": 50";
        QTest::newRow("above") << qint64(250) << qint64(999)
                               << "\"adBackground\": 100, \"adCornerScale\": 180";
        QTest::newRow("inside") << qint64(40) << qint64(120)
                                << "\"adBackground\": 40, \"adCornerScale\": 120";
    }

    void adPanelJSONFields()
    {
        QFETCH(qint64, background);
        QFETCH(qint64, corner);
        QFETCH(QString, text);
        // The result is a fragment without braces, to be placed inside an object, so it is not
        // parsed here.
        QCOMPARE(::adPanelJSONFields(background, corner), text);
    }
};

VELMORA_TEST_MAIN(TestModelTexts)
#include "tst_modeltexts.moc"
