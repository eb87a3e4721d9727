// The bald gunman's look: the first time it shows it picks one of its frames at random and
// keeps it for good.
#pragma once

#include "platform/clip.h"

namespace commando {

class kelAdamInto_68 : public pf::Clip {
  public:
    kelAdamInto_68();
};

}  // namespace commando
