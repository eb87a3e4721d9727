/*
 * Opening still plays the clip when no child of the world bears the block's name.
 */
#include "runtime/props/gate.h"

#include "actors/world.h"
#include "runtime/props/prop_stage.h"
#include "runtime/sound/level_sounds.h"

namespace commando {

void Gate::configure(const pf::art::MapObject& object) {
    block_ = text(object, "block");
    lift_ = number(object, "lift");
}

void Gate::open(PropStage& stage) {
    play();
    if (auto* block = stage.stageWorld().getChildByName(block_)) {
        // Smaller y is higher: a lift of 50 takes y 400 to 350.
        block->setY(block->y() - lift_);
        stage.obstacleMoved();
    }
    if (stage.stageSounds().gateSound) stage.stageSounds().gateSound->play();
}

}  // namespace commando
