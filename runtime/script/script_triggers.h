// The conditions that script steps test, in the words the level scripts use. "Latest K" is
// the figure held by kind K's roster field: an empty field holds no condition.
#pragma once

#include <functional>

#include "actors/figure.h"
#include "actors/kind.h"
#include "platform/container.h"

namespace commando {

class Level;

// The commando's world x: greater than x, or at least x.
bool commandoBeyond(const Level& level, double x);
bool commandoAtLeast(const Level& level, double x);
// The commando's stage x, as the world step last stored it.
bool screenBeyond(const Level& level, double x);
// insContainer holds one child: the commando alone while he lives.
bool allClear(const Level& level);
bool commandoAlive(const Level& level);
// Latest K dead: the roster field holds a figure marked dead.
bool latestDead(const FigurePtr& latest);
// Latest K in C: the roster field holds a figure that the container holds.
bool latestIn(const pf::DisplayObject* latest, const pf::Container* container);
// The prop's part overlaps the commando's body box.
bool touchesCommando(const Level& level, const pf::DisplayObject* part);

// The same, as a step's trigger: the commando at world x or beyond; latest K in insContainer
// (the figure just spawned has landed there, or is still there).
std::function<bool()> whenAtLeast(const Level& level, double x);
std::function<bool()> whenLanded(const Level& level, Kind kind);

}  // namespace commando
