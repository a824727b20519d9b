/*
 * Builds JSON text by hand, so that field order, spacing and escaping stay fixed. Free text such
 * as team names goes through jsonStringLiteral, which also adds the quotes; numbers are inserted
 * as they are. The results are pieces for a larger document, and one of them is a bare list of
 * fields without braces.
 */
#include "app/ModelJson.h"

#include <algorithm>

QString jsonStringLiteral(const QString &text)
{
    QString result;
    // Room for the text and its two quotes; escapes make the string grow beyond it.
    result.reserve(text.size() + 2);
    result.append(QLatin1Char('"'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        const char16_t code = character.unicode();
        switch (code) {
        case u'"':
            result.append(QLatin1String("\\\""));
            continue;
        case u'\\':
            result.append(QLatin1String("\\\\"));
            continue;
        case u'/':
            result.append(QLatin1String("\\/"));
            continue;
        case u'\b':
            result.append(QLatin1String("\\b"));
            continue;
        case u'\f':
            result.append(QLatin1String("\\f"));
            continue;
        case u'\n':
            result.append(QLatin1String("\\n"));
            continue;
        case u'\r':
            result.append(QLatin1String("\\r"));
            continue;
        case u'\t':
            result.append(QLatin1String("\\t"));
            continue;
        default:
            break;
        }
        if (code < 0x20) {
            result.append(QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0')));
        } else if (character.isHighSurrogate() && i + 1 < text.size()
                   && text.at(i + 1).isLowSurrogate()) {
            // A valid pair is copied whole. The extra step of i keeps the low half from being met
            // again on the next turn and replaced as a lone surrogate.
            result.append(character);
            result.append(text.at(++i));
        } else if (character.isSurrogate()) {
            result.append(QChar(QChar::ReplacementCharacter));
        } else {
            result.append(character);
        }
    }
    result.append(QLatin1Char('"'));
    return result;
}

QString jsonText(const FinishedMatchSummary &summary)
{
    // An empty set history leaves "[]"; sets of 11-8 and 9-11 give "[[11,8],[9,11]]".
    QString history = QStringLiteral("[");
    for (qsizetype i = 0; i < summary.setHistory.size(); ++i) {
        if (i > 0)
            history.append(QLatin1Char(','));
        const ScoreSetScore &set = summary.setHistory.at(i);
        history.append(QStringLiteral("[%1,%2]").arg(set.left).arg(set.right));
    }
    history.append(QLatin1Char(']'));
    const QString winner = summary.winner ? rawValue(*summary.winner) : QString();
    // The six texts go into one arg call, which fills all places in a single pass. With chained
    // calls, a team name containing "%3" would be taken for a place to fill.
    return QStringLiteral(R"({"left": %1, "right": %2, "setsLeft": %3, "setsRight": %4, )"
                          R"("history": %5, "winner": "%6"})")
        .arg(jsonStringLiteral(summary.leftName), jsonStringLiteral(summary.rightName),
             QString::number(summary.setsLeft), QString::number(summary.setsRight), history,
             winner);
}

QString adPanelJSONFields(int64_t backgroundPercent, int64_t cornerPercent)
{
    // Out-of-range values are pulled to the nearest limit: 120 and 30 give 100 and 50.
    return QStringLiteral(R"("adBackground": %1, "adCornerScale": %2)")
        .arg(std::clamp<int64_t>(backgroundPercent, 0, 100))
        .arg(std::clamp<int64_t>(cornerPercent, 50, 180));
}
