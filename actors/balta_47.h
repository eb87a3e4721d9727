// The axe: rests on frames 1 to 20; at frame 20 a 1-in-5 draw swings it from frame 21,
// else it rests again from frame 1. After the swing it rests from frame 1.
#pragma once

#include "platform/clip.h"

namespace commando {

class balta_47 : public pf::Clip {
  public:
    balta_47();
};

}  // namespace commando
