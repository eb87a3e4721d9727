// What sets a level apart where it differs only in values. Behaviour that differs is code:
// the virtual hooks of Level and the props, in the level's module.
//
// A level module builds its one LevelConfig with designated initializers, in field order,
// from the named sets of runtime/level_presets.h, and hands it to Level's constructor; see
// runtime/LEVELS.md for a whole module.
#pragma once

#include <string>
#include <vector>

#include "actors/arena.h"
#include "actors/kind.h"
#include "runtime/combat/hit_config.h"
#include "runtime/controls/controls_config.h"
#include "runtime/world/physics_hooks_config.h"

namespace commando {

// The sounds a level loads at set-up besides its background track.
enum class LevelSound {
    reloadRifle,
    rifle,
    pain1,
    pain2,
    pain3,
    pain4,
    bonus,
    switchClick,
    step1,
    step2,
    fail,
    winner,
    jump,
    drums,
    gate,
    orvelScream,
    splash,
};

// Which edges of the playfield hold the commando in the world step.
struct Clamps {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = true;

    bool operator==(const Clamps&) const = default;
};

struct LevelConfig {
    // The level's number, for the tools that read a trace; nothing in the runtime tests it.
    int number = 0;
    // The Tiled map under the asset folder; empty for a world built by code.
    std::string map{};
    int totalBarrel = 0;
    int totalBlock = 0;
    // A level without barrels may leave the save record's barrel count alone.
    bool writesBarrelNo = true;
    // In loading order.
    std::vector<LevelSound> sounds{};
    // insContainer always exists; these come over it in this order.
    bool heliContainer = false;
    bool bulletContainer = true;
    // Its levels, and only they, run the bomb pass.
    bool bombContainer = false;
    bool splashContainer = false;
    // removeItem and removeKan; a level without effect slots runs neither.
    bool effectCleanup = true;
    std::vector<Kind> volumeKinds{};
    // The distance is rounded down before the volume rule.
    bool wholeDistance = false;
    Clamps clamps{};
    int idleLegsFrame = 16;
    // The dead keep being taken out after a loss.
    bool removesAfterLoss = false;
    // The commando may splash from the start.
    bool commandoSplashes = false;
    // Clips of myBackground that show the device language's frame.
    std::vector<std::string> hintClips{};
    // A win shows the won panel; without it the level goes straight back to the level select.
    bool wonPanel = true;
    ControlsConfig controls{};
    HitConfig hits{};
    PhysicsHooks hooks{};
    ActorSettings actors{};

    bool operator==(const LevelConfig&) const = default;
};

}  // namespace commando
