// What main() needs to start the game's shell.
#pragma once

#include <string>

#include "platform/display_object.h"

namespace pf::art {
class Library;
}

namespace commando {

struct ShellOptions {
    // Once the menu is up, this module is requested as its button would request it:
    // "bolum_01" ... "bolum_20" as a level card (armed or not), "endless_1" as the endless
    // button. Empty: nothing is opened.
    std::string openOnStart;
    // The art to build from; nullptr: the game's art library.
    const pf::art::Library* art = nullptr;
};

// The shell's root, ready to be put on the stage. Throws std::runtime_error for an
// openOnStart that names no module of the game, and pf::art::ArtError for broken art.
pf::DisplayPtr makeShell(const ShellOptions& options);

}  // namespace commando
