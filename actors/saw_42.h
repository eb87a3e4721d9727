// The chainsaw: rests on frame 1 with its chain still; a 1-in-10 draw every frame starts a
// swing, which runs back to frame 1 and stops there again.
#pragma once

#include "platform/clip.h"

namespace commando {

class saw_42 : public pf::Clip {
  public:
    saw_42();

    pf::Clip* sawInto = nullptr;

  private:
    void sawAssault();
};

}  // namespace commando
