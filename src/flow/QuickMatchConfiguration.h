#pragma once

#include <cstdint>

// A quick match as the home screen's set-up hands it to the flow: singles or doubles, the points
// that win a set (7, 11, 15 or 21) and the best-of count (1, 3, 5 or 7).
struct QuickMatchConfiguration
{
    bool isDoubles = false;
    int64_t pointsToWin = 11;
    int64_t bestOfSets = 5;

    bool operator==(const QuickMatchConfiguration &) const = default;
};
