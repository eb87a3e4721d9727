// The strategy rows name levels and props by hand: a misspelt one is not an error to the
// player, who just never sees the prop. Every row's level has a map, and every prop it
// names is an object of that map or a named part of an art symbol (props that the script
// makes are found by their parts).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/autoplay/strategy.h"

namespace autoplay_testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(COMMANDO_SOURCE_DIR) / "assets";

void collectNames(const nlohmann::json& j, std::set<std::string>& names) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "name" && value.is_string()) names.insert(value.get<std::string>());
            collectNames(value, names);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) collectNames(value, names);
    }
}

std::set<std::string> namesIn(const fs::path& file) {
    std::ifstream in(file);
    std::set<std::string> names;
    // The art files carry comments.
    collectNames(nlohmann::json::parse(in, nullptr, true, true), names);
    return names;
}

std::set<std::string> artParts() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / "art")) {
        if (entry.path().extension() != ".json") continue;
        const auto found = namesIn(entry.path());
        names.insert(found.begin(), found.end());
    }
    return names;
}

TEST(StrategyRows, NameLevelsWithMapsAndPropsThatExist) {
    const std::set<std::string> parts = artParts();
    std::set<std::string> levels;
    for (const autoplay::Strategy& row : autoplay::strategies()) {
        SCOPED_TRACE(row.level);
        EXPECT_TRUE(levels.insert(row.level).second) << "two rows";
        const fs::path map = kAssets / "maps" / (row.level + ".tmj");
        ASSERT_TRUE(fs::exists(map)) << map;
        const std::set<std::string> objects = namesIn(map);
        std::vector<std::string> named = row.touch;
        named.insert(named.end(), row.jumpOver.begin(), row.jumpOver.end());
        for (const auto& p : row.shoot) named.push_back(p.prop);
        for (const auto& p : row.doors) named.push_back(p.prop);
        for (const std::string& prop : named) {
            EXPECT_TRUE(objects.count(prop) || parts.count(prop)) << prop;
        }
    }
}

}  // namespace
}  // namespace autoplay_testing
