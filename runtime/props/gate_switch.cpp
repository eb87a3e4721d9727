#include "runtime/props/gate_switch.h"

#include "actors/bullet.h"
#include "runtime/combat/hit_steps.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level.h"
#include "runtime/props/gate.h"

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

void GateSwitch::takeBullet(Level& level, Bullet& bullet) {
    if (bullet.name() != "comBullet" || !level.my_bullets || !bullet.hitTestObject(*this)) return;
    if (currentFrame() >= kThrowFrame) return;
    gotoAndPlay(kThrowFrame);
    fillSlot(level.slots.puf, "pufMc", *level.myBackground, x() + width() / 2 - kPuffLeft,
             y() + height() / 2 - kPuffUp);
    consumeBullet(level);
}

void GateSwitch::afterFigure(Level& level, Figure& /*figure*/) {
    if (currentFrame() <= kThrowFrame || !allow) return;
    allow = false;
    if (auto* gate = level.myBackground->childAs<Gate>(gate_)) gate->open(level);
}

}  // namespace commando
