// Where the game keeps its records when nobody names a folder.
#pragma once

#include <filesystem>

namespace pf {

// $XDG_DATA_HOME/commando, else ~/.local/share/commando, else a folder under the system's
// temporary folder when there is no home.
std::filesystem::path userDataFolder();

}  // namespace pf
