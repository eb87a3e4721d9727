// A gate switch (`gateSwitchMc`): a shot of the commando's throws it, with a puff; once its
// throw is under way it opens its gate, once. Map setting: "gate", the gate's name.
#pragma once

#include <string>

#include "runtime/props/prop.h"

namespace commando {

class GateSwitch : public Prop {
  public:
    void configure(const pf::art::MapObject& object) override;
    void takeBullet(PropStage& stage, Bullet& bullet) override;
    // The gate opens in the pass of the first figure after the throw has begun.
    void afterFigure(PropStage& stage, Figure& figure) override;

    // True until the switch has opened its gate.
    bool allow = true;

  private:
    std::string gate_;
};

}  // namespace commando
