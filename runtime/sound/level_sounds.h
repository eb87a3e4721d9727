// A level's sounds and channels; a sound the level does not load stays null.
#pragma once

#include <memory>
#include <vector>

#include "platform/sound.h"

namespace commando {

// Sounds start null and need a test before play. The three channels start as real objects, and the
// commando and pain ones are replaced when a new sound gets a channel.
struct LevelSounds {
    pf::SoundPtr bs_01;
    pf::ChannelPtr backSoundChannel = std::make_shared<pf::SoundChannel>();
    pf::SoundPtr jumpSound;
    pf::SoundPtr rifleSound;
    pf::SoundPtr reloadRifleSound;
    pf::SoundPtr pain1Sound;
    pf::SoundPtr pain2Sound;
    pf::SoundPtr pain3Sound;
    pf::SoundPtr pain4Sound;
    // Either empty, and the pain player makes its own four, or at least four long, as it picks
    // with drawBelow(4).
    std::vector<pf::SoundPtr> painSoundArray;
    pf::SoundPtr failSound;
    pf::SoundPtr winnerSound;
    pf::SoundPtr drumsSound;
    pf::SoundPtr gateSound;
    pf::SoundPtr bonusSound;
    pf::SoundPtr switchSound;
    pf::SoundPtr step1Sound;
    pf::SoundPtr step2Sound;
    pf::SoundPtr orvelScreamSound;
    pf::SoundPtr splashSound;
    pf::ChannelPtr commandoSoundChannel = std::make_shared<pf::SoundChannel>();
    pf::ChannelPtr painSoundChannel = std::make_shared<pf::SoundChannel>();
};

}  // namespace commando
