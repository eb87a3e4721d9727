/*
 * Keeps the bullet rules per level in one table, built on first use. Rows start with every rule
 * off, and the exceptions are switched on by level number.
 */
#include "runtime/hit_config.h"

#include <array>
#include <cstddef>

namespace commando {
namespace {

std::array<HitConfig, 21> buildTable() {
    std::array<HitConfig, 21> table{};
    table[0].plainDeaths = true;  // index 0: the endless mode
    table[2].switches = true;
    for (int n : {2, 3, 10, 11, 14, 15, 16, 17, 18, 19, 20}) table[n].heliStep = true;
    table[11].heliHitByOwnBullets = true;
    table[14].tankHologram = true;
    return table;
}

}  // namespace

const HitConfig& hitConfig(int levelNumber) {
    static const std::array<HitConfig, 21> table = buildTable();
    // Numbers outside 1 to 20, such as 0 or 21, share the endless mode's row.
    if (levelNumber < 1 || levelNumber > 20) return table[0];
    return table[static_cast<std::size_t>(levelNumber)];
}

}  // namespace commando
