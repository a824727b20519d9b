/*
 * Trims and recases text by Unicode properties, never by the user's locale.
 */
#include "sheet/SheetText.h"

namespace sheettext {

namespace {

bool isBlank(QChar c)
{
    // Tab is a control character in Unicode, not a space separator, so it needs its own test.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString trimmedBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString foldedForMatching(const QString &text)
{
    // Decomposing splits "ñ" into "n" and a combining mark, which the loop drops: "Peña" ends as
    // "pena". The last step recomposes whatever is left.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            stripped.append(c);
    }
    return stripped.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString capitalizedWords(const QString &text)
{
    QString result = text.toLower();
    bool atWordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isLetterOrNumber()) {
            if (atWordStart)
                result[i] = c.toUpper();
            atWordStart = false;
        } else {
            // Only white space starts a new word, so "san-juan" becomes "San-juan".
            atWordStart = c.isSpace();
        }
    }
    return result;
}

} // namespace sheettext
