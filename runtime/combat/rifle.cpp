// The commando's rifle: mounting, the muzzle marker, the 20-shot magazine and its reload by
// taps, and the shot.
#include <cmath>

#include "actors/angle_factor.h"
#include "platform/art/library.h"
#include "runtime/combat/bullet_flight.h"
#include "runtime/level.h"
#include "runtime/sound/commando_sound.h"

namespace commando {
namespace {

constexpr int kMagazine = 20;
// The rifle clip shows the weapon ready again here; a tap must catch it on this frame.
constexpr int kReloadedFrame = 25;
constexpr double kMountBehind = 25;
constexpr double kBulletSpeed = 40;

void fire(Level& level) {
    if (!level.bulletContainer) return;
    playCommandoSound(level.sounds, level.sounds.rifleSound);
    --level.weapon.rifleMaxBullet;

    auto bullet = std::make_shared<Bullet>();
    bullet->setName("comBullet");
    level.bulletContainer->addChild(bullet);
    bullet->range = 0;

    // On the marker, so it turns and mirrors with the rifle; only the slot's flash is cleared.
    auto flash = pf::art::library().create("spareMc");
    level.slots.spare = flash;
    level.weapon.riflePoint->addChild(flash);
    flash->setPosition(0, 0);
    flash->setRotation(level.weapon.rifle->rotation());

    const Figure& hero = *level.commando;
    const pf::DisplayObject& muzzle = *level.weapon.riflePoint;
    const bool facingRight = hero.scaleX() == 1;
    if (facingRight) {
        bullet->setPosition(hero.x() + muzzle.x(), hero.y() + muzzle.y());
        bullet->setRotation(level.weapon.rifle->rotation());
    } else {
        bullet->setPosition(hero.x() - muzzle.x(), hero.y() + muzzle.y());
        bullet->setRotation(-level.weapon.rifle->rotation());
    }
    flyBullet(level, bullet, kBulletSpeed, !facingRight);
}

}  // namespace

void Level::addRifle() {
    pf::art::Library& art = pf::art::library();
    weapon.rifle = art.create("rifleMc");
    weapon.riflePoint = art.create("gunPointMc");
    commando->addChild(weapon.rifle);
    weapon.rifle->setPosition(weapon.rifle->x() - kMountBehind,
                              weapon.rifle->y() + config.controls.weaponDrop);
    commando->addChild(weapon.riflePoint);
    weapon.riflePoint->setPosition(weapon.rifle->x() + weapon.rifle->width(), weapon.rifle->y());
    onFrame("riflePointUpdate", [this] { riflePointUpdate(); });
}

// Runs before the joystick handler, so a shot leaves from where the last frame's aim put it.
void Level::riflePointUpdate() {
    const double a = weapon.rifle->rotation() * kGameAngle;
    const double muzzle = config.controls.muzzle;
    weapon.riflePoint->setPosition(weapon.rifle->x() + std::cos(a) * muzzle,
                                   weapon.rifle->y() + std::sin(a) * muzzle);
}

void Level::shoot_rifle(pf::Event& /*event*/) {
    if (config.controls.clickOnly) {
        playCommandoSound(sounds, sounds.switchSound);
        return;
    }
    if (weapon.rifleMaxBullet == 0) {
        weapon.rifleReloading = true;
        rifleChargerControl();
    }
    // A tap that has just completed the reload fires too.
    if (!weapon.rifleReloading) fire(*this);
}

void Level::rifleChargerControl() {
    weapon.rifle->play();
    if (weapon.rifle->currentFrame() == 1) playCommandoSound(sounds, sounds.reloadRifleSound);
    if (weapon.rifle->currentFrame() == kReloadedFrame) {
        weapon.rifle->gotoAndStop(1);
        weapon.rifleMaxBullet = kMagazine;
        weapon.rifleReloading = false;
    }
}

}  // namespace commando
