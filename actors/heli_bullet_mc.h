// The helicopter's drop: a bullet of its own look, falling straight down.
#pragma once

#include "actors/bullet.h"

namespace commando {

class heliBulletMc : public Bullet {
  public:
    heliBulletMc();
};

}  // namespace commando
