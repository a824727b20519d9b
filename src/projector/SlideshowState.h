#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>

// The playing order of a slideshow and its place in it. A reset draws a fresh order (shuffled
// when asked, once: every pass repeats it) and starts from its first name; a tick moves to the
// next name, round and round, unless the show stands still (a preview) or has one slide.
// Before the first reset there is no current name.
class SlideshowState final
{
public:
    // Returns a number in [0, bound): the shuffle's dice.
    using RandomSource = std::function<quint64(quint64 bound)>;

    // The longest a slide stays: a day. Longer settings show the slide for a day, so the
    // timer's deadline never overflows.
    static constexpr int64_t longestSlideSeconds = 24 * 60 * 60;
    // The time each slide stays for `slideSeconds`: at least 2 s, at most a day.
    static std::chrono::milliseconds period(int64_t slideSeconds);

    // Without a source the system's random generator shuffles.
    explicit SlideshowState(RandomSource random = {});

    void setFiles(const QStringList &files) { m_files = files; }
    void setShuffle(bool shuffle) { m_shuffle = shuffle; }
    void setAnimated(bool animated) { m_animated = animated; }
    const QStringList &files() const { return m_files; }
    bool shuffle() const { return m_shuffle; }
    bool animated() const { return m_animated; }

    void reset();
    // Whether it moved on.
    bool tick();

    const QStringList &order() const { return m_order; }
    qsizetype index() const { return m_index; }
    // Empty before the first reset.
    QString currentName() const;

private:
    RandomSource m_random;
    QStringList m_files;
    bool m_shuffle = false;
    bool m_animated = true;
    QStringList m_order;
    qsizetype m_index = 0;
};
