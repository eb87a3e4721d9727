// Random input for a headless run of the game, as the script format of --input takes it: taps
// anywhere, fingers held and dragged (the move knob, a held fire button), the space key, and
// now and then the device's menu and home keys or a trip to the background. Never the back
// key: on the menu it ends the game, and a soak is meant to last.
#pragma once

#include <cstdint>
#include <string>

namespace robust {

std::string monkeyInput(uint64_t seed, long frames);

}  // namespace robust
