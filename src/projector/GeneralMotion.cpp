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

namespace {

double secondsBetween(ModelClock::Time from, ModelClock::Time to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

NumberTransition GeneralAnimator::Track::at(ModelClock::Time now) const
{
    if (settled(now))
        return NumberTransition::still(to);
    return {from, to, scoreSpring.progress(secondsBetween(start, now)), false};
}

bool GeneralAnimator::Track::settled(ModelClock::Time now) const
{
    return from == to || secondsBetween(start, now) >= scoreSpring.settleTime();
}

void GeneralAnimator::Track::moveTo(int64_t target, ModelClock::Time now)
{
    if (target == to)
        return;
    // A count changed again mid-way rolls on from the value it was heading for.
    from = to;
    to = target;
    start = now;
}

GeneralAnimator::GeneralAnimator(ModelClock &clock)
    : m_clock(clock)
{ }

void GeneralAnimator::reset()
{
    m_started = false;
}

void GeneralAnimator::setData(const GeneralScoreData &data)
{
    const ModelClock::Time now = m_clock.now();
    if (!m_started) {
        m_started = true;
        m_left = {data.leftScore, data.leftScore, now};
        m_right = {data.rightScore, data.rightScore, now};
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
