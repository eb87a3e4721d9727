#include "actors/sniperci_mc.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr double kBulletSpeed = 30;
// Below the marker's own y, 0.
constexpr double kBulletDrop = 40;

}  // namespace

sniperciMc::sniperciMc()
    : Actor("sniperciMc"),
      sniperSound(std::make_shared<pf::Sound>("sesler/madde/25.mp3")),
      sniperPoint(pf::art::library().create("gunPointMc")),
      point(childAs<pf::Clip>("point")) {}

void sniperciMc::setUp() {
    isWalking = false;
    if (point) point->addChild(sniperPoint);
    behave("sniperci_shootOrNot", [this] { sniperci_shootOrNot(); });
}

void sniperciMc::sniperci_shootOrNot() {
    randomShootChance = drawFromOne(20);
    if (randomShootChance == 1) shoot_sniper();
}

void sniperciMc::shoot_sniper() {
    playInto(*sniperSound, sniperciSoundChannel());
    BulletPtr bullet = newBullet();
    if (!bullet) return;
    muzzleFlash(*sniperPoint, 0);
    // Both widths count the flashes still playing under the marker, this one too.
    const double w = width();
    const double m = sniperPoint->width();
    bullet->setPosition(scaleX() == -1 ? x() - w + m : x() + w - m, y() + kBulletDrop);
    // Each frame by the sniper's facing of that frame.
    moveBullet(bullet, "bulletUpdate", [this](Bullet& b) {
        b.setX(b.x() + kBulletSpeed * scaleX());
        ++b.range;
    });
}

}  // namespace commando
