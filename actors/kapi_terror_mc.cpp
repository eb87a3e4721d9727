#include "actors/kapi_terror_mc.h"

#include "actors/arena.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr double kOpensWithin = 600;
constexpr int kShut = 1;
constexpr int kOpen = 2;

}  // namespace

kapiTerrorMc::kapiTerrorMc() {
    pf::art::library().build(*this, "kapiTerrorMc");
    addFrameScript(kShut, [this] {
        stop();
        kapiSound = std::make_shared<pf::Sound>("sesler/madde/16.mp3");
        onFrame("act", [this] { act(); });
    });
    addFrameScript(kOpen, [this] { stop(); });
}

void kapiTerrorMc::act() {
    // The commando is found through the level at the root, as the map placed the door in
    // the level's world.
    auto* arena = dynamic_cast<Arena*>(root());
    const World* world = arena ? arena->arenaWorld() : nullptr;
    if (!world || !world->commando) return;
    if (world->commando->x() < x() - kOpensWithin) return;
    offFrame("act");
    gotoAndStop(kOpen);
    kapiSound->play();
}

}  // namespace commando
