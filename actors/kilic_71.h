// The sword: rests on frames 1 to 30; at frame 30 a 1-in-3 draw swings it from frame 31,
// else it rests again from frame 1.
#pragma once

#include "platform/clip.h"

namespace commando {

class kilic_71 : public pf::Clip {
  public:
    kilic_71();
};

}  // namespace commando
