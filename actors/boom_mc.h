// The explosion `boomMc`: it sounds once when it is made and rests on its frame 30, where
// the art shows nothing, so an explosion nobody clears stays out of sight.
#pragma once

#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class boomMc : public pf::Clip {
  public:
    boomMc();

    pf::SoundPtr boomSound;
};

}  // namespace commando
