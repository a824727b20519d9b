#pragma once

#include "app/ModelClock.h"
#include "app/ModelTypes.h"
#include "projector/NumberTrack.h"
#include "projector/ProjectorAnimation.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorMotion.h"

#include <optional>

// The motion state of one match scoreboard on screen, on an injectable clock: each element that
// changes value in the data moves toward it on its own curve (numbers and balls on springs,
// overlays fading, the timeout bar running down, the badge's glow pulsing while it shows).
// The view hands it every new snapshot and draws motion(); while isAnimating() it asks for
// another frame. It draws nothing and keeps no widget.
class ProjectorAnimator final
{
public:
    explicit ProjectorAnimator(ModelClock &clock);

    // The snapshot of the frame about to be drawn. The first one is taken at rest.
    void setData(const ProjectorData &data);
    // The spring the points and sets roll on from their next change: each design has its own.
    void setNumberSpring(Spring spring);
    static Spring numberSpringFor(TVLayoutMode layout);
    // Forgets the motion: the next snapshot is taken at rest.
    void reset();

    ProjectorMotion motion() const;
    // Whether anything still moves now (a badge on show always pulses).
    bool isAnimating() const;

    static constexpr Spring numberSpring {0.4, 0.8};
    static constexpr Spring digitalNumberSpring {0.4, 0.85};
    static constexpr Spring countdownSpring {0.5, 0.85};
    static constexpr Spring ballSpring {0.35, 0.75};
    static constexpr double timeoutFadeSeconds = 0.3;
    static constexpr double badgeFadeSeconds = 0.25;
    static constexpr double barSeconds = 1.0;
    static constexpr double glowSeconds = 1.2;

private:
    enum class Curve { Spring, EaseInOut, Linear };

    struct Track
    {
        double from = 0;
        double to = 0;
        ModelClock::Time start {0};
        Curve curve = Curve::Linear;
        Spring spring;
        double seconds = 0;

        double progress(double elapsed) const;
        double value(ModelClock::Time now) const;
        bool settled(ModelClock::Time now) const;
        void moveTo(double target, ModelClock::Time now);
    };

    static Track springTrack(Spring spring, double value);
    static Track timedTrack(Curve curve, double seconds, double value);
    static NumberTrack numberTrack(Spring spring, int64_t value);
    double seconds(ModelClock::Time since) const;

    ModelClock &m_clock;
    bool m_started = false;
    Spring m_numberSpring = numberSpring;

    NumberTrack m_pointsLeft;
    NumberTrack m_pointsRight;
    NumberTrack m_setsLeft;
    NumberTrack m_setsRight;
    NumberTrack m_matchesLeft;
    NumberTrack m_matchesRight;
    Track m_ballLeft;
    Track m_ballRight;

    Track m_timeoutPresence;
    std::optional<bool> m_timeoutOnLeft;
    QString m_clockFrom;
    QString m_clockTo;
    ModelClock::Time m_clockStart {0};
    Track m_bar;

    Track m_badgePresence;
    std::optional<ProjectorPointAlert> m_alert;
    std::optional<ProjectorPointAlert> m_previousAlert;
    ModelClock::Time m_alertChangeStart {0};
    ModelClock::Time m_glowStart {0};
};
