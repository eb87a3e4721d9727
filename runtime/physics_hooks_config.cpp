/*
 * Builds one table of per-level values on the first call and hands out references into it from
 * then on. Levels count from 1 and the array from 0, so the builder and the lookup both shift by
 * one: level 10 sits at index 9. A level left unset has no follow, no depth, no stakes and no
 * splash.
 */
#include "runtime/physics_hooks_config.h"

#include <array>

namespace commando {
namespace {

std::array<PhysicsHooks, 20> buildTable() {
    std::array<PhysicsHooks, 20> t;
    auto at = [&t](int level) -> PhysicsHooks& { return t[level - 1]; };
    at(2).follow = CameraFollow{1080, 300};
    at(3).follow = CameraFollow{1200, 300};
    at(7).follow = CameraFollow{1080, 300};
    at(8).follow = CameraFollow{2400, 300};
    at(9).follow = CameraFollow{1840, 300};
    at(10).follow = CameraFollow{180, 180};
    at(11).follow = CameraFollow{200, 200};
    at(12).follow = CameraFollow{500, 200};
    for (int level : {13, 14, 15}) at(level).follow = CameraFollow{700, 300};
    for (int level = 16; level <= 20; ++level) {
        at(level).follow = CameraFollow{300, 300};
        at(level).fallDepth = 900;
    }
    at(10).fallDepth = 900;
    at(11).fallDepth = 900;
    at(12).fallDepth = 1232;
    at(8).stakes = {"kazik_1", "kazik_2"};
    at(16).stakes = {"kazik"};
    at(17).stakes = {"kazik"};
    for (int level : {10, 11, 12}) at(level).splash = true;
    return t;
}

}  // namespace

const PhysicsHooks& physicsHooks(int levelNumber) {
    static const std::array<PhysicsHooks, 20> table = buildTable();
    static const PhysicsHooks none;
    // The range test comes before the indexing: 0 or 21 gets the shared empty entry.
    if (levelNumber < 1 || levelNumber > 20) return none;
    return table[levelNumber - 1];
}

}  // namespace commando
