#include "runtime/door.h"

#include "runtime/door_push.h"

namespace commando {

void Door::meetFigure(Level& /*level*/, Figure& figure) {
    pushOffDoor(figure, *this);
}

}  // namespace commando
