#include "actors/mini_mc.h"

#include "actors/angle_factor.h"
#include "actors/chance.h"

namespace commando {
namespace {

const GunSpec kMinigun{.gunSymbol = "minigunMc",
                       .mountX = -20,
                       .mountY = 15,
                       .tip = 232,
                       .angleFactor = kGameAngle,
                       .minAim = -25,
                       .maxAim = 15,
                       .bulletSpeed = 40};

// Frames a burst bullet flies before the next may leave.
constexpr int kSpacing = 3;

}  // namespace

miniMc::miniMc()
    : Gunman("miniMc", kMinigun), minigunSound(std::make_shared<pf::Sound>("sesler/madde/24.mp3")) {
    // Its kind tag comes with it, before it is ever added.
    setName(tagOf(kind));
}

void miniMc::setUp() {
    randomNum = (drawFromOne(5) + 3) * 100;
    addGun();
    behave("minigunPointUpdate", [this] { gunPointUpdate(); });
    behave("mini_shootOrNot", [this] { mini_shootOrNot(); });
    behave("mini_walkOrNot", [this] { mini_walkOrNot(); });
}

void miniMc::mini_shootOrNot() {
    aimAtCommando();
    randomShootChance = drawBelow(80);
    if (randomShootChance == 1 && shootMe_izin) shootMe();
}

void miniMc::mini_walkOrNot() {
    randomJumpChance = drawFromOne(50);
    if (randomJumpChance == 1 && canJump()) actorJump(200, 0.4);
    walkInBand(randomNum, 5, randomNum + 500);
}

void miniMc::shootMe() {
    behave("shoot_now", [this] { shoot_now(); });
}

void miniMc::shoot_now() {
    if (!shoot_izin || shoot_time <= 0) return;
    shootMe_izin = false;
    shoot_izin = false;
    playInto(*minigunSound, miniSoundChannel());
    fireGun([this](Bullet& b) { burstBulletFlew(b); }, [this] { burstBulletGone(); });
}

void miniMc::burstBulletFlew(const Bullet& bullet) {
    if (bullet.range != kSpacing) return;
    shoot_izin = true;
    --shoot_time;
    minigun->nextFrame();
}

void miniMc::burstBulletGone() {
    // A bullet gone before it had flown its three frames leaves shoot_izin false: that
    // minigun never fires again.
    if (shoot_time != 0) return;
    stopBehaving("shoot_now");
    shoot_time = kBurst;
    minigun->gotoAndStop(1);
    shootMe_izin = true;
}

}  // namespace commando
