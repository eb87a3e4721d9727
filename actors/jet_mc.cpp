/*
 * Sets the jet-pack gunman's numbers and runs him as three behaviours: marker, then aim and shot,
 * then flame, jump and walk. The shot draw (1 in 20) and the jump draw (1 in 30) are separate, so
 * both can come up in one frame.
 */
#include "actors/jet_mc.h"

#include "actors/angle_factor.h"
#include "actors/chance.h"

namespace commando {
namespace {

const GunSpec kJetGun{.gunSymbol = "jetGunMc",
                      .mountX = -20,
                      .mountY = 15,
                      .tip = 185,
                      .angleFactor = kGameAngle,
                      .minAim = -35,
                      .maxAim = 20,
                      .bulletSpeed = 25};

}  // namespace

jetMc::jetMc()
    : Gunman("jetMc", kJetGun),
      gunSound(std::make_shared<pf::Sound>("sesler/madde/22.mp3")),
      jetFlame(getChildByName("jetFlame")) {}

void jetMc::setUp() {
    // Drawn once per man, from 300 to 800: a 4 gives 600, and he walks with the bounds 600 and
    // 1100.
    randomNum = (drawFromOne(6) + 2) * 100;
    addGun();
    behave("gunPointUpdate", [this] { gunPointUpdate(); });
    behave("jet_shootOrNot", [this] { jet_shootOrNot(); });
    behave("jet_walkOrNot", [this] { jet_walkOrNot(); });
}

void jetMc::jet_shootOrNot() {
    aimAtCommando();
    randomShootChance = drawBelow(20);
    if (randomShootChance == 1) shoot_gun();
}

void jetMc::jet_walkOrNot() {
    // Gravity is negative while rising and positive while falling, so the flame shows both ways.
    if (jetFlame) jetFlame->setVisible(gravity != 0);
    randomJumpChance = drawBelow(30);
    if (randomJumpChance == 1 && canJump()) actorJump(250, 2);
    walkInBand(randomNum, 8, randomNum + 500);
}

void jetMc::shoot_gun() {
    playInto(*gunSound, jetSoundChannel());
    fireGun();
}

}  // namespace commando
