// The joystick, walking and camera state that the controls and the scripts share.
#pragma once

#include "platform/geometry.h"

namespace commando {

struct ControlState {
    double _startX = 0;
    double _startY = 0;
    bool _isDragging = false;
    int _angle = 0;
    double _xSpeed = 0;
    bool allowWalking = true;
    bool kolAllow_commando = true;
    int jumpSay = 0;
    pf::Point commandoPoint;
    // The scroll limit: the world's width at set-up until a script moves it.
    double myBackgroundFirstWidth = 0;
    bool joyAllow = true;
};

}  // namespace commando
