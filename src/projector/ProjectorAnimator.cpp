/*
 * Stores for each element where it came from, where it is heading and when it set out, and works
 * out its position from the clock when asked, so frames may come late or be skipped without
 * upsetting the motion. setData() compares a snapshot with the current targets and restarts only
 * what changed; motion() and isAnimating() read that state without altering it. setNumberSpring()
 * has to come before setData() to count for the changes in that snapshot.
 */
#include "projector/ProjectorAnimator.h"

#include <algorithm>
#include <cmath>

double ProjectorAnimator::Track::progress(double elapsed) const
{
    switch (curve) {
    case Curve::Spring:
        return spring.progress(elapsed);
    case Curve::EaseInOut:
        // A track of no length is at its end at once, which also avoids dividing by zero.
        return easeInOut(seconds > 0 ? elapsed / seconds : 1);
    case Curve::Linear:
        break;
    }
    return seconds > 0 ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1;
}

double ProjectorAnimator::Track::value(ModelClock::Time now) const
{
    if (settled(now))
        return to;
    const double elapsed = std::chrono::duration<double>(now - start).count();
    return from + (to - from) * progress(elapsed);
}

bool ProjectorAnimator::Track::settled(ModelClock::Time now) const
{
    if (from == to)
        return true;
    const double elapsed = std::chrono::duration<double>(now - start).count();
    // A spring's length follows from its own figures: the ball's, with 0.35 s response and 0.75
    // damping, counts as settled after about 0.57 s.
    return elapsed >= (curve == Curve::Spring ? spring.settleTime() : seconds);
}

void ProjectorAnimator::Track::moveTo(double target, ModelClock::Time now)
{
    // Snapshots repeat the same target frame after frame; restarting on each would keep the track
    // from ever arriving.
    if (target == to)
        return;
    // Read before the target and start change, so a track turned mid-way leaves from where it is
    // drawn and does not jump. A bar half a second into its run from 1.0 to 0.9, then sent to 0.8,
    // sets out from 0.95.
    from = value(now);
    to = target;
    start = now;
}

ProjectorAnimator::Track ProjectorAnimator::springTrack(Spring spring, double value)
{
    Track track;
    track.from = track.to = value;
    track.curve = Curve::Spring;
    track.spring = spring;
    return track;
}

ProjectorAnimator::Track ProjectorAnimator::timedTrack(Curve curve, double seconds, double value)
{
    Track track;
    track.from = track.to = value;
    track.curve = curve;
    track.seconds = seconds;
    return track;
}

NumberTrack ProjectorAnimator::numberTrack(Spring spring, int64_t value)
{
    return NumberTrack::still(spring, value);
}

ProjectorAnimator::ProjectorAnimator(ModelClock &clock)
    : m_clock(clock)
{ }

double ProjectorAnimator::seconds(ModelClock::Time since) const
{
    return std::chrono::duration<double>(m_clock.now() - since).count();
}

void ProjectorAnimator::reset()
{
    // The old tracks stay until the next snapshot overwrites them; until then motion() still
    // reports them, while isAnimating() already says no.
    m_started = false;
}

void ProjectorAnimator::setNumberSpring(Spring spring)
{
    // Moving numbers are not touched here: setData() hands the spring on once they rest.
    m_numberSpring = spring;
}

Spring ProjectorAnimator::numberSpringFor(TVLayoutMode layout)
{
    return layout == TVLayoutMode::Preset2 ? digitalNumberSpring : numberSpring;
}

void ProjectorAnimator::setData(const ProjectorData &data)
{
    const ModelClock::Time now = m_clock.now();
    const QString clock = ProjectorMotion::clockText(data.timeoutSeconds);
    // Every track begins with equal ends and therefore counts as settled whatever its start time.
    // The clock's start needs no setting either, as its two texts are equal.
    if (!m_started) {
        m_started = true;
        m_pointsLeft = numberTrack(m_numberSpring, data.left.points);
        m_pointsRight = numberTrack(m_numberSpring, data.right.points);
        m_setsLeft = numberTrack(m_numberSpring, data.left.setsWon);
        m_setsRight = numberTrack(m_numberSpring, data.right.setsWon);
        m_matchesLeft = numberTrack(numberSpring, data.left.matchesWon);
        m_matchesRight = numberTrack(numberSpring, data.right.matchesWon);
        m_ballLeft = springTrack(ballSpring, data.left.isServing ? 1 : 0);
        m_ballRight = springTrack(ballSpring, data.right.isServing ? 1 : 0);
        m_timeoutPresence
            = timedTrack(Curve::EaseInOut, timeoutFadeSeconds, data.timeoutOnLeft ? 1 : 0);
        m_timeoutOnLeft = data.timeoutOnLeft;
        m_clockFrom = m_clockTo = clock;
        m_bar
            = timedTrack(Curve::Linear, barSeconds, ProjectorMotion::barShare(data.timeoutSeconds));
        m_badgePresence = timedTrack(Curve::EaseInOut, badgeFadeSeconds, data.pointAlert ? 1 : 0);
        m_alert = data.pointAlert;
        m_previousAlert.reset();
        m_glowStart = now;
        return;
    }

    for (NumberTrack *track : {&m_pointsLeft, &m_pointsRight, &m_setsLeft, &m_setsRight}) {
        // A position is the time elapsed read off the spring, so changing the spring of a moving
        // number would make it jump. One that is still moving finishes on its old spring, even if
        // its target changes now. The match counts are left out, as they keep the default spring.
        if (track->settled(now))
            track->spring = m_numberSpring;
    }
    m_pointsLeft.moveTo(data.left.points, now);
    m_pointsRight.moveTo(data.right.points, now);
    m_setsLeft.moveTo(data.left.setsWon, now);
    m_setsRight.moveTo(data.right.setsWon, now);
    m_matchesLeft.moveTo(data.left.matchesWon, now);
    m_matchesRight.moveTo(data.right.matchesWon, now);
    m_ballLeft.moveTo(data.left.isServing ? 1 : 0, now);
    m_ballRight.moveTo(data.right.isServing ? 1 : 0, now);

    // A fading overlay keeps showing the side it showed.
    m_timeoutPresence.moveTo(data.timeoutOnLeft ? 1 : 0, now);
    if (data.timeoutOnLeft)
        m_timeoutOnLeft = data.timeoutOnLeft;
    // Compares the text, not the seconds, so a snapshot that reads the same does not restart the
    // roll. A change during a roll leaves from the text it was heading for, as the numbers do.
    if (clock != m_clockTo) {
        m_clockFrom = m_clockTo;
        m_clockTo = clock;
        m_clockStart = now;
    }
    // When new shares arrive a second apart, each one-second linear run ends as the next begins,
    // and the bar slides without stopping.
    m_bar.moveTo(ProjectorMotion::barShare(data.timeoutSeconds), now);

    // A badge still fading out counts as shown, so an alert returning in mid-fade keeps the pulse
    // going, and a different one cross-fades from the old.
    const bool badgeWasShown = m_badgePresence.value(now) > 0;
    m_badgePresence.moveTo(data.pointAlert ? 1 : 0, now);
    // When the alert goes, m_alert keeps the last one, so that the badge still has something to
    // show while it fades out.
    if (data.pointAlert) {
        if (!badgeWasShown) {
            // A badge coming in starts its pulse afresh, from the small glow.
            m_glowStart = now;
            m_previousAlert.reset();
        } else if (m_alert && *m_alert != *data.pointAlert) {
            // A further change within the cross-fade starts again from the latest alert and drops
            // the older one.
            m_previousAlert = m_alert;
            m_alertChangeStart = now;
        }
        m_alert = data.pointAlert;
    }
}

ProjectorMotion ProjectorAnimator::motion() const
{
    const ModelClock::Time now = m_clock.now();
    ProjectorMotion motion;
    motion.pointsLeft = m_pointsLeft.at(now);
    motion.pointsRight = m_pointsRight.at(now);
    motion.setsLeft = m_setsLeft.at(now);
    motion.setsRight = m_setsRight.at(now);
    motion.matchesLeft = m_matchesLeft.at(now);
    motion.matchesRight = m_matchesRight.at(now);
    motion.ballLeft = m_ballLeft.value(now);
    motion.ballRight = m_ballRight.value(now);

    motion.timeoutOpacity = m_timeoutPresence.value(now);
    motion.timeoutOnLeft = m_timeoutOnLeft;
    const double clockElapsed = seconds(m_clockStart);
    if (m_clockFrom != m_clockTo && clockElapsed < countdownSpring.settleTime()) {
        motion.countdown = {m_clockFrom, m_clockTo, countdownSpring.progress(clockElapsed), true};
    } else {
        motion.countdown = TextTransition::still(m_clockTo);
    }
    motion.barFraction = m_bar.value(now);

    motion.badgeOpacity = m_badgePresence.value(now);
    motion.badgeAlert = m_alert;
    const double changeElapsed = seconds(m_alertChangeStart);
    // m_previousAlert stays set after the cross-fade, since nothing is altered here; the elapsed
    // time decides whether it is still drawn.
    if (m_previousAlert && changeElapsed < badgeFadeSeconds) {
        motion.previousAlert = m_previousAlert;
        motion.alertChange = easeInOut(changeElapsed / badgeFadeSeconds);
    }
    // Up over one period, back down over the next, for as long as the badge shows.
    const double phase
        = std::fmod(std::max(seconds(m_glowStart), 0.0), 2 * glowSeconds) / glowSeconds;
    // The phase runs from 0 to 2 and is folded back at 1: 1.8 s into the pulse it is 1.5, which
    // gives 0.5, half-way down again.
    motion.glow = easeInOut(phase <= 1 ? phase : 2 - phase);
    return motion;
}

bool ProjectorAnimator::isAnimating() const
{
    const ModelClock::Time now = m_clock.now();
    if (!m_started)
        return false;
    // The opacity has to be asked too, because m_alert outlives its badge and would otherwise keep
    // frames coming for good.
    if (m_alert && m_badgePresence.value(now) > 0)
        return true;
    const bool clockMoving
        = m_clockFrom != m_clockTo && seconds(m_clockStart) < countdownSpring.settleTime();
    // A badge just starting has opacity 0 and gets past the test above; its unsettled track asks
    // for the next frame instead. The alert's cross-fade needs no term of its own, as it is seen
    // only while the badge shows.
    return clockMoving || !m_pointsLeft.settled(now) || !m_pointsRight.settled(now)
        || !m_setsLeft.settled(now) || !m_setsRight.settled(now) || !m_matchesLeft.settled(now)
        || !m_matchesRight.settled(now) || !m_ballLeft.settled(now) || !m_ballRight.settled(now)
        || !m_timeoutPresence.settled(now) || !m_bar.settled(now) || !m_badgePresence.settled(now);
}
