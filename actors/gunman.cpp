#include "actors/gunman.h"

#include <algorithm>
#include <cmath>

#include "platform/art/library.h"

namespace commando {

Gunman::Gunman(std::string symbol, const GunSpec& spec)
    : Actor(std::move(symbol)),
      spec_(spec),
      gun_(pf::art::library().create(spec.gunSymbol)),
      gunPoint_(pf::art::library().create("gunPointMc")) {}

void Gunman::addGun() {
    addChild(gun_);
    gun_->setPosition(spec_.mountX, spec_.mountY);
    addChild(gunPoint_);
}

void Gunman::gunPointUpdate() {
    const double r = gun_->rotation() * spec_.angleFactor;
    gunPoint_->setPosition(gun_->x() + std::cos(r) * spec_.tip,
                           gun_->y() + std::sin(r) * spec_.tip);
}

void Gunman::aimAtCommando() {
    // Each side takes its differences in its own order: straight behind, the sign of the
    // zero decides which way the angle goes round.
    if (scaleX() == 1) {
        gunAngle_ = std::atan2(commando->y() - y(), commando->x() - x()) / spec_.angleFactor;
    } else if (scaleX() == -1) {
        gunAngle_ = std::atan2(y() - commando->y(), x() - commando->x()) / -spec_.angleFactor;
    }
    gun_->setRotation(gunAngle_);
    gun_->setRotation(std::clamp(gun_->rotation(), spec_.minAim, spec_.maxAim));
    faceCommando();
}

void Gunman::fireGun(std::function<void(Bullet&)> step, std::function<void()> ended) {
    BulletPtr bullet = newBullet();
    if (!bullet) return;
    const double r = gun_->rotation();
    muzzleFlash(*gunPoint_, r);
    // Any facing but exactly 1 shoots the mirror image: from the mirrored marker, along the
    // negated rotation, moved backwards.
    const bool forward = scaleX() == 1;
    const double sign = forward ? 1 : -1;
    bullet->setPosition(x() + sign * gunPoint_->x(), y() + gunPoint_->y());
    bullet->setRotation(sign * r);
    const double f = spec_.angleFactor;
    const double v = spec_.bulletSpeed;
    moveBullet(
        bullet, forward ? "bulletUpdate" : "bulletUpdateInverse",
        [f, v, sign, step = std::move(step)](Bullet& b) {
            b.setX(b.x() + sign * std::cos(b.rotation() * f) * v);
            b.setY(b.y() + sign * std::sin(b.rotation() * f) * v);
            ++b.range;
            if (step) step(b);
        },
        std::move(ended));
}

}  // namespace commando
