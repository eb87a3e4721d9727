/*
 * Builds the lists of sounds and kinds that level configs share, each call returning a fresh
 * vector the caller may change.
 */
#include "runtime/level_presets.h"

namespace commando::presets {

using S = LevelSound;

std::vector<LevelSound> rifleSounds(std::initializer_list<LevelSound> extra) {
    std::vector<S> sounds = {S::reloadRifle, S::rifle, S::pain1,  S::pain2, S::pain3,
                             S::pain4,       S::fail,  S::winner, S::jump,  S::drums};
    // Appended without a check for repeats: a sound already in the fixed list would appear twice,
    // and loadSounds would then load it twice.
    sounds.insert(sounds.end(), extra);
    return sounds;
}

std::vector<LevelSound> launcherSounds() {
    return {S::rifle, S::pain1,  S::pain2, S::pain3, S::pain4,
            S::fail,  S::winner, S::jump,  S::drums, S::orvelScream};
}

std::vector<Kind> volumeKinds(std::initializer_list<Kind> further) {
    std::vector<Kind> kinds = {Kind::terror, Kind::kelAdam, Kind::sniperci, Kind::flameBuba,
                               Kind::chainSaw};
    kinds.insert(kinds.end(), further);
    return kinds;
}

}  // namespace commando::presets
