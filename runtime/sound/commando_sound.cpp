#include "runtime/sound/commando_sound.h"

#include "runtime/sound/level_sounds.h"

namespace commando {

void playCommandoSound(LevelSounds& sounds, const pf::SoundPtr& sound) {
    if (!sound) return;
    // With every voice taken the sound is lost and the field keeps the channel it had.
    if (auto channel = sound->play()) sounds.commandoSoundChannel = std::move(channel);
}

}  // namespace commando
