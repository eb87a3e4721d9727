/*
 * Picks the default folder from the environment and tests whether a given folder can be used,
 * making it if it is missing. Faults come back as text that completes a sentence about the folder,
 * and the file system queries take an error code instead of throwing.
 */
#include "platform/user_data_folder.h"

#include <cstdlib>
#include <system_error>

namespace pf {

namespace {

namespace fs = std::filesystem;

// An unset, empty or relative variable counts as absent, as the XDG rules ask.
fs::path absoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

// The nearest folder above `folder` that exists, or what stands there in place of one.
fs::path nearestExisting(const fs::path& folder) {
    std::error_code ec;
    fs::path at = folder.parent_path();
    // A dangling link counts as standing there, since links are not followed. The root is its own
    // parent, which ends the climb; a relative path ends it by running empty.
    while (!at.empty() && !fs::exists(fs::symlink_status(at, ec)) && at != at.parent_path())
        at = at.parent_path();
    return at;
}

}  // namespace

fs::path userDataFolder() {
    if (auto data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "commando";
    }
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "commando";
    }
    return {};
}

std::string folderFault(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(folder, ec);
    const fs::file_status target = fs::status(folder, ec);
    if (fs::is_symlink(link) && !fs::exists(target)) return "is a link to nothing";
    if (fs::exists(target)) return fs::is_directory(target) ? "" : "is a file, not a folder";
    const fs::path above = nearestExisting(folder);
    // Links are followed here, so a link to a folder passes. With a plain file at /a/b, asking for
    // /a/b/c/d names /a/b.
    if (!above.empty() && !fs::is_directory(fs::status(above, ec)))
        return "lies under " + above.string() + ", which is not a folder";
    fs::create_directories(folder, ec);
    if (ec) return "cannot be made (" + ec.message() + ")";
    return "";
}

}  // namespace pf
