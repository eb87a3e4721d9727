#include "tools/autoplay/grenade_aim.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

constexpr double kUnit = 3.0 / 180.0;  // radians per rotation unit
constexpr double kMountX = -25, kMountY = 20, kMuzzle = 138;
constexpr int kForce = 30, kFallForce = 25, kSlide = 10, kBurstRange = 30;
// The bomb clip's box about its origin.
constexpr double kHalfW = 22, kTop = 30, kBottom = 28;
constexpr double kAimUp = -29, kAimDown = 19;

bool touches(const pf::Rect& r, double x, double y) {
    return x + kHalfW > r.left && x - kHalfW < r.right && y + kBottom > r.top &&
           y - kTop < r.bottom;
}

}  // namespace

pf::Point burstPoint(const Sight& s, double facing, double aim) {
    const double a = aim * kUnit;
    double x = s.x + facing * (kMountX + std::cos(a) * kMuzzle);
    double y = s.y + kMountY + std::sin(a) * kMuzzle;
    int force = kForce, gravity = 0;
    bool falling = false, grounded = false;
    for (int range = 0; range < kBurstRange; ++range) {
        if (force > 0) --force;
        if (force == kFallForce) falling = true;
        y += gravity;
        gravity = !grounded && falling ? gravity + 1 : 0;
        for (const pf::Rect& r : s.blocks) {
            if (!touches(r, x, y)) {
                grounded = false;
            } else if (r.top > y) {
                y = r.top - (kTop + kBottom) / 2;
                force = 0;
                gravity = 0;
                grounded = true;
            } else {
                force = 0;
                gravity = kSlide;
            }
        }
        x += facing * std::cos(a) * force;
        y += std::sin(a) * force;
    }
    return {x, y};
}

std::optional<Lob> bestLob(const Sight& s, const pf::Rect& target, double reach, double safe) {
    const double facing = (target.left + target.right) / 2 < s.x ? -1 : 1;
    std::optional<Lob> best;
    double bestMiss = reach;
    for (double aim = kAimUp; aim <= kAimDown; aim += 1) {
        const pf::Point p = burstPoint(s, facing, aim);
        if (std::hypot(p.x - s.x, p.y - s.y) < safe) continue;
        const double outX = std::max({target.left - p.x, 0.0, p.x - target.right});
        const double outY = std::max({target.top - p.y, 0.0, p.y - target.bottom});
        const double miss = std::hypot(outX, outY);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = Lob{aim, p};
        }
    }
    return best;
}

}  // namespace autoplay
