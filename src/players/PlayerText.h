#pragma once

#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <optional>

// Text rules shared by the player records, the store and the CSV reader. Player data comes from
// spreadsheets written on many systems, so the same name may arrive precomposed or decomposed,
// in capitals or not, with or without accents.
namespace PlayerText {

// Canonical (NFC) form: two texts are the same text when their canonical forms are equal.
QString canonical(const QString &text);
bool canonicallyEqual(const QString &a, const QString &b);

// Drops diacritical marks and letter case, the same way whatever the user's language: "Ñúñez"
// and "NUNEZ" fold to the same text.
QString folded(const QString &text);

// Spaces (every Unicode space separator) and tabs, not line breaks.
bool isBlank(QChar c);
// Blanks plus the line break characters.
bool isWhitespaceOrNewline(QChar c);

QString trimmedBlanks(QStringView text);
QString trimmedWhitespace(QStringView text);
bool isBlankOnly(QStringView text);

// Length in code units of the character (what a user sees as one: a letter with its combining
// accents, an emoji, CR LF) that starts at `position`.
qsizetype characterLength(QStringView text, qsizetype position);

// Walks a long text character by character. Text without combining characters, surrogates or
// other scripts' clusters takes a fast path; anything else is segmented by the Unicode rules.
class CharacterCursor final
{
public:
    explicit CharacterCursor(const QString &text);

    qsizetype lengthAt(qsizetype position);

private:
    const QString &m_text;
    std::optional<QTextBoundaryFinder> m_finder;
};

} // namespace PlayerText
