// A recorded input replayed on level 1's module gives the same run, frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless_run.h"
#include "platform/script_input.h"
#include "tests/runtime/module_fixture.h"

namespace controls_testing {
namespace {

const char* const kReplay =
    COMMANDO_SOURCE_DIR "/tests/controls/replays/level_one_walk_jump_shoot.txt";

class ReplayTest : public runtime_testing::ModuleTest {
  protected:
    // A fresh app and module each time, as a new start of the game.
    std::vector<std::string> replay(const std::vector<pf::ScriptEvent>& input) {
        TearDown();
        SetUp();
        EXPECT_TRUE(open("bolum_01")) << loadError;
        std::stringstream out;
        pf::HeadlessRun run;
        run.frames = 150;
        run.input = input;
        run.trace = &out;
        pf::runHeadless(*app, run);
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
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
        const auto c = nlohmann::json::parse(line).at("controls");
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
    EXPECT_EQ(nlohmann::json::parse(first.back()).at("controls").at("_isDragging"), false);
}

}  // namespace
}  // namespace controls_testing
