// Where his grenades burst: a grenade leaves the launcher's muzzle along the aim, pushed by
// its force (30, one less each frame), falls once the force is down to 25, stops on the
// first block it lands on, and bursts after its 30th push.
#pragma once

#include "platform/geometry.h"
#include "tools/autoplay/sight.h"

namespace autoplay {

// The burst of a grenade thrown with this aim (rotation units, up negative), facing `dir`.
pf::Point burstPoint(const Sight& s, double aim, double dir);

struct Lob {
    double aim = 0;
    pf::Point burst;
};

// Of the aims in his reach, the one whose grenade bursts nearest the target.
Lob bestLob(const Sight& s, pf::Point target, double aimUp, double aimDown);

}  // namespace autoplay
