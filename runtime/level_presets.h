// The sets of sounds and volume kinds that many levels share, for the designated
// initializers of a level's config.
#pragma once

#include <initializer_list>
#include <vector>

#include "runtime/level_config.h"

namespace commando::presets {

// The rifle levels' sounds, then `extra` in order.
std::vector<LevelSound> rifleSounds(std::initializer_list<LevelSound> extra = {});
// The grenade levels': no reload sound, and a scream for the stakes they may have.
std::vector<LevelSound> launcherSounds();
// Every level with a world step sets the volumes of these five first, then `further`.
std::vector<Kind> volumeKinds(std::initializer_list<Kind> further = {});

}  // namespace commando::presets
