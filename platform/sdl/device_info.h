// What the device tells about itself through SDL: language and the folder for saved data.
#pragma once

#include <string>

namespace pf {

// The first preferred language as a lower-case two-letter code ("" when none is known).
std::string sdlPreferredLanguage();
// The game's own writable folder, created if missing ("" when there is none): on Linux
// $XDG_DATA_HOME/commando, else ~/.local/share/commando.
std::string sdlPrefPath();

}  // namespace pf
