#include "runtime/props/gate.h"

#include "runtime/level.h"

namespace commando {

void Gate::configure(const pf::art::MapObject& object) {
    block_ = text(object, "block");
    lift_ = number(object, "lift");
}

void Gate::open(Level& level) {
    play();
    if (auto* block = level.myBackground->getChildByName(block_)) {
        block->setY(block->y() - lift_);
        level.obstacleMoved();
    }
    if (level.sounds.gateSound) level.sounds.gateSound->play();
}

}  // namespace commando
