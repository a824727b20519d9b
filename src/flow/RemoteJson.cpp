/*
 * Builds JSON text by hand for the remote documents. The writer opens an object when constructed,
 * adds one member per call and closes it in finish; its typed methods format a value and pass it
 * to raw, which shares the comma handling in beginMember with line. The free functions return
 * complete JSON values, ready for raw or for an enclosing array. A match record is stored by
 * lineup, abc and xyz, and is turned into left and right here.
 */
#include "flow/RemoteJson.h"

#include "app/HexColor.h"
#include "app/ModelJson.h"

#include <algorithm>

JsonMemberWriter::JsonMemberWriter(qsizetype reserve)
{
    m_text.reserve(reserve);
    m_text.append(QLatin1Char('{'));
}

void JsonMemberWriter::beginMember()
{
    // The comma goes before a member, not after it, so the last one needs no clean-up in finish.
    if (!m_empty)
        m_text.append(QLatin1Char(','));
    m_text.append(QLatin1String("\n  "));
    m_empty = false;
}

void JsonMemberWriter::raw(const char *key, const QString &json)
{
    // Key and value go in as they are: the key must need no escaping, and the value must already
    // be valid JSON. Free text belongs in text(), which quotes and escapes it.
    beginMember();
    m_text.append(QLatin1Char('"'));
    m_text.append(QLatin1String(key));
    m_text.append(QLatin1String("\": "));
    m_text.append(json);
}

void JsonMemberWriter::integer(const char *key, int64_t value)
{
    raw(key, QString::number(value));
}

void JsonMemberWriter::boolean(const char *key, bool value)
{
    raw(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void JsonMemberWriter::text(const char *key, const QString &value)
{
    raw(key, jsonStringLiteral(value));
}

void JsonMemberWriter::color(const char *key, const QColor &value, const char *fallback)
{
    // The fallback is written when hexString yields no value for the colour.
    text(key, hexString(value).value_or(QLatin1String(fallback)));
}

void JsonMemberWriter::line(const QString &members)
{
    // Takes text with its keys already written, which may hold several members, such as "a": 1,
    // "b": 2. It must not be empty or begin or end with a comma, since the separators are added
    // around it.
    beginMember();
    m_text.append(members);
}

QByteArray JsonMemberWriter::finish()
{
    // Call it once, after the last member: the text is not reset, so anything added later would
    // land behind the closing brace.
    m_text.append(QLatin1String("\n}"));
    return m_text.toUtf8();
}

QString setHistoryJSON(const QList<ScoreSetScore> &history)
{
    QString text;
    // Eight characters hold a set of two-digit scores with its separator, as in "[11,13],". Longer
    // scores just make the string grow.
    text.reserve(2 + history.size() * 8);
    text.append(QLatin1Char('['));
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char(','));
        text.append(QLatin1Char('['));
        text.append(QString::number(history.at(i).left));
        text.append(QLatin1Char(','));
        text.append(QString::number(history.at(i).right));
        text.append(QLatin1Char(']'));
    }
    text.append(QLatin1Char(']'));
    return text;
}

QString stringArrayJSON(const QStringList &texts)
{
    QString text;
    text.append(QLatin1Char('['));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char(','));
        // Empty texts stay as "" entries, so each position keeps its meaning, such as a set not
        // yet played.
        text.append(jsonStringLiteral(texts.at(i)));
    }
    text.append(QLatin1Char(']'));
    return text;
}

namespace {

// The lineup name of a letter ("A" is the first of `letters`), or empty when the letter is not
// one of them or the lineup is too short.
QString lineupName(const QString &letter, const QStringList &letters, const QStringList &lineup)
{
    // "B" has index 1, so a lineup of one name gives an empty result.
    const qsizetype index = letters.indexOf(letter);
    if (index < 0 || index >= lineup.size())
        return {};
    return lineup.at(index);
}

} // namespace

QString matchRecordJSON(const MatchRecord &record, const QStringList &abcPlayerNames,
                        const QStringList &xyzPlayerNames, bool abcOnLeft)
{
    static const QStringList abcLetters {QStringLiteral("A"), QStringLiteral("B"),
                                         QStringLiteral("C")};
    static const QStringList xyzLetters {QStringLiteral("X"), QStringLiteral("Y"),
                                         QStringLiteral("Z")};

    // A name stored in the record wins over the lineup, even an empty one, so later lineup changes
    // do not rename that match.
    const QString abcName
        = record.abcPlayerName.value_or(lineupName(record.abcLetter, abcLetters, abcPlayerNames));
    const QString xyzName
        = record.xyzPlayerName.value_or(lineupName(record.xyzLetter, xyzLetters, xyzPlayerNames));
    // A doubles match shows no letters, though its names may still have been looked up by them
    // above.
    const QString abcLetter = record.isDoubles() ? QString() : record.abcLetter;
    const QString xyzLetter = record.isDoubles() ? QString() : record.xyzLetter;

    // Only sets with a winner count; a 0–0 placeholder is no set.
    QList<ScoreSetScore> history;
    int64_t abcSetsWon = 0;
    int64_t xyzSetsWon = 0;
    // Lists of unequal length are read up to the shorter one, so a score without its counterpart
    // is left out.
    const qsizetype sets = std::min(record.abcSets.size(), record.xyzSets.size());
    for (qsizetype i = 0; i < sets; ++i) {
        const int64_t abc = record.abcSets.at(i);
        const int64_t xyz = record.xyzSets.at(i);
        // Skips any level score, not just 0–0, from both the counts and the history.
        if (abc == xyz)
            continue;
        (abc > xyz ? abcSetsWon : xyzSetsWon) += 1;
        // With abc {11, 9, 0}, xyz {7, 11, 0} and abc on the right, the history is [[7,11],[11,9]]
        // and each side has won one set.
        history.append(abcOnLeft ? ScoreSetScore {abc, xyz} : ScoreSetScore {xyz, abc});
    }

    // Taken from the record, not worked out from the sets counted above; it stays empty when the
    // record names neither side.
    QString winner;
    if (record.winner == MatchRecord::abcWinner)
        winner = abcOnLeft ? QStringLiteral("left") : QStringLiteral("right");
    else if (record.winner == MatchRecord::xyzWinner)
        winner = abcOnLeft ? QStringLiteral("right") : QStringLiteral("left");

    // From here on the sides are as shown, and the set counts below must be exchanged by the same
    // flag.
    const QString &leftName = abcOnLeft ? abcName : xyzName;
    const QString &rightName = abcOnLeft ? xyzName : abcName;
    const QString &leftLetter = abcOnLeft ? abcLetter : xyzLetter;
    const QString &rightLetter = abcOnLeft ? xyzLetter : abcLetter;

    QString text;
    text.reserve(126 + leftName.size() + rightName.size());
    text.append(QLatin1String("{\"left\": "));
    text.append(jsonStringLiteral(leftName));
    text.append(QLatin1String(", \"right\": "));
    text.append(jsonStringLiteral(rightName));
    text.append(QLatin1String(", \"letterLeft\": "));
    text.append(jsonStringLiteral(leftLetter));
    text.append(QLatin1String(", \"letterRight\": "));
    text.append(jsonStringLiteral(rightLetter));
    text.append(QLatin1String(", \"setsLeft\": "));
    text.append(QString::number(abcOnLeft ? abcSetsWon : xyzSetsWon));
    text.append(QLatin1String(", \"setsRight\": "));
    text.append(QString::number(abcOnLeft ? xyzSetsWon : abcSetsWon));
    text.append(QLatin1String(", \"history\": "));
    text.append(setHistoryJSON(history));
    text.append(QLatin1String(", \"winner\": "));
    text.append(jsonStringLiteral(winner));
    text.append(QLatin1Char('}'));
    return text;
}
