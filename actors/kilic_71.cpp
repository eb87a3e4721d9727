/*
 * Puts a script on frame 30 that draws 0, 1 or 2: 1 plays on from frame 31, the others from frame
 * 1.
 */
#include "actors/kilic_71.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr int kLastRest = 30;

}  // namespace

kilic_71::kilic_71() {
    pf::art::library().build(*this, "kilic_71");
    addFrameScript(kLastRest, [this] { gotoAndPlay(drawBelow(3) == 1 ? kLastRest + 1 : 1); });
}

}  // namespace commando
