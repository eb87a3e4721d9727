/*
 * Passes the drop's own symbol name to the Bullet constructor.
 */
#include "actors/heli_bullet_mc.h"

namespace commando {

heliBulletMc::heliBulletMc() : Bullet("heliBulletMc") {}

}  // namespace commando
