// The tests that build a level in code take its settings from tests/support/level_rows.h; the
// game takes them from the level's module. Each row must be the module's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/module_fixture.h"
#include "tests/support/level_rows.h"

namespace runtime_testing {
namespace {

class LevelRow : public ModuleTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelRow, IsTheModulesOwnConfig) {
    const int n = GetParam();
    ASSERT_TRUE(open((n < 10 ? "bolum_0" : "bolum_") + std::to_string(n))) << loadError;
    const commando::LevelConfig& game = level->config;
    const commando::LevelConfig row = testing_support::levelRow(n);
    // Part by part first, so that a mismatch says where.
    EXPECT_EQ(game.map, row.map);
    EXPECT_EQ(game.totalBarrel, row.totalBarrel);
    EXPECT_EQ(game.totalBlock, row.totalBlock);
    EXPECT_EQ(game.sounds, row.sounds);
    EXPECT_EQ(game.volumeKinds, row.volumeKinds);
    EXPECT_EQ(game.hintClips, row.hintClips);
    EXPECT_TRUE(game.clamps == row.clamps) << "clamps";
    EXPECT_TRUE(game.controls == row.controls) << "controls";
    EXPECT_TRUE(game.hits == row.hits) << "hits";
    EXPECT_TRUE(game.hooks == row.hooks) << "hooks";
    EXPECT_TRUE(game.actors == row.actors) << "actors";
    EXPECT_TRUE(game == row) << "a flag of level " << n << " differs";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRow, ::testing::Range(1, 21));

}  // namespace
}  // namespace runtime_testing
