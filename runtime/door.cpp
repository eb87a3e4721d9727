/*
 * Passes a met figure to pushOffDoor, with the door as obstacle.
 */
#include "runtime/door.h"

#include "runtime/door_push.h"

namespace commando {

void Door::meetFigure(PropStage& /*stage*/, Figure& figure) {
    pushOffDoor(figure, *this);
}

}  // namespace commando
