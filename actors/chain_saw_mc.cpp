/*
 * Supplies what sets the chainsaw figure apart from other MeleeFigure classes: its sounds, its
 * class's blood and its pace.
 */
#include "actors/chain_saw_mc.h"

#include "actors/chance.h"

namespace commando {

chainSawMc::chainSawMc()
    : MeleeFigure("chainSawMc", "saw", "sesler/human/01.mp3"),
      sawAssaultSound(std::make_shared<pf::Sound>("sesler/madde/28.mp3")),
      sawAragazSound(std::make_shared<pf::Sound>("sesler/madde/29.mp3")) {}

pf::ClipPtr& chainSawMc::blood(ActorClasses& classes) {
    return classes.of("chainSawMc").blood;
}

pf::Sound& chainSawMc::attackSound() {
    return drawBelow(2) == 0 ? *sawAssaultSound : *sawAragazSound;
}

void chainSawMc::jumpAndWalk() {
    randomJumpChance = drawBelow(40);
    if (canJump() && randomJumpChance == 1) actorJump(200, 0.4);
    // With the commando at x 300, he walks left while beyond 350 and right while short of 250, 8 a
    // frame.
    walkInBand(50, 8);
}

}  // namespace commando
