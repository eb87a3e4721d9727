// A level's config as its module exports it: read from the module file without making the
// level, for the tests and tools that build a level of their own; and what a level module's
// name gives its config.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/level_config.h"

namespace commando {

// Every level module exports its config through a function of this name.
inline constexpr const char* kLevelConfigSymbol = "commando_level_config";
using LevelConfigEntry = const LevelConfig* (*)();

// The config of the level module `name` under `moduleDir`. Throws, with one line naming the
// file, when the module cannot be read or exports no config.
LevelConfig moduleLevelConfig(const std::filesystem::path& moduleDir, const std::string& name);

// `config` with what the module name "bolum_NN" gives: the number NN and the map
// maps/bolum_NN.tmj.
LevelConfig namedConfig(std::string_view module, LevelConfig config);

}  // namespace commando
