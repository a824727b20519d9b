#pragma once

#include "app/ManualClock.h"

#include <QCoreApplication>

#include <chrono>

namespace velmora::test {

// Moves a hand-moved clock on by `duration` a frame (16 ms) at a time, letting the event loop
// draw whatever each frame asked for.
inline void runFrames(ManualClock &clock, std::chrono::milliseconds duration)
{
    using namespace std::chrono_literals;
    for (auto elapsed = 0ms; elapsed < duration; elapsed += 16ms) {
        clock.advanceBy(16ms);
        QCoreApplication::processEvents();
    }
}

} // namespace velmora::test
