#pragma once

#include "projector/ProjectorData.h"
#include "projector/ProjectorPainting.h"

#include <optional>

// Where every moving element of the match scoreboard stands at one instant: the designs and
// overlays draw from the data and this, and keep nothing themselves. still() is the picture at
// rest (previews, screenshots, the benchmark's plain frames).
struct ProjectorMotion
{
    NumberTransition pointsLeft;
    NumberTransition pointsRight;
    NumberTransition setsLeft;
    NumberTransition setsRight;
    NumberTransition matchesLeft;
    NumberTransition matchesRight;
    // Service balls: 0 hidden, 1 shown; a spring may overshoot.
    double ballLeft = 0;
    double ballRight = 0;

    // The timeout overlay: its opacity, the side it shows (kept while it fades out), its clock
    // and the share of its bar that is filled.
    double timeoutOpacity = 0;
    std::optional<bool> timeoutOnLeft;
    TextTransition countdown;
    double barFraction = 0;

    // The point-alert badge: its opacity (its scale follows), the alert it shows (kept while it
    // fades out), the alert it is changing from and how far, and its glow (0 small, 1 large).
    double badgeOpacity = 0;
    std::optional<ProjectorPointAlert> badgeAlert;
    std::optional<ProjectorPointAlert> previousAlert;
    double alertChange = 1;
    double glow = 0;

    static ProjectorMotion still(const ProjectorData &data);

    // "%d:%02d" of a timeout clock; a negative count reads 0:00.
    static QString clockText(int64_t seconds);
    // The filled share of the timeout bar: 60 seconds and more fill it.
    static double barShare(int64_t seconds);
};
