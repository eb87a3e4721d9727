// What sets the twenty levels apart where they differ only in values. Behaviour that differs
// is code: the virtual hooks of Level, overridden by a level's module.
#pragma once

#include <string>
#include <vector>

namespace commando {

// The enemy kinds with a class-wide sound channel, in the order the world step sets their
// volumes.
enum class Kind {
    terror,
    kelAdam,
    sniperci,
    flameBuba,
    chainSaw,
    deccal,
    heli,
    kilicli,
    kilicliSab,
    bomberTerror,
    terrorSab,
    tank,
    bombali,
    jet,
    mini,
};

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
};

struct LevelConfig {
    int number = 0;
    // The Tiled map under the asset folder; empty for a world built by code.
    std::string map;
    int totalBarrel = 0;
    int totalBlock = 0;
    // Level 5 has no barrels and leaves the save record's barrel count alone.
    bool writesBarrelNo = true;
    // In loading order.
    std::vector<LevelSound> sounds;
    // insContainer always exists; these come over it in this order.
    bool heliContainer = false;
    bool bulletContainer = true;
    // Its levels, and only they, run the bomb pass.
    bool bombContainer = false;
    bool splashContainer = false;
    // removeItem and removeKan; level 5 has no effect slots.
    bool effectCleanup = true;
    std::vector<Kind> volumeKinds;
    // Levels 6 and 11 round the distance down before the volume rule.
    bool wholeDistance = false;
    Clamps clamps;
    int idleLegsFrame = 16;
    // Level 11 keeps taking the dead out after a loss.
    bool removesAfterLoss = false;
    // The water levels give the commando his splash permission.
    bool commandoSplashes = false;
    // Clips of myBackground that show the device language's frame.
    std::vector<std::string> hintClips;
};

// The table entry of level 1 ... 20.
const LevelConfig& levelConfig(int number);

}  // namespace commando
