// The level runtime's settings for the endless run: level 7's world with its two barrels
// and 29 blocks, nine enemy kinds, a bomb container and every edge clamped.
#pragma once

#include "runtime/level_config.h"

namespace commando {

const LevelConfig& endlessConfig();

}  // namespace commando
