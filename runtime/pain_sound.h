// A cry of pain: one of the level's four pain sounds, drawn afresh each time.
#pragma once

namespace commando {

class Level;

// Plays it once from its start into `painSoundChannel`; the cry before plays on.
void playPainSound(Level& level);

}  // namespace commando
