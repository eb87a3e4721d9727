#include "shell/desktop_controls.h"

namespace commando {

pf::KeyTouchLayout desktopControls() {
    pf::KeyTouchLayout layout;
    layout.stick = "joystick";
    layout.reach = 30;  // the knob's travel: a finger this far out walks at full speed
    layout.button = "shootBut";
    layout.tapEveryFrames = 5;  // six shots a second while the key is held
    return layout;
}

}  // namespace commando
