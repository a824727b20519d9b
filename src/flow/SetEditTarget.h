#pragma once

#include <cstdint>

// The finished set the operator is correcting: its position in the current match's set history,
// counted from 0.
struct SetEditTarget
{
    int64_t index = 0;

    bool operator==(const SetEditTarget &) const = default;
};
