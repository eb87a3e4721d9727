#include "platform/user_data_folder.h"

#include <cstdlib>
#include <system_error>

namespace pf {

namespace {

// An unset, empty or relative variable counts as absent, as the XDG rules ask.
std::filesystem::path absoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path userDataFolder() {
    if (auto data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "commando";
    }
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "commando";
    }
    std::error_code error;
    auto temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    return temp / "commando";
}

}  // namespace pf
