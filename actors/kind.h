// The kinds of figure a script spawns; each actor class names its own as `kind`, and a level
// keeps the latest figure of each.
#pragma once

#include <cstddef>

namespace commando {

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
    tenekePoint,
    dreska,
};

constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::dreska) + 1;

}  // namespace commando
