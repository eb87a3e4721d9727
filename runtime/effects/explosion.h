// The explosion clip `boomMc`, made the same way wherever a blast starts.
#pragma once

#include "platform/clip.h"

namespace commando {

// A new explosion on its frame 1, not yet on the display.
pf::ClipPtr makeBoom();

}  // namespace commando
