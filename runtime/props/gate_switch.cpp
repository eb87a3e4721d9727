#include "runtime/props/gate_switch.h"

#include "actors/bullet.h"
#include "actors/world.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/props/gate.h"
#include "runtime/props/prop_stage.h"

namespace commando {
namespace {

// The throw starts on this frame; a switch past it opens its gate.
constexpr int kThrowFrame = 21;
// The puff sits this far left of and above the switch's centre.
constexpr double kPuffLeft = 30;
constexpr double kPuffUp = 90;

}  // namespace

void GateSwitch::configure(const pf::art::MapObject& object) {
    gate_ = text(object, "gate");
}

void GateSwitch::takeBullet(PropStage& stage, Bullet& bullet) {
    if (bullet.name() != "comBullet" || !stage.holdsBullet() || !bullet.hitTestObject(*this))
        return;
    if (currentFrame() >= kThrowFrame) return;
    gotoAndPlay(kThrowFrame);
    fillSlot(stage.stageSlots().puf, "pufMc", stage.stageWorld(), x() + width() / 2 - kPuffLeft,
             y() + height() / 2 - kPuffUp);
    stage.takeHeldBullet();
}

void GateSwitch::afterFigure(PropStage& stage, Figure& /*figure*/) {
    if (currentFrame() <= kThrowFrame || !allow) return;
    allow = false;
    if (auto* gate = stage.stageWorld().childAs<Gate>(gate_)) gate->open(stage);
}

}  // namespace commando
