/*
 * Drives the bald gunman with three behaviours that share randomChance. The marker moves first,
 * the shot step reads the draw left from the previous frame, and the walk step then replaces it.
 * Registering the walk step before the shot step would make a shot follow its draw in the same
 * frame.
 */
#include "actors/kel_adam_mc.h"

#include "actors/angle_factor.h"
#include "actors/chance.h"

namespace commando {
namespace {

const GunSpec kMp4{.gunSymbol = "mp4Mc",
                   .mountX = -20,
                   .mountY = 10,
                   .tip = 168,
                   .angleFactor = kTrueDegree,
                   .minAim = -35,
                   .maxAim = 20,
                   .bulletSpeed = 30};

constexpr int kJumpDraw = 1;
constexpr int kShotDraw = 2;

}  // namespace

kelAdamMc::kelAdamMc()
    : Gunman("kelAdamMc", kMp4), mp4Sound(std::make_shared<pf::Sound>("sesler/madde/22.mp3")) {}

void kelAdamMc::setUp() {
    addGun();
    behave("mp4PointUpdate", [this] { gunPointUpdate(); });
    behave("kelAdam_shootOrNot", [this] { kelAdam_shootOrNot(); });
    behave("kelAdam_walkOrNot", [this] { kelAdam_walkOrNot(); });
}

void kelAdamMc::kelAdam_shootOrNot() {
    aimAtCommando();
    // The draw is the one the walk step made in the previous frame.
    if (randomChance == kShotDraw) shoot_mp4();
}

void kelAdamMc::kelAdam_walkOrNot() {
    // Of the 50 values, 1 jumps if canJump() allows and 2 fires next frame, so one draw never does
    // both.
    randomChance = drawBelow(50);
    if (randomChance == kJumpDraw && canJump()) actorJump(200, 0.4);
    walkInBand(400, 8, 1300);
}

void kelAdamMc::shoot_mp4() {
    playInto(*mp4Sound, kelAdamSoundChannel());
    fireGun();
}

}  // namespace commando
