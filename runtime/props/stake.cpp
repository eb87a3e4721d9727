#include "runtime/props/stake.h"

#include "actors/figure.h"
#include "actors/world.h"
#include "platform/art/library.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/props/prop_stage.h"
#include "runtime/sound/level_sounds.h"

namespace commando {
namespace {

// A stake harms only a commando coming down on it from more than this above its top.
constexpr double kStakeDrop = 50;

}  // namespace

// Every pass looks at the commando, whoever the pass is for.
void Stake::meetFigure(PropStage& stage, Figure& /*figure*/) {
    Figure& hero = stage.stageCommando();
    if (hero.isDead || !hitTestObject(hero) || !(y() > hero.y() + kStakeDrop)) return;
    pf::ClipPtr& blood = stage.stageSlots().blood;
    blood = pf::art::library().create("bloodMc");
    hero.setVisible(false);
    stage.stageWorld().addChild(blood);
    blood->setPosition(hero.x(), hero.y());
    if (stage.stageSounds().orvelScreamSound) {
        if (auto channel = stage.stageSounds().orvelScreamSound->play()) {
            stage.stageSounds().commandoSoundChannel = channel;
        }
    }
    hero.isDead = true;
}

}  // namespace commando
