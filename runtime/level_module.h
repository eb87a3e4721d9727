// The entry point of a level module: COMMANDO_LEVEL(Bolum07, kConfig) builds the level and
// runs its set-up once the module's class, and so its overrides, are complete, and exports the
// module's config, so that it can be read without making the level. A level class has a
// constructor that only hands its config to Level (and sets up fields of its own).
#pragma once

#include "platform/module.h"
#include "runtime/level.h"
#include "runtime/module_config.h"

namespace commando {

template <class L>
pf::DisplayObject* makeLevel() {
    auto* level = new L();
    level->setUp();
    return level;
}

// This module's config, with the number and the map that the module's name gives.
inline LevelConfig ownConfig(LevelConfig config) {
    return namedConfig(COMMANDO_MODULE_NAME, std::move(config));
}

}  // namespace commando

#define COMMANDO_LEVEL(LevelClass, config)                                                        \
    COMMANDO_MODULE_OWN_NAME                                                                      \
    extern "C" __attribute__((visibility("default"))) const commando::LevelConfig*                \
    commando_level_config() {                                                                     \
        return &(config);                                                                         \
    }                                                                                             \
    extern "C" __attribute__((visibility("default"))) pf::DisplayObject* commando_module_root() { \
        return commando::makeLevel<LevelClass>();                                                 \
    }
