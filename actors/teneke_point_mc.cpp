/*
 * Registers one act step that throws bombs by chance, each launched from the figure's own origin,
 * its side read from scaleX.
 */
#include "actors/teneke_point_mc.h"

namespace commando {

tenekePointMc::tenekePointMc() : BombThrower("tenekePointMc", "sesler/madde/13.mp3", 0, 0) {}

void tenekePointMc::setUp() {
    addMarker();
    behave("act", [this] { throwByChance(200); });
}

// The muzzle is its origin.
BombThrower::Launch tenekePointMc::launch() const {
    return {x(), y(), scaleX() != 1};
}

}  // namespace commando
