// The scrolling world clip `myBackground`. It keeps naming the commando after the set-up has
// moved him into insContainer, which is how actors find him.
#pragma once

#include "actors/figure.h"
#include "platform/clip.h"

namespace commando {

class World : public pf::Clip {
  public:
    FigurePtr commando;
};

using WorldPtr = std::shared_ptr<World>;

}  // namespace commando
