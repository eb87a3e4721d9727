// The water of the coast levels: a front prop, drawn over every figure, bullet and effect of
// myBackground, that the world step's splash check tests figures against.
#pragma once

#include "platform/clip.h"

namespace commando {

class Level;

// Makes the water, puts it on myBackground at (x, y), holds it in the level's `water` and
// raises it to the top of myBackground every frame from then on.
pf::ClipPtr addWater(Level& level, double x, double y);

}  // namespace commando
