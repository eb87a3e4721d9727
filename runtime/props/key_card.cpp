#include "runtime/props/key_card.h"

#include "runtime/level.h"

namespace commando {

bool KeyCard::touchedBy(const Figure& figure) const {
    const pf::DisplayObject* part = getChildByName("cardInto");
    return part && figure.ghost && part->hitTestObject(*figure.ghost);
}

void KeyCard::take(Level& level) {
    level.myBackground->removeChild(this);
    if (level.sounds.bonusSound) {
        if (auto channel = level.sounds.bonusSound->play()) {
            level.sounds.commandoSoundChannel = channel;
        }
    }
}

}  // namespace commando
