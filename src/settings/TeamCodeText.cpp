/*
 * Reduces a team name to a short code by dropping accents, upper-casing, filtering letters and
 * cutting, in that order.
 */
#include "settings/TeamCodeText.h"

QString lettersOnly(const QString &text)
{
    QString letters;
    letters.reserve(text.size());
    for (const QChar character : text) {
        if (character.isLetter())
            letters.append(character);
    }
    return letters;
}

QString derivedTeamCode(const QString &teamName)
{
    // Folding without a locale: decompose, then drop the combining marks.
    const QString decomposed = teamName.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (!character.isMark())
            folded.append(character);
    }
    // Upper-casing can lengthen the text ("ß" becomes "SS"), so the cut to three comes last.
    return lettersOnly(folded.toUpper()).left(3);
}
