// What script steps do besides spawns and props (Level::spawn, Level::addProp): forced kills, hint
// fades, props and the camera re-centre after the arena limit moves.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "actors/figure.h"
#include "platform/clip.h"
#include "platform/container.h"

namespace commando {

class Level;

// A clip of the art symbol without code, added on top of myBackground and placed.
pf::ClipPtr addClip(Level& level, const std::string& symbol, double x, double y);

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
