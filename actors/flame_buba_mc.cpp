#include "actors/flame_buba_mc.h"

#include "platform/art/library.h"

namespace commando {
namespace {

// The patrol: this many frames each way, this far a frame.
constexpr int kLeg = 100;
constexpr double kStep = 3;
// The flame sits this far in from the man's far edge, and this far below his origin; it is
// made a little lower still.
constexpr double kFlameInset = 96;
constexpr double kFlameDrop = 38;
constexpr double kFirstFlameDrop = 40;
// The flame burns on these frames of its loop.
constexpr int kFirstBurning = 7;
constexpr int kLastBurning = 44;

}  // namespace

flameBubaMc::flameBubaMc()
    : Actor("flameBubaMc"),
      orvelScreamSound(std::make_shared<pf::Sound>("sesler/orvel/01.mp3")),
      flamerSound(std::make_shared<pf::Sound>("sesler/madde/26.mp3")),
      flamerPoint(pf::art::library().create("gunPointMc")),
      point(childAs<pf::Clip>("point")) {}

void flameBubaMc::setUp() {
    addFlamer();
}

void flameBubaMc::addFlamer() {
    isWalking = false;
    if (point) point->addChild(flamerPoint);
    shoot_flamer();
    behave("walk_flameBuba", [this] { walk_flameBuba(); });
}

void flameBubaMc::shoot_flamer() {
    flame = pf::art::library().create("flameMc");
    myBackground->addChild(flame);
    flame->setPosition(x() - width() + flamerPoint->width(), y() + kFirstFlameDrop);
    // Not behaviour: leaving the display does not put the flame out.
    onFrame("bulletUpdate", [this] { bulletUpdate(); });
}

// 99 frames left, 99 right, one still: no net movement, and never a turn.
void flameBubaMc::walk_flameBuba() {
    ++walkRange_geri;
    isWalking = true;
    if (walkRange_geri < kLeg) {
        setX(x() - kStep);
        walkRange_ileri = 0;
        return;
    }
    ++walkRange_ileri;
    if (walkRange_ileri < kLeg) {
        setX(x() + kStep);
    } else {
        walkRange_geri = 0;
    }
}

void flameBubaMc::bulletUpdate() {
    // From the next frame on; arming it again changes nothing.
    onFrame("bulletHit", [this] { bulletHit(); });
    if (flame->currentFrame() == 1 && !isDead) playInto(*flamerSound, flameBubaSoundChannel());
    if (scaleX() == 1) {
        flame->setScaleX(1);
        flame->setPosition(x() + width() - kFlameInset, y() + kFlameDrop);
    } else if (scaleX() == -1) {
        flame->setScaleX(-1);
        flame->setPosition(x() - width() + kFlameInset, y() + kFlameDrop);
    }
    // A man shot or blasted is hidden: his flame goes with him. One killed but left standing
    // keeps it burning where he stood.
    if (!visible()) {
        offFrame("bulletUpdate");
        offFrame("bulletHit");
        if (flame->parent()) flame->parent()->removeChild(flame.get());
        flame = nullptr;
        flameBubaSoundChannel()->stop();
    }
}

void flameBubaMc::bulletHit() {
    if (!flame) return;
    auto* hitter = flame->getChildByName("flameHitter");
    const int frame = flame->currentFrame();
    // A commando already taken out of the world can no longer be reached.
    if (!hitter || !myBackground->contains(commando) || !hitter->hitTestObject(*commando) ||
        frame < kFirstBurning || frame > kLastBurning) {
        return;
    }
    offFrame("bulletHit");
    burn = pf::art::library().create("burnMc");
    myBackground->addChild(burn);
    burn->setPosition(commando->x(), commando->y());
    playInto(*orvelScreamSound, commandoSoundChannel);
    // He stays visible under the fire until the world step takes him out.
    commando->isDead = true;
}

}  // namespace commando
