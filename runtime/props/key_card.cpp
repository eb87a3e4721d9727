/*
 * Tests one part of the card against a figure's body box and, on taking, removes the card from the
 * world.
 */
#include "runtime/props/key_card.h"

#include "actors/figure.h"
#include "actors/world.h"
#include "runtime/props/prop_stage.h"
#include "runtime/sound/level_sounds.h"

namespace commando {

// Without the part or the figure's ghost there is no touch.
bool KeyCard::touchedBy(const Figure& figure) const {
    const pf::DisplayObject* part = getChildByName("cardInto");
    return part && figure.ghost && part->hitTestObject(*figure.ghost);
}

void KeyCard::take(PropStage& stage) {
    stage.stageWorld().removeChild(this);
    if (stage.stageSounds().bonusSound) {
        if (auto channel = stage.stageSounds().bonusSound->play()) {
            // Reached only with a channel, so the field never turns null here.
            stage.stageSounds().commandoSoundChannel = channel;
        }
    }
}

}  // namespace commando
