// Pictures without a window: the stage as a PNG, and every frame of a clip side by side.
#pragma once

#include <string>

#include "platform/app.h"
#include "platform/clip.h"

namespace pf {

// The stage at 1600 x 900, collision boxes as App::showCollisionBoxes says. The same scene
// gives the same file, byte for byte. Returns what went wrong, or an empty text.
std::string saveScreenshot(App& app, const std::string& pngPath);

// Frames 1 ... N of `clip` in a grid, each cell numbered and with its collision boxes
// outlined. The clip is left on the frame it showed, playing or not as before. Returns what
// went wrong, or an empty text; `what` names the clip there.
std::string saveContactSheet(Clip& clip, const std::string& pngPath, const std::string& what);

}  // namespace pf
