/*
 * Creates a clip, shows it and returns a reference to it, so callers can go on to mirror it.
 */
#include "runtime/effect_slot.h"

#include "platform/art/library.h"

namespace commando {

pf::Clip& fillSlot(pf::ClipPtr& slot, const std::string& symbol, pf::Container& parent, double x,
                   double y) {
    slot = pf::art::library().create(symbol);
    parent.addChild(slot);
    slot->setPosition(x, y);
    return *slot;
}

}  // namespace commando
