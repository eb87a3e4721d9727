/*
 * Builds a bullet from its art symbol, `bulletMc` unless another is given.
 */
#include "actors/bullet.h"

#include "platform/art/library.h"

namespace commando {

Bullet::Bullet() : Bullet("bulletMc") {}

Bullet::Bullet(const std::string& symbol) {
    pf::art::library().build(*this, symbol);
}

}  // namespace commando
