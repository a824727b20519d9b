#pragma once

#include "app/ModelClock.h"

#include <cstdint>
#include <memory>
#include <vector>

// A clock that stands still until it is moved by hand: advancing runs every planned call whose
// deadline is reached, in deadline order (ties in planning order), with now() at the call's
// deadline while it runs. Calls planned while advancing run in the same advance when due. For
// tests of anything that waits.
class ManualClock final : public ModelClock
{
public:
    explicit ManualClock(Time start = Time(0));
    ~ManualClock() override;

    Time now() const override { return m_now; }
    // The hand-moved time read as time since the epoch, so a test restarts a program later by
    // starting a second clock where the first one stopped, plus the time the program was down.
    Time wallNow() const override { return m_now; }
    [[nodiscard]] std::unique_ptr<Call> callAt(Time deadline,
                                               std::function<void()> action) override;

    void advanceBy(Time step);
    void advanceTo(Time target);
    // Calls planned and neither run nor cancelled.
    int pendingCount() const;

private:
    struct Entry;

    Time m_now;
    std::uint64_t m_nextSequence = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
