/*
 * Positions come from the clock alone, so a movement ends by time passing and needs no closing
 * call.
 */
#include "projector/NumberTrack.h"

#include <chrono>

NumberTrack NumberTrack::still(Spring spring, int64_t value)
{
    NumberTrack track;
    track.from = track.to = value;
    track.spring = spring;
    return track;
}

NumberTransition NumberTrack::at(ModelClock::Time now) const
{
    // At the settle time the spring may still be a thousandth off, so a resting number is given as
    // exactly its target.
    if (settled(now))
        return NumberTransition::still(to);
    const double elapsed = std::chrono::duration<double>(now - start).count();
    return {from, to, spring.progress(elapsed), false};
}

bool NumberTrack::settled(ModelClock::Time now) const
{
    return from == to || std::chrono::duration<double>(now - start).count() >= spring.settleTime();
}

void NumberTrack::moveTo(int64_t target, ModelClock::Time now)
{
    if (target == to)
        return;
    // A number changed again mid-way rolls on from the value it was heading for.
    from = to;
    to = target;
    start = now;
}
