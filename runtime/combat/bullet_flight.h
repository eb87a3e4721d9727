// Sends a bullet on its way: a mover, a per-frame handler of the shooter, steps it `speed`
// units a frame along its rotation (backwards when `mirrored`, for a shooter facing left) and
// counts its range; when the hit pass takes the bullet off the display the mover goes too.
#pragma once

#include "actors/bullet.h"
#include "platform/event_target.h"

namespace commando {

void flyBullet(pf::EventTarget& shooter, const BulletPtr& bullet, double speed, bool mirrored);

}  // namespace commando
