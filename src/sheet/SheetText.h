#pragma once

#include <QString>

namespace sheettext {

// Trims spaces, tabs and the other Unicode space separators from both ends; line breaks stay.
QString trimmedBlanks(const QString &text);

// A form of the text for comparisons that ignore case and diacritics, the same in every locale.
QString foldedForMatching(const QString &text);

// The first letter of every word upper-case, the rest lower-case ("marzo" -> "Marzo").
QString capitalizedWords(const QString &text);

} // namespace sheettext
