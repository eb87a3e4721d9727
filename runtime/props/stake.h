// A stake pit (`kazikMc`): it kills the commando coming down onto it from high enough, in
// every figure's pass; enemies walk over it unhurt.
#pragma once

#include "runtime/props/prop.h"

namespace commando {

class Stake : public Prop {
  public:
    void meetFigure(PropStage& stage, Figure& figure) override;
};

}  // namespace commando
