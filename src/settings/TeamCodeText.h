#pragma once

#include <QString>

// The letters of `text`, in their order: every character Unicode counts as a letter, of any
// script; spaces, digits, punctuation and marks go.
QString lettersOnly(const QString &text);

// The three-letter code a team name gives when no code is typed: the name without diacritics
// (Ñ becomes N), upper-cased, letters only, cut to its first three ("C.T.T. Ñora 2000" gives
// "CTT", "2000" gives nothing).
QString derivedTeamCode(const QString &teamName);
