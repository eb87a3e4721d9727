#include "runtime/combat/grenade_launcher.h"

#include <cmath>
#include <memory>

#include "actors/angle_factor.h"
#include "actors/bomb_flight.h"
#include "actors/bomba_mc.h"
#include "platform/art/library.h"
#include "runtime/effects/art_class_registration.h"
#include "runtime/sound/commando_sound.h"

namespace commando {
namespace {

constexpr int kReadyFrame = 1;
constexpr int kThrowForce = 30;

}  // namespace

void LauncherLevel::setUp() {
    pf::art::Library& art = pf::art::library();
    // Only while this level mounts its weapon.
    const ArtClassRegistration launcher(art, "rifleMc", [&art] {
        auto clip = std::make_shared<pf::Clip>();
        art.build(*clip, "launcherMc");
        return clip;
    });
    Level::setUp();
}

// Nothing ever stops the launcher, so the play changes nothing; a tap throws only while it
// shows its ready frame, once in each run through its frames.
void LauncherLevel::shoot_rifle(pf::Event& /*event*/) {
    weapon.rifle->play();
    if (weapon.rifle->currentFrame() == kReadyFrame) throwGrenade();
}

void LauncherLevel::throwGrenade() {
    if (!bombContainer) return;
    playCommandoSound(sounds, sounds.rifleSound);
    auto bomb = std::make_shared<bombaMc>();
    bombContainer->addChild(bomb);
    bomb->force = kThrowForce;

    auto flash = pf::art::library().create("spareMc");
    slots.spare = flash;
    weapon.riflePoint->addChild(flash);
    flash->setPosition(0, 0);
    flash->setRotation(weapon.rifle->rotation());

    const Figure& hero = *commando;
    const pf::DisplayObject& muzzle = *weapon.riflePoint;
    // Mirrored with the commando when he faces left.
    const double sign = hero.scaleX() == 1 ? 1 : -1;
    bomb->setPosition(hero.x() + sign * muzzle.x(), hero.y() + muzzle.y());
    bomb->setRotation(sign * weapon.rifle->rotation());
    // Along the aim by the grenade's force of the moment, which the grenade itself lowers.
    flyBomb(*this, bomb, [sign](bombaMc& b) {
        const double a = b.rotation() * kGameAngle;
        b.setPosition(b.x() + sign * std::cos(a) * b.force, b.y() + sign * std::sin(a) * b.force);
        ++b.range;
    });
}

}  // namespace commando
