// Sends a bomb on its way: a mover, a per-frame handler of whoever threw it, runs `step` on
// the bomb every frame until the bomb leaves its container, even after the thrower has left
// the display.
#pragma once

#include <functional>

#include "actors/bomba_mc.h"
#include "platform/event_target.h"

namespace commando {

void flyBomb(pf::EventTarget& thrower, const BombPtr& bomb, std::function<void(bombaMc&)> step);

}  // namespace commando
