#pragma once

#include "server/ServerClock.h"

#include <QList>

#include <algorithm>
#include <memory>
#include <vector>

// A clock that moves only when the test advances it; delayed work runs inside advance(), in the
// order it falls due.
class FakeServerClock final : public ServerClock
{
public:
    qint64 nowMs() const override { return m_now; }

    std::unique_ptr<ScheduledWork> schedule(qint64 delayMs, std::function<void()> work) override
    {
        auto alive = std::make_shared<bool>(true);
        m_entries.push_back({m_now + delayMs, m_nextOrder++, std::move(work), alive});
        m_requestedDelays.append(delayMs);
        return std::make_unique<Handle>(alive);
    }

    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            dropCancelled();
            const auto next = std::min_element(
                m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
                    return a.due != b.due ? a.due < b.due : a.order < b.order;
                });
            if (next == m_entries.end() || next->due > target)
                break;
            Entry entry = std::move(*next);
            m_entries.erase(next);
            m_now = entry.due;
            entry.work();
        }
        m_now = target;
    }

    // Work scheduled and not cancelled yet.
    int pendingCount()
    {
        dropCancelled();
        return int(m_entries.size());
    }

    // Every delay asked for, in order.
    const QList<qint64> &requestedDelays() const { return m_requestedDelays; }

private:
    struct Entry
    {
        qint64 due;
        quint64 order;
        std::function<void()> work;
        std::shared_ptr<bool> alive;
    };

    class Handle final : public ScheduledWork
    {
    public:
        explicit Handle(std::shared_ptr<bool> alive)
            : m_alive(std::move(alive))
        { }
        ~Handle() override { *m_alive = false; }

    private:
        std::shared_ptr<bool> m_alive;
    };

    void dropCancelled()
    {
        std::erase_if(m_entries, [](const Entry &entry) { return !*entry.alive; });
    }

    qint64 m_now = 1'000'000;
    quint64 m_nextOrder = 0;
    std::vector<Entry> m_entries;
    QList<qint64> m_requestedDelays;
};
