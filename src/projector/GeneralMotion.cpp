/*
 * Turns successive score snapshots into the motion of two independent number tracks. The first
 * setData() after construction or reset() sets both tracks at rest, and later ones send them
 * towards the new scores. motion() and isAnimating() read the clock on every call, so their
 * answers change with time alone.
 */
#include "projector/GeneralMotion.h"

GeneralMotion GeneralMotion::still(const GeneralScoreData &data)
{
    return {NumberTransition::still(data.leftScore), NumberTransition::still(data.rightScore)};
}

void animatedScoreText(QPainter &painter, const NumberTransition &number, const TextStyle &style,
                       QPointF centre)
{
    ProjectorPainting::drawNumber(painter, number, style, centre);
}

GeneralAnimator::GeneralAnimator(ModelClock &clock)
    : m_clock(clock)
{ }

void GeneralAnimator::reset()
{
    // The tracks keep their old values; the next setData() overwrites them.
    m_started = false;
}

void GeneralAnimator::setData(const GeneralScoreData &data)
{
    // One reading serves both tracks, so counts that change together start at the same instant.
    const ModelClock::Time now = m_clock.now();
    if (!m_started) {
        m_started = true;
        m_left = NumberTrack::still(scoreSpring, data.leftScore);
        m_right = NumberTrack::still(scoreSpring, data.rightScore);
        return;
    }
    m_left.moveTo(data.leftScore, now);
    m_right.moveTo(data.rightScore, now);
}

GeneralMotion GeneralAnimator::motion() const
{
    const ModelClock::Time now = m_clock.now();
    return {m_left.at(now), m_right.at(now)};
}

bool GeneralAnimator::isAnimating() const
{
    const ModelClock::Time now = m_clock.now();
    return m_started && (!m_left.settled(now) || !m_right.settled(now));
}
