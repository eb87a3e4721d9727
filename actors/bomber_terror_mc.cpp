#include "actors/bomber_terror_mc.h"

#include "platform/event.h"

namespace commando {
namespace {

// The end of his launch tube.
constexpr double kMarkerX = 114;
constexpr double kMarkerY = 8;

}  // namespace

bomberTerrorMc::bomberTerrorMc()
    : BombThrower("bomberTerrorMc", "sesler/madde/36.mp3", kMarkerX, kMarkerY) {
    removeEventListener(pf::ev::addedToStage, "add");
    addEventListener(pf::ev::added, "add", [this](pf::Event&) {
        removeEventListener(pf::ev::added, "add");
        add();
    });
    // He never jumps.
    jumpIzin = false;
}

void bomberTerrorMc::setUp() {
    gravity = 0;
    grounded = false;
    isDead = false;
    isWalking = false;
    splashIzin = true;
    addMarker();
    behave("act", [this] { act(); });
}

// He never walks, jumps or looks at his own death: the world step ends him.
void bomberTerrorMc::act() {
    faceCommando();
    throwByChance(40);
}

// The marker's width counts the flashes still playing in it, this throw's too.
BombThrower::Launch bomberTerrorMc::launch() const {
    if (scaleX() == -1) return {x() - kMarkerX, y() + kMarkerY, false};
    return {x() + kMarkerX + riflePoint->width() / 2, y() + kMarkerY, true};
}

}  // namespace commando
