// A bunker door (`kapiMc`): it keeps every figure off it with a margin, open or shut.
#pragma once

#include "runtime/props/prop.h"

namespace commando {

class Door : public Prop {
  public:
    void meetFigure(PropStage& stage, Figure& figure) override;
};

}  // namespace commando
