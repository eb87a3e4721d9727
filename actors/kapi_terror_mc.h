// The door `kapiTerrorMc` that level 6's map places: shut until the commando comes within
// 600 of it (or passes it), then open for good, with its sound once.
#pragma once

#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class kapiTerrorMc : public pf::Clip {
  public:
    kapiTerrorMc();

    pf::SoundPtr kapiSound;

  private:
    void act();
};

}  // namespace commando
