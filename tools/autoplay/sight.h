// What the scripted player sees of a running level each frame, in world coordinates: the
// commando, the enemies, the bullets in flight and the props that his strategy names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tools/autoplay/strategy.h"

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
    bool falling = false;  // coming down: it lands near where it is now
};

struct Shot {
    const void* id;
    pf::Point at;
};

struct Bomb {
    const void* id;
    pf::Point at;
    int force;  // its sideways speed
    int range;  // frames flown: it bursts at 30
};

struct Sight {
    int levelNumber = 0;
    bool won = false;
    bool lost = false;
    double x = 0, y = 0;  // the commando's origin
    double facing = 1;
    double aim = 0;         // the rifle's rotation, up negative
    bool standing = false;  // on something, not rising or falling
    bool canJump = false;
    int jumpsUsed = 0;
    int magazine = 0;
    bool dragging = false;  // the joystick holds the pointer
    bool locked = false;    // the joystick is off while the world re-centres
    double limit = 0;       // the arena's right end
    std::vector<Enemy> enemies;
    std::vector<Shot> enemyShots;
    std::vector<Bomb> bombs;
    std::optional<pf::Point> heli;
    std::vector<pf::Rect> barrels;  // visible ones
    std::vector<pf::Rect> blocks;
    // The strategy's props: those to shoot, not yet at their frame; the first to touch that
    // is in the world; the nearest shut door ahead; the hazards to jump over.
    std::vector<pf::Rect> targets;
    std::optional<pf::Point> touch;
    std::optional<double> doorX;
    std::vector<pf::Rect> hazards;
    // Stage points of the controls, and of the won panel's next-level button once shown.
    pf::Point joystick, shootButton, jumpButton;
    std::optional<pf::Point> nextLevel;
};

Sight look(const commando::Level& level, const Strategy& strategy);

}  // namespace autoplay
