/*
 * Gives the axe man his art and two sounds, and draws a 1-in-50 jump chance before he walks.
 */
#include "actors/deccal_mc.h"

#include "actors/chance.h"

namespace commando {

deccalMc::deccalMc()
    : MeleeFigure("deccalMc", "balta", "sesler/human/01.mp3"),
      baltaAssaultSound(std::make_shared<pf::Sound>("sesler/human/06.mp3")) {}

void deccalMc::jumpAndWalk() {
    randomJumpChance = drawBelow(50);
    if (canJump() && randomJumpChance == 1) actorJump(200, 0.4);
    walkInBand(50, 8);
}

}  // namespace commando
