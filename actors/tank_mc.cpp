#include "actors/tank_mc.h"

namespace commando {
namespace {

// The muzzle, in the tank's own coordinates.
constexpr double kMarkerX = 0;
constexpr double kMarkerY = 70;
// The patrol: this many frames each way, one unit a frame.
constexpr int kLeg = 50;

}  // namespace

tankMc::tankMc()
    : BombThrower("tankMc", "sesler/madde/36.mp3", kMarkerX, kMarkerY),
      orvelScreamSound(std::make_shared<pf::Sound>("sesler/orvel/01.mp3")) {}

void tankMc::setUp() {
    gravity = 0;
    grounded = false;
    isDead = false;
    isWalking = false;
    jumpIzin = true;
    splashIzin = true;
    addMarker();
    behave("act", [this] { act(); });
}

// Also in a frame in which a hit has killed it, until the world step takes it out.
void tankMc::act() {
    crush();
    patrol();
    throwByChance(50);
}

void tankMc::crush() {
    if (!legs || !commando->visible() || !commando->ghost) return;
    if (legs->hitTestObject(*commando->ghost)) protocolKill(*orvelScreamSound, blood(), nullptr);
}

// 49 frames left, 49 right, one still: no net movement.
void tankMc::patrol() {
    ++walkRange_geri;
    isWalking = true;
    if (walkRange_geri < kLeg) {
        setX(x() - 1);
        walkRange_ileri = 0;
        return;
    }
    ++walkRange_ileri;
    if (walkRange_ileri < kLeg) {
        setX(x() + 1);
    } else {
        walkRange_geri = 0;
    }
}

BombThrower::Launch tankMc::launch() const {
    return {x() + kMarkerX, y() + kMarkerY, scaleX() != 1};
}

}  // namespace commando
