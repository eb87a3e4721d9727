// What the art library must do with any bytes found as one of its JSON files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/art/library.h"

namespace robust {

// The shipped palette alone: what a damaged art file is loaded beside, so that files using
// the game's colour names can load.
pf::art::Library paletteLibrary();

// Puts the bytes in <folder>/art.json, loads it into a copy of `base` and returns what the
// library got wrong, or an empty text: the load either throws an ArtError that lists its
// faults and leaves the library as it was, or every symbol then builds into a clip of its
// frames and children that can go to each frame, all without throwing.
std::string artFault(const std::string& bytes, const std::filesystem::path& folder,
                     const pf::art::Library& base);

}  // namespace robust
