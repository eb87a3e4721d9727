// What the scripted player sees of a running level each frame, in world coordinates: the
// commando, the enemies, the bullets in flight and the props that matter to a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace commando {
class Level;
}

namespace autoplay {

enum class Threat {
    gunman,      // keeps its distance and shoots
    melee,       // walks up and strikes
    stationary,  // strikes or shoots from where it stands
    flame,       // burns what stands in front of it
};

struct Enemy {
    const void* id;
    std::string symbol;
    pf::Point body;  // centre of its body box
    double x;        // origin
    Threat threat;
    double facing = 1;  // its horizontal scale
};

struct Shot {
    const void* id;
    pf::Point at;
};

struct Sight {
    int levelNumber = 0;
    bool won = false;
    bool lost = false;
    double x = 0, y = 0;  // the commando's origin
    double facing = 1;
    bool standing = false;  // on something, not rising or falling
    bool canJump = false;
    int jumpsUsed = 0;
    int magazine = 0;
    // The grenade levels: the launcher throws only while it shows its first frame.
    bool launcher = false;
    int weaponFrame = 0;
    double aim = 0;         // the weapon's rotation now
    bool dragging = false;  // the joystick holds the pointer
    double limit = 0;       // the arena's right end
    std::vector<Enemy> enemies;
    std::vector<Shot> enemyShots;
    std::optional<pf::Point> heli;
    std::vector<pf::Rect> barrels;  // visible ones
    std::vector<pf::Rect> blocks;
    // Stake pits: ground that kills him.
    std::vector<pf::Rect> stakes;
    // Level 2's switches not yet thrown.
    std::vector<pf::Rect> switches;
    std::optional<pf::Point> card;
    // Level 4's door, while it still stands in the way.
    std::optional<double> doorX;
    // Stage points of the controls, and of the won panel's next-level button once shown.
    pf::Point joystick, shootButton, jumpButton;
    std::optional<pf::Point> nextLevel;
};

Sight look(const commando::Level& level);

}  // namespace autoplay
