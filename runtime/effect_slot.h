// Effect slots: one level field per kind of short effect holds the latest clip of that
// kind, and the clean-up takes that clip away on its last frame.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/container.h"

namespace commando {

// A new clip of `symbol` takes the slot (the clip it held is forgotten, not removed), goes
// on top of `parent` and is placed at (x, y).
pf::Clip& fillSlot(pf::ClipPtr& slot, const std::string& symbol, pf::Container& parent, double x,
                   double y);

// Whether the clip shows its last frame.
inline bool onLastFrame(const pf::Clip& clip) {
    return clip.currentFrame() == clip.totalFrames();
}

}  // namespace commando
