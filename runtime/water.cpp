/*
 * Places the water as a prop first, so that `level.water` is set when keepOnTop takes it.
 */
#include "runtime/water.h"

#include "runtime/level.h"
#include "runtime/script_actions.h"

namespace commando {

pf::ClipPtr addWater(Level& level, double x, double y) {
    addProp(level, level.water, "waterMc", x, y);
    level.scenario.keepOnTop(level.water);
    return level.water;
}

}  // namespace commando
