// The settings of a level as its module exports them, for tests and benchmarks that build a
// level in code: read from the built module, so they are the game's own.
#pragma once

#include <string>

#include "runtime/module_config.h"

namespace testing_support {

inline commando::LevelConfig levelConfig(int number) {
    const std::string name = (number < 10 ? "bolum_0" : "bolum_") + std::to_string(number);
    return commando::moduleLevelConfig(COMMANDO_MODULE_DIR, name);
}

}  // namespace testing_support
