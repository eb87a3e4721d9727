/*
 * Fills and empties effect slots, keeping slot and display in step.
 */
#include "runtime/effects/effect_slot.h"

#include "platform/art/library.h"

namespace commando {

pf::Clip& fillSlot(pf::ClipPtr& slot, const std::string& symbol, pf::Container& parent, double x,
                   double y) {
    slot = pf::art::library().create(symbol);
    parent.addChild(slot);
    slot->setPosition(x, y);
    return *slot;
}

// The slot must hold a clip, as it is dereferenced unchecked; a clip already off the display is
// just released.
void emptySlot(pf::ClipPtr& slot) {
    if (pf::Container* holder = slot->parent()) holder->removeChild(slot.get());
    slot.reset();
}

}  // namespace commando
