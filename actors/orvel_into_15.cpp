#include "actors/orvel_into_15.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

// One chance in this many per frame.
constexpr int kBlinkOdds = 30;

}  // namespace

orvel_into_15::orvel_into_15() {
    pf::art::library().build(*this, "orvel_into_15");
    // Back on frame 1 after a blink this runs again; registering blink twice changes nothing.
    addFrameScript(1, [this] {
        stop();
        onFrame("blink", [this] { blink(); });
    });
}

// Draws every frame, also in the middle of a blink, where playing on changes nothing.
void orvel_into_15::blink() {
    if (drawBelow(kBlinkOdds) == 1) play();
}

}  // namespace commando
