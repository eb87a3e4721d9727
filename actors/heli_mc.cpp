#include "actors/heli_mc.h"

#include "actors/chance.h"
#include "actors/heli_bullet_mc.h"
#include "platform/art/library.h"
#include "platform/event.h"

namespace commando {
namespace {

// Drops leave this far below the helicopter's origin and fall this fast.
constexpr double kDropBelow = 100;
constexpr double kDropSpeed = 30;
// It settles between these heights above the commando's origin.
constexpr double kHoverHigh = 300;
constexpr double kSink = 10;
constexpr double kClimb = 5;
constexpr double kTurnMargin = 100;
constexpr double kFlySpeed = 8;

}  // namespace

heliMc::heliMc()
    : Actor("heliMc"),
      heliInto(childAs<pf::Clip>("heliInto")),
      heliSound(std::make_shared<pf::Sound>("sesler/madde/35.mp3")),
      shootSound(std::make_shared<pf::Sound>("sesler/madde/36.mp3")),
      orvelScreamSound(std::make_shared<pf::Sound>("sesler/orvel/01.mp3")),
      gunPoint(pf::art::library().create("gunPointMc")) {
    // Its hit counter sits in the body, where the bullet pass looks for it.
    if (heliInto) health = heliInto->childAs<pf::Clip>("health");
}

void heliMc::setUp() {
    behave("yapayZeka", [this] { yapayZeka(); });
    addGunPoint();
}

void heliMc::addGunPoint() {
    addChild(gunPoint);
    gunPointUpdate();
    behave("gunPointUpdate", [this] { gunPointUpdate(); });
}

// The helicopter's own position, kept as the marker's numbers.
void heliMc::gunPointUpdate() {
    gunPoint->setPosition(x(), y() + kDropBelow);
}

void heliMc::yapayZeka() {
    rotorSound();
    pf::Clip* props = heliInto ? heliInto->childAs<pf::Clip>("props") : nullptr;
    if (props && commando->visible() && commando->ghost && props->hitTestObject(*commando->ghost)) {
        protocolKill(*orvelScreamSound, blood, &commandoSoundChannel);
    }
    randomShootChance = drawBelow(150);
    if (randomShootChance == 1) drop();
    hover();
}

// The rotor plays once and starts again in the first frame after it has ended; without a
// free channel it is tried again next frame.
void heliMc::rotorSound() {
    if (!heliSoundAllow) return;
    pf::ChannelPtr channel = heliSound->play();
    if (!channel) return;
    heliSoundChannel() = channel;
    const std::weak_ptr<pf::EventTarget> self = weak_from_this();
    channel->addEventListener(pf::ev::soundComplete, "heliSoundCompleted", [self](pf::Event&) {
        if (auto heli = std::static_pointer_cast<heliMc>(self.lock())) heli->heliSoundAllow = true;
    });
    heliSoundAllow = false;
}

void heliMc::drop() {
    // From now on the level's volume rule works on the drop; the rotor keeps its last volume.
    playInto(*shootSound, heliSoundChannel());
    if (!bulletContainer) return;
    auto bullet = std::make_shared<heliBulletMc>();
    bulletContainer->addChild(bullet);
    bullet->setName("heliBullet");
    bullet->range = 0;
    bullet->setPosition(gunPoint->x(), gunPoint->y());
    moveBullet(bullet, "bulletUpdate", [](Bullet& b) {
        b.setY(b.y() + kDropSpeed);
        ++b.range;
    });
}

// Its art faces left at scale 1, so its facing is the reverse of the walkers'.
void heliMc::hover() {
    const double cx = commando->x();
    const double cy = commando->y();
    if (y() < cy - kHoverHigh) {
        setY(y() + kSink);
    } else if (y() >= cy) {
        setY(y() - kClimb);
    }
    if (x() < cx - kTurnMargin) {
        setScaleX(-1);
    } else if (x() > cx + kTurnMargin) {
        setScaleX(1);
    }
    if (scaleX() == -1 && x() < cx) {
        setX(x() + kFlySpeed);
    } else if (scaleX() == 1 && x() > cx) {
        setX(x() - kFlySpeed);
    }
}

}  // namespace commando
