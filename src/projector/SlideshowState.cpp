/*
 * Keeps a slideshow's order and position without a timer of its own. Changed files or shuffling
 * reach the order at the next reset; tick and currentName work on that order alone.
 */
#include "projector/SlideshowState.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

std::chrono::milliseconds SlideshowState::period(int64_t slideSeconds)
{
    // A setting of 1 becomes 2 s, and 100000 becomes 86400 s.
    return std::chrono::seconds(std::clamp<int64_t>(slideSeconds, 2, longestSlideSeconds));
}

SlideshowState::SlideshowState(RandomSource random)
    : m_random(std::move(random))
{
    if (!m_random)
        m_random = [](quint64 bound) { return QRandomGenerator::global()->bounded(bound); };
}

void SlideshowState::reset()
{
    m_order = m_files;
    if (m_shuffle) {
        // Fisher–Yates: every order equally likely.
        for (qsizetype i = m_order.size() - 1; i > 0; --i) {
            // The remainder keeps j within 0 to i even if the source returns too large a number.
            const auto j = qsizetype(m_random(quint64(i) + 1) % (quint64(i) + 1));
            m_order.swapItemsAt(i, j);
        }
    }
    m_index = 0;
}

bool SlideshowState::tick()
{
    if (!m_animated || m_order.size() <= 1)
        return false;
    // With three slides the index runs 0, 1, 2, 0.
    m_index = (m_index + 1) % m_order.size();
    return true;
}

QString SlideshowState::currentName() const
{
    if (m_order.isEmpty())
        return {};
    return m_order.at(std::min(m_index, m_order.size() - 1));
}
