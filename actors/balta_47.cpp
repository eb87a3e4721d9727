/*
 * Builds the axe from its art and scripts frame 20: a draw of 1 plays from 21, any other from 1.
 */
#include "actors/balta_47.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr int kLastRest = 20;

}  // namespace

balta_47::balta_47() {
    pf::art::library().build(*this, "balta_47");
    addFrameScript(kLastRest, [this] { gotoAndPlay(drawBelow(5) == 1 ? kLastRest + 1 : 1); });
}

}  // namespace commando
