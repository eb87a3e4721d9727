// What the device tells about itself through SDL: the player's language.
#pragma once

#include <string>

namespace pf {

// The first preferred language as a lower-case two-letter code ("" when none is known).
std::string sdlPreferredLanguage();

}  // namespace pf
