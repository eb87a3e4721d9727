#include "actors/kapi_terror_mc.h"

#include "platform/art/library.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr double kOpensWithin = 600;
constexpr int kShut = 1;
constexpr int kOpen = 2;

}  // namespace

KapiTerrorMc::KapiTerrorMc() {
    pf::art::library().build(*this, "kapiTerrorMc");
    addFrameScript(kShut, [this] {
        stop();
        kapiSound = std::make_shared<pf::Sound>("sesler/madde/16.mp3");
        onFrame("act", [this] { act(); });
    });
    addFrameScript(kOpen, [this] { stop(); });
}

void KapiTerrorMc::act() {
    // The commando is found through the level at the root, as the map placed the door in
    // the level's world.
    auto* level = dynamic_cast<Level*>(root());
    if (!level || !level->myBackground || !level->myBackground->commando) return;
    if (level->myBackground->commando->x() < x() - kOpensWithin) return;
    offFrame("act");
    gotoAndStop(kOpen);
    kapiSound->play();
}

}  // namespace commando
