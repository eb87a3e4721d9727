#include "runtime/sound/pain_sound.h"

#include <memory>
#include <vector>

#include "actors/chance.h"
#include "runtime/sound/level_sounds.h"

namespace commando {
namespace {

// A level without the four sounds of its own (the endless mode) makes them at each cry.
std::vector<pf::SoundPtr> freshCries() {
    std::vector<pf::SoundPtr> cries;
    for (const char* path :
         {"sesler/pain/01.mp3", "sesler/pain/02.mp3", "sesler/pain/03.mp3", "sesler/pain/04.mp3"}) {
        cries.push_back(std::make_shared<pf::Sound>(path));
    }
    return cries;
}

}  // namespace

void playPainSound(LevelSounds& sounds) {
    const std::vector<pf::SoundPtr> cries =
        sounds.painSoundArray.empty() ? freshCries() : sounds.painSoundArray;
    const pf::SoundPtr& cry = cries[static_cast<size_t>(drawBelow(4))];
    // With every channel taken the cry stays silent and the channel kept is the last one.
    if (auto channel = cry->play()) sounds.painSoundChannel = std::move(channel);
}

}  // namespace commando
