#include "runtime/props/stake.h"

#include "platform/art/library.h"
#include "runtime/level.h"

namespace commando {
namespace {

// A stake harms only a commando coming down on it from more than this above its top.
constexpr double kStakeDrop = 50;

}  // namespace

// Every pass looks at the commando, whoever the pass is for.
void Stake::meetFigure(Level& level, Figure& /*figure*/) {
    Figure& hero = *level.commando;
    if (hero.isDead || !hitTestObject(hero) || !(y() > hero.y() + kStakeDrop)) return;
    pf::ClipPtr& blood = level.slots.blood;
    blood = pf::art::library().create("bloodMc");
    hero.setVisible(false);
    level.myBackground->addChild(blood);
    blood->setPosition(hero.x(), hero.y());
    if (level.sounds.orvelScreamSound) {
        if (auto channel = level.sounds.orvelScreamSound->play()) {
            level.sounds.commandoSoundChannel = channel;
        }
    }
    hero.isDead = true;
}

}  // namespace commando
