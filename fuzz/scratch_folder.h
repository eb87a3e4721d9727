// A folder of the process's own for the files a check writes, so that parallel fuzzers and
// test runs never see each other's files.
#pragma once

#include <filesystem>
#include <string>

namespace robust {

// <base>/commando-<label>-<pid>, made empty; base is /dev/shm when there, as the store syncs
// every file it writes and a memory file system makes that cheap. Removed when the process
// exits normally.
std::filesystem::path scratchFolder(const std::string& label);

}  // namespace robust
