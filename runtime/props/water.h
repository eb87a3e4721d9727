// The water (`waterMc`), made by the script: a figure entering it splashes once, into the
// splash container, until it has come out again. It does not kill.
#pragma once

#include "runtime/props/prop.h"

namespace commando {

class Water : public Prop {
  public:
    void afterFigure(PropStage& stage, Figure& figure) override;
};

}  // namespace commando
