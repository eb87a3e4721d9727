// Scenery past the ends of a level's world, so that the view never shows what lies under the
// level: the camera may run a little past the art (the world's measure counts whatever sticks
// out of it), and may look below the floor of a pit.
#pragma once

#include "platform/art/library.h"
#include "platform/art/tiled_map.h"
#include "platform/container.h"

namespace commando {

// `world` holds the instances of `layer`, first and in order, as the map made them. Each row
// of wide pieces that runs to an end of the art goes on by one piece past it, a backdrop
// across a gap between its tiles, and the floor and the backdrops go on downward in their
// bottom colours. None of it counts in the world's
// bounds, so the playfield and everything measured stay as the map has them.
void addWorldSkirts(pf::Container& world, const pf::art::MapLayer& layer,
                    const pf::art::Library& art);

}  // namespace commando
