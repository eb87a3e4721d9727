// What the keyboard plays on in a level when the game runs on a desktop.
#pragma once

#include "platform/key_touches.h"

namespace commando {

// Direction keys hold the level's joystick, fire keys tap its shoot button.
pf::KeyTouchLayout desktopControls();

}  // namespace commando
