#include "runtime/props/door_push.h"

namespace commando {
namespace {

constexpr double kMargin = 100;

}  // namespace

void pushOffDoor(Figure& figure, const pf::DisplayObject& door) {
    if (!figure.ghost || !door.hitTestObject(*figure.ghost)) return;
    // The body box's x and width in the figure, as the side push reads them.
    const pf::DisplayObject& body = *figure.ghost;
    const double doorRight = door.x() + door.width();
    if (door.x() > figure.x() + kMargin) {
        figure.setX(door.x() - body.width() / 2 - kMargin);
    } else if (doorRight < figure.x() - kMargin) {
        // As with the obstacles, only this side counts the body box's offset.
        figure.setX(doorRight + body.x() + body.width() / 2 + kMargin);
    }
}

}  // namespace commando
