#include "runtime/door_push.h"

namespace commando {
namespace {

constexpr double kMargin = 100;

}  // namespace

void pushOffDoor(Figure& figure, const pf::DisplayObject& door) {
    if (!figure.ghost || !door.hitTestObject(*figure.ghost)) return;
    // The body box's left edge and width in the figure, as the side push reads them.
    const pf::Rect body = figure.ghost->getBounds(&figure);
    const double doorRight = door.x() + door.width();
    if (door.x() > figure.x() + kMargin) {
        figure.setX(door.x() - body.width() / 2 - kMargin);
    } else if (doorRight < figure.x() - kMargin) {
        // As with the obstacles, only this side counts the body box's offset.
        figure.setX(doorRight + body.left + body.width() / 2 + kMargin);
    }
}

}  // namespace commando
