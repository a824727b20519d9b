#pragma once

// The motion curves of the projector: springs for numbers and the service ball, ease-in-out for
// fades. Progress runs from 0 at the start to 1 at rest; a spring may pass 1 on its way.

struct Spring
{
    // Seconds of one undamped oscillation, and the share of critical damping.
    double response = 0.5;
    double dampingFraction = 0.825;

    double progress(double seconds) const;
    // From then on the spring stays within a thousandth of its rest.
    double settleTime() const;
};

// The standard ease-in-out timing curve, cubic Bézier (0.42, 0) (0.58, 1); `fraction` of the
// duration in, fraction of the way out, both clamped to 0…1.
double easeInOut(double fraction);
