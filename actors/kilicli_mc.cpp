/*
 * Draws 1 to 50 for a jump, then walks whether or not the jump was possible.
 */
#include "actors/kilicli_mc.h"

#include "actors/chance.h"

namespace commando {

kilicliMc::kilicliMc() : Swordsman("kilicliMc") {}

void kilicliMc::jumpAndWalk() {
    randomJumpChance = drawFromOne(50);
    if (canJump() && randomJumpChance == 1) actorJump(200, 0.4);
    walkInBand(100, 5, 1000);
}

}  // namespace commando
