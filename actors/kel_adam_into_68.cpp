/*
 * A script on frame 1 sends the clip to a random frame from 1 to totalFrames() and stops it there.
 */
#include "actors/kel_adam_into_68.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {

kelAdamInto_68::kelAdamInto_68() {
    pf::art::library().build(*this, "kelAdamInto_68");
    addFrameScript(1, [this] {
        stop();
        gotoAndStop(drawFromOne(totalFrames()));
    });
}

}  // namespace commando
