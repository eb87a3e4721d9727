// What the Tiled map loader must do with any bytes found as a .tmj file.
#pragma once

#include <filesystem>
#include <string>

#include "platform/art/library.h"

namespace robust {

// The small library of the art tests, whose symbols the seed maps place.
pf::art::Library mapFixtureLibrary();

// Puts the bytes in <folder>/map.tmj and returns what the loader got wrong, or an empty text:
// - loading either throws an ArtError that names the file, or gives a map that has every
//   object its object layers list, where they list it;
// - a map that passes check(lib) populates each layer with exactly its objects, in order and
//   in place; one that fails it throws an ArtError naming the file from populate too.
std::string mapFault(const std::string& bytes, const std::filesystem::path& folder,
                     const pf::art::Library& lib);

}  // namespace robust
