#include "runtime/commando_sound.h"

#include "runtime/level.h"

namespace commando {

void playCommandoSound(Level& level, const pf::SoundPtr& sound) {
    if (!sound) return;
    // With every voice taken the sound is lost and the field keeps the channel it had.
    if (auto channel = sound->play()) level.commandoSoundChannel = std::move(channel);
}

}  // namespace commando
