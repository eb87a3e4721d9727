#include "actors/saw_42.h"

#include "actors/chance.h"
#include "platform/art/library.h"
#include "platform/event.h"

namespace commando {

saw_42::saw_42() {
    pf::art::library().build(*this, "saw_42");
    sawInto = childAs<pf::Clip>("sawInto");
    addFrameScript(1, [this] {
        stop();
        if (sawInto) sawInto->stop();
        onFrame("sawAssault", [this] { sawAssault(); });
    });
    // A saw that has left the display swings no more.
    addEventListener(pf::ev::removedFromStage, "sawAssault",
                     [this](pf::Event&) { offFrame("sawAssault"); });
}

void saw_42::sawAssault() {
    // Also during a swing, where playing changes nothing.
    if (drawBelow(10) != 1) return;
    play();
    if (sawInto) sawInto->play();
}

}  // namespace commando
