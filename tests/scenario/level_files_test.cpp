// Every level module has what the game needs of it beside its code: the map its config
// names, with exactly the barrels and blocks the config counts; a card on the level select
// that opens it; and a winning replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "platform/art/tiled_map.h"
#include "runtime/module_config.h"
#include "tests/support/shell_session.h"

namespace scenario_testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = COMMANDO_SOURCE_DIR;

// The names of the map's barrels and blocks, over all its layers.
std::set<std::string> obstacleNames(const pf::art::TiledMap& map) {
    static const std::regex kObstacle("(barrel|block)_[0-9]+");
    std::set<std::string> names;
    for (const auto& layer : map.layers()) {
        for (const auto& object : layer.objects) {
            if (std::regex_match(object.name, kObstacle)) {
                EXPECT_TRUE(names.insert(object.name).second) << "placed twice: " << object.name;
            }
        }
    }
    return names;
}

std::set<std::string> numbered(const std::string& prefix, int count) {
    std::set<std::string> names;
    for (int n = 1; n <= count; ++n) names.insert(prefix + std::to_string(n));
    return names;
}

class LevelFiles : public testing_support::ShellSessionTest {};

TEST_F(LevelFiles, EveryLevelHasItsMapCardAndReplay) {
    for (int level = 1; level <= commando::kLevelCount; ++level) {
        const std::string name = commando::cardName(level);
        SCOPED_TRACE(name);
        const commando::LevelConfig config = commando::moduleLevelConfig(COMMANDO_MODULE_DIR, name);
        EXPECT_EQ(config.number, level);
        EXPECT_EQ(config.map, "maps/" + name + ".tmj");
        EXPECT_NE(strip().childAs<pf::Clip>(name), nullptr) << "no card";
        EXPECT_TRUE(fs::is_regular_file(kSource / "tests/scenario/replays" / (name + ".txt")))
            << "no winning replay";

        const auto map = pf::art::TiledMap::load(kSource / "assets" / config.map);
        std::set<std::string> expected = numbered("barrel_", config.totalBarrel);
        expected.merge(numbered("block_", config.totalBlock));
        EXPECT_EQ(obstacleNames(map), expected);
    }
}

}  // namespace
}  // namespace scenario_testing
