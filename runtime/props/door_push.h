// A door that keeps figures off it with a margin: the side push of the obstacles, set down
// 100 further away, with no height or visibility test, whatever frame the door shows.
#pragma once

#include "actors/figure.h"
#include "platform/display_object.h"

namespace commando {

void pushOffDoor(Figure& figure, const pf::DisplayObject& door);

}  // namespace commando
