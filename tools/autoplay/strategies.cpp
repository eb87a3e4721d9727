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
    // The channel between the piers.
    Strategy{.level = "bolum_11",
             .jumpGaps = true,
             .spots = {{.targetX = 1460, .standX = 650}, {.targetX = 3666, .standX = 2850}}},
    Strategy{.level = "bolum_12", .jumpGaps = true},
    // The grenade launcher; the dry channel near the start.
    Strategy{.level = "bolum_13", .weapon = Weapon::grenades, .jumpGaps = true},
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
