// Where the game keeps its records when nobody names a folder, and whether a folder can.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

// The player's own data folder by the XDG rules: $XDG_DATA_HOME/commando, else
// $HOME/.local/share/commando, each variable counting only when it holds an absolute path.
// Empty when neither does: never a folder that other users share.
std::filesystem::path userDataFolder();

// Why `folder` cannot hold records, for the player ("is a file, not a folder"), or "" when it
// can. A missing folder is made.
std::string folderFault(const std::filesystem::path& folder);

}  // namespace pf
