// The refill spawner's draw and drop: one kind of nine, or nothing, dropped from above the
// world anywhere along it.
#pragma once

#include <vector>

#include "actors/kind.h"

namespace commando {

class Level;

struct SpawnDraw {
    // 0 spawns nothing; 1 ... 9 name the kinds, rifleman first, minigun man last.
    int kind = 0;
    // From 100 left of the world's left edge to 100 short of its right one.
    int x = 0;
};

// Two draws: the kind, then x over the world's width as it is now.
SpawnDraw drawEnemy(const Level& level);

// Kinds 1 ... 9: the figure is made, held in its roster field, added on top of insContainer
// and then put at (x, -300), where it falls in; kind 0 does nothing.
void dropEnemy(Level& level, const SpawnDraw& draw);

// The kinds of draws 1 ... 9, in that order.
std::vector<Kind> droppedKinds();

}  // namespace commando
