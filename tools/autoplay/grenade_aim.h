// Where a grenade thrown now would burst, flown as the launcher and the bomb fly it over
// the blocks the player sees, and the aim that bursts it nearest a target.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "tools/autoplay/sight.h"

namespace autoplay {

struct Lob {
    double aim;  // launcher rotation, up negative
    pf::Point burst;
};

pf::Point burstPoint(const Sight& s, double facing, double aim);

// Facing the target's way, the aim whose burst lies nearest the target's body box, when it
// lies within `reach` of the box and at least `safe` from him.
std::optional<Lob> bestLob(const Sight& s, const pf::Rect& target, double reach, double safe);

}  // namespace autoplay
