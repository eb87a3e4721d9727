// Effect slots: one field per kind of short effect holds the latest clip of that
// kind, and the clean-up takes that clip away on its last frame.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/container.h"

namespace commando {

// The latest clip of each kind of effect.
struct EffectSlots {
    pf::ClipPtr spare;
    pf::ClipPtr boom;
    pf::ClipPtr kan;
    pf::ClipPtr kanEffect;
    pf::ClipPtr kemikEffect;
    pf::ClipPtr chainDie;
    pf::ClipPtr kilicliDie;
    pf::ClipPtr deccalDie;
    pf::ClipPtr qvJump;
    pf::ClipPtr puf;
    pf::ClipPtr blood;
    pf::ClipPtr splash;
    pf::ClipPtr holo;
};

// A new clip of `symbol` takes the slot (the clip it held is forgotten, not removed), goes
// on top of `parent` and is placed at (x, y).
pf::Clip& fillSlot(pf::ClipPtr& slot, const std::string& symbol, pf::Container& parent, double x,
                   double y);

// Whether the clip shows its last frame.
inline bool onLastFrame(const pf::Clip& clip) {
    return clip.currentFrame() == clip.totalFrames();
}

// Whether the clean-up takes the slot's clip away: on its last frame, or once it is off the
// display (with whatever held it), where it stands still and never reaches that frame.
inline bool slotDone(const pf::Clip& clip) {
    return onLastFrame(clip) || !clip.onStage();
}

// Takes the clip away from whatever holds it and empties the slot.
void emptySlot(pf::ClipPtr& slot);

}  // namespace commando
