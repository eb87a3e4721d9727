// The desktop and device host: a window, the fixed-rate frame loop, input and drawing.
#pragma once

#include <string>

#include "platform/app.h"
#include "platform/key_touches.h"

namespace pf {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Commando";
    // Above 0: the run ends by itself after this many seconds of wall clock.
    double maxSeconds = 0;
    // Not empty: the last drawn picture of the window is saved here as PNG when the run ends.
    std::string screenshotPath;
    // The shown objects the keyboard's thumbs play on (nothing when the names are empty).
    KeyTouchLayout keyTouches;
};

// Starts SDL's video; throws std::runtime_error, with a line for the player, when there is
// no display to show a window on. Once is enough; runWindowHost calls it too.
void openDisplay();

// Runs until the window is closed, the game asks to exit or maxSeconds have passed.
// Returns 0 on a normal end, 2 when the screenshot could not be saved. Throws
// std::runtime_error, with a line for the player, when there is no display or no window.
int runWindowHost(App& app, const WindowOptions& opts);

}  // namespace pf
