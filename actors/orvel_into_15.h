// The commando's face `orvel_into_15`: eyes open on frame 1, and now and then a blink that
// plays through the clip and comes back to rest on frame 1.
#pragma once

#include "platform/clip.h"

namespace commando {

class orvel_into_15 : public pf::Clip {
  public:
    orvel_into_15();

  private:
    void blink();
};

}  // namespace commando
