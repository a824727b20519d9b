/*
 * Compares, folds, trims and measures text, working in UTF-16 code units. Plain ASCII skips
 * normalization, and text below U+0300 skips grapheme segmentation. characterLength() decides that
 * anew at each call from two code units, whereas CharacterCursor decides once for its whole text
 * and keeps the finder, which suits repeated lookups.
 */
#include "players/PlayerText.h"

#include <QChar>

#include <algorithm>

namespace PlayerText {

namespace {

bool isAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The second loop stops at `begin`, so a text made up wholly of dropped characters gives an empty
// string.
template<typename Predicate> QString trimmedBy(QStringView text, Predicate drop)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && drop(text[begin]))
        ++begin;
    while (end > begin && drop(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// Below U+0300 no character joins its neighbours into one cluster, except CR followed by LF.
constexpr char16_t firstClusteringCodeUnit = 0x300;

bool needsSegmentation(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= firstClusteringCodeUnit)
            return true;
    }
    return false;
}

// The caller has checked that `position` lies inside the text.
qsizetype simpleLength(QStringView text, qsizetype position)
{
    if (text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n')
        return 2;
    return 1;
}

} // namespace

QString canonical(const QString &text)
{
    if (isAscii(text))
        return text;
    return text.normalized(QString::NormalizationForm_C);
}

bool canonicallyEqual(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // Both must be ASCII for this shortcut: the Kelvin sign U+212A normalizes to a plain "K", so a
    // mixed pair can still be equal.
    if (isAscii(a) && isAscii(b))
        return false;
    return canonical(a) == canonical(b);
}

QString folded(const QString &text)
{
    if (isAscii(text))
        return text.toCaseFolded();
    // Fold case first: folding can itself produce combining marks (as for "İ").
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (QChar c : decomposed) {
        // The result stays decomposed, so compare it only with other folded text.
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c);
    }
    return result;
}

bool isBlank(QChar c)
{
    // The tab is named because Unicode files it under control characters, not space separators.
    // The no-break space counts as blank.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isWhitespaceOrNewline(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return isBlank(c);
    }
}

QString trimmedBlanks(QStringView text)
{
    return trimmedBy(text, isBlank);
}

QString trimmedWhitespace(QStringView text)
{
    return trimmedBy(text, isWhitespaceOrNewline);
}

// True for an empty text as well.
bool isBlankOnly(QStringView text)
{
    for (QChar c : text) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

qsizetype characterLength(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return 0;
    // Two code units are enough to decide: whatever could join the first character is either at
    // least U+0300 or the LF of a CR LF. For "e" with U+0301 the second unit calls for the finder.
    const qsizetype probeEnd = std::min(text.size(), position + 2);
    if (!needsSegmentation(text.sliced(position, probeEnd - position)))
        return simpleLength(text, position);
    // Copies and analyses the whole text at each call, so that `position` keeps its meaning; use
    // CharacterCursor for a walk.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    finder.setPosition(position);
    return finder.toNextBoundary() - position;
}

// Only a reference to the text is kept: the string must outlive the cursor and stay unchanged.
CharacterCursor::CharacterCursor(const QString &text)
    : m_text(text)
{
    if (needsSegmentation(text))
        m_finder.emplace(QTextBoundaryFinder::Grapheme, text);
}

qsizetype CharacterCursor::lengthAt(qsizetype position)
{
    if (position >= m_text.size())
        return 0;
    if (!m_finder)
        return simpleLength(m_text, position);
    m_finder->setPosition(position);
    return m_finder->toNextBoundary() - position;
}

} // namespace PlayerText
