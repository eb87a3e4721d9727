// The commando's sounds (jump, shot, reload, click) all go to one channel field.
#pragma once

#include "platform/sound.h"

namespace commando {

struct LevelSounds;

// Plays `sound` once from its start, at full volume, without stopping earlier ones; its
// channel becomes the level's `commandoSoundChannel`. A sound the level lacks plays nothing.
void playCommandoSound(LevelSounds& sounds, const pf::SoundPtr& sound);

}  // namespace commando
