#include "projector/ProjectorAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double restTolerance = 0.001;

struct SpringTerms
{
    double decay; // ζω
    double damped; // ω√(1−ζ²); 0 when critically or over-damped
    double omega;
};

SpringTerms terms(const Spring &spring)
{
    const double omega = 2 * std::numbers::pi / std::max(spring.response, 1e-6);
    const double zeta = std::max(spring.dampingFraction, 0.0);
    const double damped = zeta < 1 ? omega * std::sqrt(1 - zeta * zeta) : 0;
    return {zeta * omega, damped, omega};
}

double bezierCoordinate(double t, double p1, double p2)
{
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

} // namespace

double Spring::progress(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const SpringTerms s = terms(*this);
    if (s.damped > 0) {
        const double envelope = std::exp(-s.decay * seconds);
        return 1
            - envelope
            * (std::cos(s.damped * seconds) + s.decay / s.damped * std::sin(s.damped * seconds));
    }
    // Critically damped (an over-damped spring is drawn the same way: it never overshoots).
    return 1 - std::exp(-s.omega * seconds) * (1 + s.omega * seconds);
}

double Spring::settleTime() const
{
    const SpringTerms s = terms(*this);
    if (s.damped > 0)
        return std::log((1 + s.decay / s.damped) / restTolerance) / std::max(s.decay, 1e-6);
    // (1 + ωt)·e^(−ωt) falls below the tolerance at about ωt = 9.2.
    return 9.3 / s.omega;
}

double easeInOut(double fraction)
{
    const double x = std::clamp(fraction, 0.0, 1.0);
    if (x <= 0 || x >= 1)
        return x;
    // Solve x(t) = x for the curve's parameter, then read y(t).
    double low = 0;
    double high = 1;
    double t = x;
    for (int i = 0; i < 40; ++i) {
        const double value = bezierCoordinate(t, 0.42, 0.58);
        if (std::abs(value - x) < 1e-7)
            break;
        (value < x ? low : high) = t;
        t = (low + high) / 2;
    }
    return bezierCoordinate(t, 0.0, 1.0);
}
