// Easing curves: each is 0 at t = 0 and 1 at t = 1.
#include <cmath>

#include "platform/tween.h"

namespace pf {

namespace {
// Each piece is the parabola n·t² moved to its own centre and lifted to end at 1. As n is 2.75²,
// the first piece reaches 1 at t = 1/2.75; the second is 0.5/2.75 wide on either side of its
// centre, which gives 0.25 + 0.75 = 1.
double bounceOut(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
}  // namespace

double ease(Ease curve, double t) {
    // The clamps make both ends exact: at t = 1 the elasticOut formula alone would give about
    // 1.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::standard:  // quadratic ease-out: quick start, soft landing
            return 1 - (1 - t) * (1 - t);
        case Ease::backOut: {
            const double s = 1.70158;
            const double u = t - 1;
            // Overshoots before it settles: t = 0.5 already gives about 1.088, so callers must
            // cope with values above 1.
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::bounceOut:
            return bounceOut(t);
        case Ease::elasticOut: {
            const double period = 0.3;
            return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * M_PI) / period) + 1;
        }
    }
    return t;
}

}  // namespace pf
