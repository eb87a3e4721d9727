#include "runtime/combat/bullet_flight.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "actors/angle_factor.h"
#include "platform/event.h"

namespace commando {
namespace {

// One mover per bullet, so the key carries the bullet, which outlives its mover.
std::string moverKey(const char* mover, const Bullet* bullet) {
    return std::string(mover) + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(bullet));
}

}  // namespace

void flyBullet(pf::EventTarget& shooter, const BulletPtr& bullet, double speed, bool mirrored) {
    const std::string forward = moverKey("bulletUpdate", bullet.get());
    const std::string inverse = moverKey("bulletUpdateInverse", bullet.get());
    const double sign = mirrored ? -1 : 1;
    // The path is read back from the bullet each frame, so nothing the shooter does later
    // turns it.
    shooter.onFrame(mirrored ? inverse : forward, [bullet, speed, sign] {
        const double b = bullet->rotation() * kGameAngle;
        bullet->setPosition(bullet->x() + sign * std::cos(b) * speed,
                            bullet->y() + sign * std::sin(b) * speed);
        ++bullet->range;
    });
    const std::weak_ptr<pf::EventTarget> owner = shooter.weak_from_this();
    bullet->addEventListener(
        pf::ev::removed, "removeBullet", [owner, forward, inverse](pf::Event& event) {
            if (auto s = owner.lock()) {
                s->offFrame(forward);
                s->offFrame(inverse);
            }
            event.currentTarget->removeEventListener(pf::ev::removed, "removeBullet");
        });
}

}  // namespace commando
