#include "shell/desktop_controls.h"

namespace commando {

pf::KeyTouchLayout desktopControls() {
    pf::KeyTouchLayout layout;
    layout.stick = "joystick";
    layout.reach = 30;  // the knob's travel: a finger this far out walks at full speed
    layout.button = "shootBut";
    layout.tapEveryFrames = 5;  // six shots a second while the key is held
    // Straight up or down turns the commando left; a tenth of the reach toward the side he
    // faces keeps his facing while he aims, and walks him on at a crawl.
    layout.facing = "commando";
    layout.lean = 0.1;
    return layout;
}

}  // namespace commando
