/*
 * Passes each figure to the shared door push, without the stage.
 */
#include "runtime/props/door.h"

#include "runtime/props/door_push.h"

namespace commando {

void Door::meetFigure(PropStage& /*stage*/, Figure& figure) {
    pushOffDoor(figure, *this);
}

}  // namespace commando
