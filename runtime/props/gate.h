// The gate (`gateMc`): opening plays it, lifts the block that bars the way and sounds. Map
// settings: "block", the block's name; "lift", how far each opening raises it.
#pragma once

#include <string>

#include "runtime/props/prop.h"

namespace commando {

class Gate : public Prop {
  public:
    void configure(const pf::art::MapObject& object) override;
    // Each call lifts the block once more.
    void open(PropStage& stage);

  private:
    std::string block_;
    double lift_ = 0;
};

}  // namespace commando
