// What the scripted player's rules share: the reach of his aim, his footing, a bomb's fuse.
#pragma once

#include <algorithm>

#include "tools/autoplay/sight.h"

namespace autoplay {

// The rifle's reach, up and down, in rotation units, kept a little inside its limits.
inline constexpr double kAimUp = -29.5;
inline constexpr double kAimDown = 19.5;
// Standing, his origin is this far above what he stands on.
inline constexpr double kFeet = 60;
// A bomb goes off when it has flown this many frames.
inline constexpr int kBombFuse = 30;

inline double sign(double v) {
    return v < 0 ? -1 : 1;
}

// Something to stand on at x for him at height y (his origin): between a step up he can
// jump and a shallow drop.
inline bool floorAt(const Sight& s, double x, double y) {
    if (x < 0 || x > s.limit) return true;
    const auto under = [&](const pf::Rect& r) {
        return x > r.left && x < r.right && r.top > y + kFeet - 380 && r.top < y + kFeet + 150;
    };
    return std::any_of(s.blocks.begin(), s.blocks.end(), under) ||
           std::any_of(s.barrels.begin(), s.barrels.end(), under);
}

}  // namespace autoplay
