#pragma once

#include "app/ModelClock.h"
#include "projector/ProjectorAnimation.h"
#include "projector/ProjectorPainting.h"

#include <cstdint>

// A whole number on screen moving to its new value on a spring, in a model clock's time.
struct NumberTrack
{
    int64_t from = 0;
    int64_t to = 0;
    ModelClock::Time start {0};
    Spring spring;

    // The number at rest at `value`.
    static NumberTrack still(Spring spring, int64_t value);

    NumberTransition at(ModelClock::Time now) const;
    bool settled(ModelClock::Time now) const;
    void moveTo(int64_t target, ModelClock::Time now);
};
