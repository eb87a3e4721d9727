// A cry of pain: one of the level's four pain sounds, drawn afresh each time.
#pragma once

namespace commando {

struct LevelSounds;

// Plays it once from its start into `painSoundChannel`; the cry before plays on.
void playPainSound(LevelSounds& sounds);

}  // namespace commando
