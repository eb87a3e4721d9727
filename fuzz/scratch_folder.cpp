/*
 * Makes folders named by label and process, and lists them so that one exit handler removes them
 * all.
 */
#include "fuzz/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace robust {
namespace {

std::vector<std::filesystem::path>& made() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void removeMade() {
    std::error_code ignored;
    for (const auto& folder : made()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace

std::filesystem::path scratchFolder(const std::string& label) {
    std::error_code probe;
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm, probe) ? shm : std::filesystem::temp_directory_path();
    auto folder = base / ("commando-" + label + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // made() runs before atexit, so its vector is built first and destroyed only after removeMade
    // has used it. The empty test registers the handler once.
    if (made().empty()) std::atexit(removeMade);
    made().push_back(folder);
    return folder;
}

}  // namespace robust
