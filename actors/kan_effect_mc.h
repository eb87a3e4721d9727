// The bald gunman's death `kanEffectMc`: a burst of blood that cries out with one of the
// four pain sounds when it is made and rests on its frame 14, its last.
#pragma once

#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class kanEffectMc : public pf::Clip {
  public:
    kanEffectMc();

    pf::SoundPtr pain1Sound;
    pf::SoundPtr pain2Sound;
    pf::SoundPtr pain3Sound;
    pf::SoundPtr pain4Sound;
    pf::ChannelPtr painSoundChannel;
};

}  // namespace commando
