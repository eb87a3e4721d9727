/*
 * Fetches a level's config from its module, and fills in what the module's name determines.
 */
#include "runtime/module_config.h"

#include "platform/module_symbol.h"

namespace commando {

LevelConfig moduleLevelConfig(const std::filesystem::path& moduleDir, const std::string& name) {
    const auto entry =
        reinterpret_cast<LevelConfigEntry>(pf::moduleSymbol(moduleDir, name, kLevelConfigSymbol));
    return *entry();
}

LevelConfig namedConfig(std::string_view module, LevelConfig config) {
    // "bolum_07" leaves "07" and so 7. Without an underscore the whole name is parsed; stoi throws
    // if no number leads the text.
    config.number = std::stoi(std::string(module.substr(module.rfind('_') + 1)));
    config.map = "maps/" + std::string(module) + ".tmj";
    return config;
}

}  // namespace commando
