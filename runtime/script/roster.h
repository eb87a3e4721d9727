// The latest figure spawned of each kind, as the scripts read "the latest K"; never cleared.
#pragma once

#include <array>

#include "actors/figure.h"
#include "actors/kind.h"

namespace commando {

class Roster {
  public:
    FigurePtr& operator[](Kind kind) { return latest_[static_cast<std::size_t>(kind)]; }
    const FigurePtr& operator[](Kind kind) const { return latest_[static_cast<std::size_t>(kind)]; }

  private:
    std::array<FigurePtr, kKinds> latest_;
};

// Which way a spawned figure faces: as its class sets it up, or turned by the script.
enum class Facing { own, left, right };

}  // namespace commando
