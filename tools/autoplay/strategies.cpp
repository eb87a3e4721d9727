// One row per level that needs more than walking on and fighting. Record a level's replay
// with tools/autoplay once its row is in (see README).
#include <algorithm>
#include <array>

#include "tools/autoplay/strategy.h"

namespace autoplay {
namespace {

const std::array kStrategies = {
    // The two switches raise the gate.
    Strategy{.level = "bolum_02", .shoot = {{"dm1", 21}, {"dm2", 21}}},
    // The last rifleman's card, then the door, which lets the chainsaw man out.
    Strategy{.level = "bolum_04", .touch = {"cardInto"}, .doors = {{"kapi", 20}}},
    // Grenades down the canyon, over the two stake pits; a blade first.
    Strategy{.level = "bolum_08",
             .weapon = Weapon::grenades,
             .jumpOver = {"kazik_1", "kazik_2"},
             .first = {"kilicliMc", "deccalMc", "chainSawMc"}},
    // Grenades over the canyon floor and down into the flame-thrower's trench.
    Strategy{.level = "bolum_09",
             .weapon = Weapon::grenades,
             .first = {"chainSawMc", "deccalMc", "kilicliMc"}},
    // Across the flooded channel.
    Strategy{.level = "bolum_10", .jumpGaps = true},
    // The channel between the piers.
    Strategy{.level = "bolum_11",
             .jumpGaps = true,
             .dodgeBombs = true,
             .spots = {{.targetX = 1460, .standX = 650}, {.targetX = 3666, .standX = 2850}}},
    Strategy{.level = "bolum_12", .jumpGaps = true, .dodgeBombs = true},
    // The grenade launcher; the dry channel near the start.
    Strategy{.level = "bolum_13", .weapon = Weapon::grenades, .jumpGaps = true},
    // The swordsmen of the start from where he starts; the tank and the swordsman beside it
    // from beyond its bombs; who drops in from above is shot on the way down.
    Strategy{.level = "bolum_14",
             .spots = {{.targetX = 150, .standX = 400},
                       {.targetX = 780, .standX = 400},
                       {.targetX = 3470, .standX = 2750}},
             .first = {"chainSawMc", "deccalMc"}},
    // Who drops in from above is shot on the way down.
    Strategy{.level = "bolum_15", .first = {"chainSawMc", "deccalMc"}},
    // The stake pit across the road; the bomb throwers shot from beyond where their bombs
    // come down.
    Strategy{.level = "bolum_16",
             .jumpOver = {"kazik"},
             .dodgeBombs = true,
             .spots = {{.targetX = 1670, .standX = 830},
                       {.targetX = 5430, .standX = 4600},
                       {.targetX = 8333, .standX = 7500}}},
    Strategy{.level = "bolum_17",
             .jumpOver = {"kazik"},
             .dodgeBombs = true,
             .spots = {{.targetX = 1670, .standX = 820},
                       {.targetX = 5430, .standX = 4580},
                       {.targetX = 9450, .standX = 8600}}},
    Strategy{.level = "bolum_18",
             .dodgeBombs = true,
             .spots = {{.targetX = 1720, .standX = 870},
                       {.targetX = 5333, .standX = 4480},
                       {.targetX = 8333, .standX = 7480}}},
    Strategy{.level = "bolum_19",
             .dodgeBombs = true,
             .spots = {{.targetX = 1260, .standX = 450}, {.targetX = 5225, .standX = 4400}}},
    // The first bomb thrower is shot from far left of where its bombs come down.
    Strategy{.level = "bolum_20",
             .dodgeBombs = true,
             .spots = {{.targetX = 835, .standX = 130}, {.targetX = 5225, .standX = 4400}}},
};

}  // namespace

std::span<const Strategy> strategies() {
    return kStrategies;
}

Strategy strategyFor(const std::string& level) {
    const auto row = std::find_if(kStrategies.begin(), kStrategies.end(),
                                  [&](const Strategy& s) { return s.level == level; });
    if (row != kStrategies.end()) return *row;
    return Strategy{.level = level};
}

}  // namespace autoplay
