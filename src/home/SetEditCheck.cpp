/*
 * Turns the two typed entries of a set correction into an answer. message() and canSave() both
 * read the texts with readSetEntry(), compare the numbers with the old score, and only then call
 * the verdict function given to the constructor. Nothing is remembered between calls, so each
 * answer depends on the texts and the verdict alone. The old score typed back is the special case:
 * it gives no message, yet it cannot be saved.
 */
#include "home/SetEditCheck.h"

#include <limits>

namespace {

// Spaces, tabs and the other space separators; never a line break.
bool isTrimmedSpace(QChar ch)
{
    // A tab is a control character, not a space separator, so it needs its own test. Line breaks
    // are in neither group.
    return ch == QLatin1Char('\t') || ch.category() == QChar::Separator_Space;
}

} // namespace

std::optional<int64_t> readSetEntry(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    // Empty text and text made of spaces alone both end here, since the two scans stop where they
    // meet.
    if (begin == end)
        return std::nullopt;

    bool negative = false;
    if (text.at(begin) == QLatin1Char('+') || text.at(begin) == QLatin1Char('-')) {
        negative = text.at(begin) == QLatin1Char('-');
        ++begin;
        if (begin == end)
            return std::nullopt;
    }
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    // "42" goes 0, -4, -42 and is negated at the end.
    int64_t value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        // Compared as a code unit, so digits of other scripts are refused.
        const char16_t unit = text.at(i).unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const int digit = unit - u'0';
        // Tests before multiplying, because signed overflow is undefined. Division truncates
        // towards zero, which gives the lowest value that still has room for this digit: after
        // -922337203685477580 an 8 fits exactly, while a 9 gives a limit of -922337203685477579
        // and is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest value has no positive counterpart, so it reads only with a minus sign.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

// The verdict function must be callable: calling an empty std::function throws.
SetEditCheck::SetEditCheck(int64_t initialLeft, int64_t initialRight, int64_t pointsToWin,
                           Validate validate)
    : m_initialLeft(initialLeft)
    , m_initialRight(initialRight)
    , m_pointsToWin(pointsToWin)
    , m_validate(std::move(validate))
{ }

bool SetEditCheck::isUnchanged(int64_t left, int64_t right) const
{
    return left == m_initialLeft && right == m_initialRight;
}

QString SetEditCheck::message(const QString &leftText, const QString &rightText) const
{
    const std::optional<int64_t> left = readSetEntry(leftText);
    const std::optional<int64_t> right = readSetEntry(rightText);
    if (!left || !right)
        return invalidResultMessage(m_pointsToWin);
    // Comes before the verdict, so the old score is never reported as wrong, whatever the engine
    // would say of it.
    if (isUnchanged(*left, *right))
        return {};
    const std::optional<ScoreSetEditError> verdict = m_validate(*left, *right);
    return verdict ? messageFor(*verdict, m_pointsToWin) : QString();
}

bool SetEditCheck::canSave(const QString &leftText, const QString &rightText) const
{
    const std::optional<int64_t> left = readSetEntry(leftText);
    const std::optional<int64_t> right = readSetEntry(rightText);
    // The order matters: the entries are dereferenced only once both have read, and the engine is
    // asked only about a changed score.
    return left && right && !isUnchanged(*left, *right) && !m_validate(*left, *right);
}

QString SetEditCheck::messageFor(ScoreSetEditError error, int64_t pointsToWin)
{
    switch (error) {
    case ScoreSetEditError::IndexOutOfRange:
        return tr("Ese set ya no existe.");
    case ScoreSetEditError::SetPendingConfirmation:
        return tr("Confirma o cancela el set que acaba de terminar antes de corregir otro.");
    case ScoreSetEditError::InvalidScore:
        return invalidResultMessage(pointsToWin);
    case ScoreSetEditError::MatchWouldEndEarlier:
        return tr("Con ese resultado el partido habría terminado antes del último set.");
    case ScoreSetEditError::ChangesMatchResult:
        return tr("Ese cambio modificaría quién gana el partido. De momento no se puede hacer "
                  "desde aquí.");
    }
    return {};
}

QString SetEditCheck::invalidResultMessage(int64_t pointsToWin)
{
    // The number is put in after translation, so a translated text must keep the %1.
    return tr("Resultado no válido: un set se gana al llegar a %1 puntos con 2 de ventaja.")
        .arg(pointsToWin);
}
