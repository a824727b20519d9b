#pragma once

#include "engine/FinishedMatchSummary.h"

#include <QString>

#include <cstdint>

// Pieces of the hand-built JSON documents of the local server that the model provides.

// The text as a quoted JSON string literal: quotes, backslashes, "/" and control characters
// escaped, everything else as it is. A lone UTF-16 surrogate, which no UTF-8 text can hold,
// becomes U+FFFD.
QString jsonStringLiteral(const QString &text);

// {"left": L, "right": R, "setsLeft": A, "setsRight": B, "history": [[l,r],...], "winner": "W"}
// in this order and spacing; W is "left", "right" or empty.
QString jsonText(const FinishedMatchSummary &summary);

// "adBackground": X, "adCornerScale": Y with X clamped to 0…100 and Y to 50…180.
QString adPanelJSONFields(int64_t backgroundPercent, int64_t cornerPercent);
