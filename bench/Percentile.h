#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which `share` (0 to 1) of the timings lie: 0.5 the median, 0.99 the 99th
// percentile.
inline double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const std::size_t index
        = std::min(values.size() - 1, std::size_t(share * double(values.size())));
    return values.at(index);
}
