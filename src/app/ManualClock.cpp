/*
 * Time moves only inside advanceTo, which takes the due entries out one by one and steps the time
 * to their deadlines on the way to the target. The clock owns the entries. A caller's handle
 * reaches just the entry's cancelled flag, so dropping the handle marks the entry and a later pass
 * of the loop removes it.
 */
#include "app/ManualClock.h"

#include <algorithm>

struct ManualClock::Entry
{
    Time deadline;
    std::uint64_t sequence = 0;
    std::function<void()> action;
    bool cancelled = false;
};

namespace {

class ManualCall final : public ModelClock::Call
{
public:
    explicit ManualCall(std::weak_ptr<bool> cancelled)
        : m_cancelled(std::move(cancelled))
    { }

    ~ManualCall() override
    {
        if (const auto cancelled = m_cancelled.lock())
            *cancelled = true;
    }

private:
    // Points into the clock's entry and expires with it.
    std::weak_ptr<bool> m_cancelled;
};

} // namespace

ManualClock::ManualClock(Time start)
    : m_now(start)
{ }

ManualClock::~ManualClock() = default;

std::unique_ptr<ModelClock::Call> ManualClock::callAt(Time deadline, std::function<void()> action)
{
    auto entry = std::make_shared<Entry>();
    entry->deadline = deadline;
    entry->sequence = m_nextSequence++;
    entry->action = std::move(action);
    m_entries.push_back(entry);
    // Shares ownership of the whole entry but points at its flag, so the handle's weak pointer
    // expires with the entry, and a handle that outlives its call or the clock does nothing.
    return std::make_unique<ManualCall>(std::shared_ptr<bool>(entry, &entry->cancelled));
}

void ManualClock::advanceBy(Time step)
{
    advanceTo(m_now + step);
}

void ManualClock::advanceTo(Time target)
{
    for (;;) {
        // Repeated on each pass, because the action just run may have cancelled other entries.
        std::erase_if(m_entries, [](const auto &entry) { return entry->cancelled; });
        const auto next = std::min_element(
            m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
                return a->deadline != b->deadline ? a->deadline < b->deadline
                                                  : a->sequence < b->sequence;
            });
        if (next == m_entries.end() || (*next)->deadline > target)
            break;
        // Out of the list before it runs, so the call can be cancelled or replaced from inside.
        const std::shared_ptr<Entry> entry = *next;
        m_entries.erase(next);
        // An overdue call doesn't turn time back: with now at 500, one planned for 300 runs at
        // 500.
        m_now = std::max(m_now, entry->deadline);
        const std::function<void()> action = std::move(entry->action);
        action();
    }
    // Covers the stretch after the last due call: with a call at 100 and a target of 250, time
    // ends at 250.
    m_now = std::max(m_now, target);
}

int ManualClock::pendingCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const auto &entry) { return !entry->cancelled; }));
}
