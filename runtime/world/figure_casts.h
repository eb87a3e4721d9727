// The children of a figures' container as figures, cast once while its children stay as
// they are: the world step and the bullet pass visit every figure every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/figure.h"
#include "platform/container.h"

namespace commando {

class FigureCasts {
  public:
    // Child i of `figures` as a Figure, or null where it is something else.
    Figure* at(const pf::Container& figures, int i) {
        if (&figures != of_ || figures.childrenVersion() != version_) castAgain(figures);
        return casts_[i];
    }

  private:
    void castAgain(const pf::Container& figures);

    const pf::Container* of_ = nullptr;
    uint64_t version_ = 0;
    std::vector<Figure*> casts_;
};

}  // namespace commando
