// A recorded input replayed on level 1's module gives the same run, frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/script_input.h"
#include "tests/runtime/module_fixture.h"
#include "tests/support/traced_run.h"

namespace controls_testing {
namespace {

const char* const kReplay =
    COMMANDO_SOURCE_DIR "/tests/controls/replays/level_one_walk_jump_shoot.txt";

class ReplayTest : public runtime_testing::ModuleTest {
  protected:
    // A fresh app and module each time, as a new start of the game.
    std::vector<nlohmann::json> replay(const std::vector<pf::ScriptEvent>& input) {
        TearDown();
        SetUp();
        EXPECT_TRUE(open("bolum_01")) << loadError;
        return testing_support::tracedRun(*app, 150, input);
    }
};

TEST_F(ReplayTest, TheSameInputTwiceGivesTheSameTrace) {
    std::ifstream file(kReplay);
    ASSERT_TRUE(file) << kReplay;
    const auto input = pf::parseScriptInput(file, kReplay);
    const auto first = replay(input);
    const auto second = replay(input);
    ASSERT_EQ(first.size(), 150u);
    EXPECT_EQ(first, second);

    // The run did what the input asks of the controls.
    bool held = false, turned = false;
    int jumps = 0, fewestShots = 20, mostBullets = 0;
    for (const auto& line : first) {
        const auto& c = line.at("controls");
        held = held || c.at("_isDragging").get<bool>();
        turned = turned || c.at("facing").get<double>() < 0;
        jumps = std::max(jumps, c.at("jumpSay").get<int>());
        fewestShots = std::min(fewestShots, c.at("rifleMaxBullet").get<int>());
        mostBullets = std::max(mostBullets, c.at("bullets").get<int>());
        for (const char* field : {"_angle", "rifleReloading", "rifleFrame", "rifleRotation"}) {
            EXPECT_TRUE(c.contains(field)) << field;
        }
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(turned);
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(fewestShots, 14);
    EXPECT_GE(mostBullets, 2);
    EXPECT_EQ(first.back().at("controls").at("_isDragging"), false);
}

}  // namespace
}  // namespace controls_testing
