// Clean-up of the effect slots: each frame, a slot whose clip shows its last frame, or has
// gone off the display, has the clip taken away and is emptied. Only the latest clip of a
// kind is ever taken away.
#include "actors/chain_saw_mc.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level.h"

namespace commando {
namespace {

// Slots whose clips live on myBackground, in the order they are looked at. `holo` is filled
// only in level 14 and the death slots never in the endless mode, so one list serves all.
constexpr pf::ClipPtr EffectSlots::*kWorldSlots[] = {
    &EffectSlots::boom,     &EffectSlots::kanEffect,  &EffectSlots::kemikEffect,
    &EffectSlots::chainDie, &EffectSlots::kilicliDie, &EffectSlots::deccalDie,
    &EffectSlots::qvJump,   &EffectSlots::holo,
};

void clearIfDone(pf::ClipPtr& slot) {
    if (slot && slotDone(*slot)) emptySlot(slot);
}

}  // namespace

void Level::removeItem() {
    // The muzzle flash sits on the muzzle marker, or wherever it has been moved since; it
    // leaves the display with the commando.
    clearIfDone(slots.spare);
    for (pf::ClipPtr EffectSlots::*slot : kWorldSlots) clearIfDone(slots.*slot);
    // The chainsaw man's blood is done when its inner clip is, however long the outer one.
    pf::ClipPtr& blood = chainSawMc::blood(actorClasses_);
    auto* into = blood ? blood->childAs<pf::Clip>("into") : nullptr;
    if (into && slotDone(*into)) emptySlot(blood);
}

void Level::removeKan() {
    clearIfDone(slots.kan);
}

}  // namespace commando
