// The entry point of a level module: COMMANDO_LEVEL(Bolum07) builds the level and runs its
// set-up once the module's class, and so its overrides, are complete. A level class has a
// constructor that only hands its config to Level (and sets up fields of its own).
#pragma once

#include "platform/module.h"
#include "runtime/level.h"

namespace commando {

template <class L>
pf::DisplayObject* makeLevel() {
    auto* level = new L();
    level->setUp();
    return level;
}

}  // namespace commando

#define COMMANDO_LEVEL(LevelClass)                                                                \
    COMMANDO_MODULE_OWN_NAME                                                                      \
    extern "C" __attribute__((visibility("default"))) pf::DisplayObject* commando_module_root() { \
        return commando::makeLevel<LevelClass>();                                                 \
    }
