#include "tools/autoplay/grenade_aim.h"

#include <cmath>

#include "actors/angle_factor.h"

namespace autoplay {
namespace {

// The launcher hangs here on him (facing right); its muzzle this far along the aim.
constexpr double kMountX = -25;
constexpr double kMountY = 20;
constexpr double kMuzzle = 138;
constexpr int kForce = 30;
constexpr int kFallForce = 25;
constexpr int kPushes = 30;
// The grenade's box about its origin, as drawn: a landing sets it half its height above
// the block's top.
constexpr double kHalfWidth = 21.5;
constexpr double kAbove = 32.5;
constexpr double kBelow = 27.5;
constexpr double kRest = (kAbove + kBelow) / 2;
// Under a block it slides down this fast.
constexpr double kSlide = 10;

bool touches(const pf::Rect& r, pf::Point p) {
    return p.x + kHalfWidth > r.left && p.x - kHalfWidth < r.right && p.y + kBelow > r.top &&
           p.y - kAbove < r.bottom;
}

double distance(pf::Point a, pf::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

pf::Point burstPoint(const Sight& s, double aim, double dir) {
    const double a = aim * commando::kGameAngle;
    const double cos = std::cos(a) * dir;
    const double sin = std::sin(a);
    pf::Point p{s.x + dir * (kMountX + std::cos(a) * kMuzzle), s.y + kMountY + sin * kMuzzle};
    int force = kForce;
    double gravity = 0;
    bool falling = false;
    bool grounded = false;
    // Its own step first, then the launcher's push by what force is left.
    for (int push = 0; push < kPushes; ++push) {
        if (force > 0) --force;
        if (force == kFallForce) falling = true;
        p.y += gravity;
        gravity = falling && !grounded ? gravity + 1 : 0;
        for (const pf::Rect& r : s.blocks) {
            if (!touches(r, p)) {
                grounded = false;
                continue;
            }
            force = 0;
            if (r.top > p.y) {
                p.y = r.top - kRest;
                gravity = 0;
                grounded = true;
            } else {
                gravity = kSlide;
            }
        }
        p.x += cos * force;
        p.y += sin * force;
    }
    return p;
}

Lob bestLob(const Sight& s, pf::Point target, double aimUp, double aimDown) {
    const double dir = target.x < s.x ? -1 : 1;
    Lob best{aimUp, burstPoint(s, aimUp, dir)};
    for (double aim = aimUp; aim <= aimDown; aim += 0.5) {
        const pf::Point burst = burstPoint(s, aim, dir);
        if (distance(burst, target) < distance(best.burst, target)) best = {aim, burst};
    }
    return best;
}

}  // namespace autoplay
