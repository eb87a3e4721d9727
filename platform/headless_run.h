// The headless frame loop: virtual clock, scripted input, a trace line per frame.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/script_input.h"

namespace pf {

class App;

struct HeadlessRun {
    long frames = 0;                 // 0: until the game exits
    std::vector<ScriptEvent> input;  // sorted by frame
    std::ostream* trace = nullptr;   // one JSON object per frame
    // Called after frame N has run (screenshots, tools).
    std::function<void(long frame)> afterFrame;
};

// Runs the loop; returns the number of frames run. Stops when the device asks to exit.
long runHeadless(App& app, const HeadlessRun& run);

}  // namespace pf
