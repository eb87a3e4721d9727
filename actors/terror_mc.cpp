/*
 * Arms the figure, then registers the frame steps that aim and may shoot, and that may jump and
 * walk. Set-up is split into addKeles and terrorYapayZeka, so a subclass can call both and replace
 * only the virtual walk step.
 */
#include "actors/terror_mc.h"

#include "actors/angle_factor.h"
#include "actors/chance.h"

namespace commando {
namespace {

const GunSpec kKeles{.gunSymbol = "kelesMc",
                     .mountX = -20,
                     .mountY = 15,
                     .tip = 168,
                     .angleFactor = kGameAngle,
                     .minAim = -35,
                     .maxAim = 20,
                     .bulletSpeed = 25};

// 300, 400 ... 800, each as likely.
int keepOffDistance() {
    return (drawFromOne(6) + 2) * 100;
}

}  // namespace

terrorMc::terrorMc() : terrorMc("terrorMc") {}

terrorMc::terrorMc(std::string symbol)
    : Gunman(std::move(symbol), kKeles),
      kelesSound(std::make_shared<pf::Sound>("sesler/madde/24.mp3")) {}

void terrorMc::setUp() {
    // Drawn before the walk step is registered, since that step reads it every frame.
    randomNum = keepOffDistance();
    addKeles();
    terrorYapayZeka();
}

void terrorMc::addKeles() {
    addGun();
    behave("kelesPointUpdate", [this] { gunPointUpdate(); });
}

void terrorMc::terrorYapayZeka() {
    behave("terror_shootOrNot", [this] { terror_shootOrNot(); });
    behave("terror_walkOrNot", [this] { terror_walkOrNot(); });
}

void terrorMc::terror_shootOrNot() {
    aimAtCommando();
    // Also behind the won or lost panel.
    randomShootChance = drawFromOne(100);
    if (randomShootChance == 1) shoot_keles();
}

void terrorMc::terror_walkOrNot() {
    jumpByChance();
    // A draw of 1 gives the band 300 to 800, a draw of 6 gives 800 to 1300.
    walkInBand(randomNum, 8, randomNum + 500);
}

void terrorMc::jumpByChance() {
    // Drawn even when no jump is possible; a 1 drawn then is lost, not saved up.
    randomJumpChance = drawFromOne(50);
    if (canJump() && randomJumpChance == 1) actorJump(200, 0.4);
}

void terrorMc::shoot_keles() {
    playInto(*kelesSound, terrorSoundChannel());
    fireGun();
}

}  // namespace commando
