// What script steps do: spawns by the spawn protocol, forced kills, hint fades, props and
// the camera re-centre after the arena limit moves.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/clip.h"
#include "platform/container.h"
#include "runtime/figure.h"

namespace commando {

class Level;

enum class Facing { own, left, right };

void face(pf::DisplayObject& figure, Facing facing);

// Made without arguments, held in its roster field at once, added on top of its container
// (where an actor sets itself up at the origin) and only then placed and turned.
template <class K, class Field>
std::shared_ptr<K> spawn(Field& field, pf::Container& into, double x, double y,
                         Facing facing = Facing::own) {
    auto figure = std::make_shared<K>();
    field = figure;
    into.addChild(figure);
    figure->setPosition(x, y);
    face(*figure, facing);
    return figure;
}

// The helicopter is marked alive before it goes into its container.
template <class K>
std::shared_ptr<K> spawnAlive(FigurePtr& field, pf::Container& into, double x, double y) {
    auto figure = std::make_shared<K>();
    field = figure;
    figure->isDead = false;
    into.addChild(figure);
    figure->setPosition(x, y);
    return figure;
}

// A clip of the art symbol, added on top of myBackground and placed; held in `field`.
pf::ClipPtr addProp(Level& level, pf::ClipPtr& field, const std::string& symbol, double x,
                    double y);

// Marks the latest figure dead and nothing more: the next world step that reaches it takes it
// away without an effect. Outside insContainer nothing takes it away.
void forceKill(const FigurePtr& latest);

// Alpha to 0 over a second; the clip stays where it is.
void fadeOut(pf::DisplayObject* clip);

// Locks the joystick, sets the new arena limit where one is given, and eases the world so
// that the commando stands at `screenX`; the joystick is free again when the ease ends.
void lockedRecentre(Level& level, double screenX, std::optional<double> newLimit);

// Eases the world so that the commando stands at `screenX`, only when he stands right of it;
// the joystick stays live.
void openRecentre(Level& level, double screenX);

}  // namespace commando
