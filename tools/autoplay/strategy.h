// How the scripted player clears one level, as data: one row per level module, in
// strategies.cpp. A level without a row is played by the default row: walk right, fight
// what comes, shoot barrels from beyond their blast.
//
// Props are named as in the level: the instance name of a child of the world, or of a part
// of one (a prop that the script makes carries no name of its own, but its parts do).
#pragma once

#include <span>
#include <string>
#include <vector>

namespace autoplay {

enum class Weapon {
    rifle,     // shoots straight along the aim
    grenades,  // throws along the aim by force: he aims where it bursts
};

struct PropFrame {
    std::string prop{};
    int frame = 0;  // it counts while it shows a frame below this one
};

// To fight the stationary enemy that stands within 200 of `targetX`, he first walks to
// `standX` (a spot that gives a clear line, or one his grenades reach it from).
struct Spot {
    double targetX = 0;
    double standX = 0;
};

struct Strategy {
    std::string level{};  // the module, "bolum_NN"
    // He touches nothing at all: the level plays itself out.
    bool hold = false;
    Weapon weapon = Weapon::rifle;
    // Walked to and touched whenever one is in the world (a card to take); he jumps for one
    // that hangs above him.
    std::vector<std::string> touch{};
    // Shot from where he stands while in a clear line ahead (switches).
    std::vector<PropFrame> shoot{};
    // End his way while shut: he waits a little before one, facing it (a door that opens).
    std::vector<PropFrame> doors{};
    // Jumped over on his way (stakes in a pit).
    std::vector<std::string> jumpOver{};
    // Where the floor ahead ends he jumps, twice, across.
    bool jumpGaps = false;
    // Keeps out of where thrown bombs can still burst.
    bool dodgeBombs = false;
    std::vector<Spot> spots{};
    // Enemy symbols fought before any nearer one, once they are within reach.
    std::vector<std::string> first{};
};

// The rows, and the row of a level module (or the default row under that name).
std::span<const Strategy> strategies();
Strategy strategyFor(const std::string& level);

}  // namespace autoplay
