/*
 * Carries a throw from the draw to the flying bomb: shoot plays the sound, adds the bomb, shows a
 * flash where the class keeps one, then asks launch for place and direction and hands the bomb to
 * flyBomb.
 */
#include "actors/bomb_thrower.h"

#include "actors/bomb_flight.h"
#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr int kThrowForce = 30;

}  // namespace

BombThrower::BombThrower(std::string symbol, const std::string& shootSoundPath, double markerX,
                         double markerY)
    : Actor(std::move(symbol)),
      riflePoint(pf::art::library().create("gunPointMc")),
      shootSound(std::make_shared<pf::Sound>(shootSoundPath)),
      markerX_(markerX),
      markerY_(markerY) {}

void BombThrower::addMarker() {
    addChild(riflePoint);
    riflePoint->setPosition(markerX_, markerY_);
}

void BombThrower::throwByChance(int chances) {
    randomShootChance = drawBelow(chances);
    if (randomShootChance == 1) shoot();
}

void BombThrower::shoot() {
    if (keepsShot()) {
        playInto(*shootSound, classChannel());
    } else {
        shootSound->play();
    }
    // Without a bomb container the shot is heard but nothing flies.
    if (!bombContainer) return;
    auto bomb = std::make_shared<bombaMc>();
    bombContainer->addChild(bomb);
    bomb->force = kThrowForce;
    if (keepsShot()) {
        muzzleFlash(*riflePoint, 0);
        spare->setScaleX(-scaleX());
    }
    // Asked after the flash is in place, because bomberTerrorMc's launch measures the marker with
    // its flashes.
    const Launch from = launch();
    bomb->setPosition(from.x, from.y);
    const double sign = from.toRight ? 1 : -1;
    // The direction is fixed at the throw, but force is read anew each frame: bombaMc's update
    // lowers it, so the steps shrink to 0.
    flyBomb(*this, bomb, [sign](bombaMc& b) {
        b.setX(b.x() + sign * b.force);
        ++b.range;
    });
}

}  // namespace commando
