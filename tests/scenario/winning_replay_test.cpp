// Every level with a replay under replays/ played from the card press to the level select:
// a recorded input replayed with its seed, headless and through the shell as the commando
// executable runs it, wins the level, taps "next level" on the won panel, and opens the
// next level. Level 5 has no panel: being caught closes it in the frame it is won.
//
// The inputs under replays/ were recorded by tools/autoplay against the game as it is (its
// strategy rows say what each level asks of the player); a new file there is a new case.
// When a change to the game's behaviour makes one lose, record it again:
//   autoplay --game <build>/game --level bolum_NN --out tests/scenario/replays/bolum_NN.txt
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/script_input.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "shell/module_names.h"
#include "shell/replay_header.h"
#include "shell/shell.h"
#include "tests/support/traced_run.h"

namespace scenario_testing {
namespace {

namespace fs = std::filesystem;

const fs::path kReplays = fs::path(COMMANDO_SOURCE_DIR) / "tests/scenario/replays";

struct Replay {
    int level;
    std::string name() const { return commando::cardName(level); }
    fs::path file() const { return kReplays / (name() + ".txt"); }
    bool closesWhenWon() const { return level == 5; }
};

// One case per bolum_NN.txt, in level order.
std::vector<Replay> recorded() {
    std::vector<Replay> replays;
    for (const auto& entry : fs::directory_iterator(kReplays)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".txt" || stem.rfind("bolum_", 0) != 0) continue;
        replays.push_back({std::stoi(stem.substr(6))});
    }
    std::sort(replays.begin(), replays.end(),
              [](const Replay& a, const Replay& b) { return a.level < b.level; });
    return replays;
}

class WinningReplay : public ::testing::TestWithParam<Replay> {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("commando-replay-" + std::to_string(::getpid()) + "-" + GetParam().name());
        fs::remove_all(folder);
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder);
    }
    void TearDown() override {
        app.reset();
        pf::SharedObject::closeAll();
        fs::remove_all(folder);
    }

    // As the executable starts headless: English, an "ARM" device, silent sound, the shell
    // asked to open the level as its card would; the level is the highest one unlocked.
    std::vector<nlohmann::json> play(uint64_t seed, int unlocked, long frames,
                                     const std::vector<pf::ScriptEvent>& input) {
        pf::AppConfig config;
        config.moduleDir = COMMANDO_MODULE_DIR;
        config.assetDir = fs::path(COMMANDO_SOURCE_DIR) / "assets";
        config.seed = seed;
        config.sound = std::make_unique<pf::SilentSound>(config.assetDir);
        app = std::make_unique<pf::App>(std::move(config));
        auto record = pf::SharedObject::getLocal("vornData", "/");
        record->set("bolumNo", static_cast<int64_t>(unlocked));
        record->flush();
        app->device().setCpuArchitecture("ARM");
        app->device().setLanguage("en");
        commando::ShellOptions shell;
        shell.openOnStart = GetParam().name();
        app->stage().addChild(commando::makeShell(shell));

        return testing_support::tracedRun(*app, frames, input);
    }

    fs::path folder;
    std::unique_ptr<pf::App> app;
};

TEST_P(WinningReplay, WinsTheLevelAndOpensTheNext) {
    const Replay replay = GetParam();
    std::ifstream file(replay.file());
    ASSERT_TRUE(file) << replay.file();
    std::stringstream text;
    text << file.rdbuf();
    const commando::ReplayHeader header = commando::readReplayHeader(text.str(), replay.file());
    ASSERT_EQ(header.unlocked, replay.level);
    ASSERT_GT(header.frames, 0);
    std::istringstream events(text.str());
    const auto input = pf::parseScriptInput(events, replay.file().string());

    const auto lines = play(header.seed, header.unlocked, header.frames, input);
    ASSERT_EQ(static_cast<long>(lines.size()), header.frames);

    long opened = -1, won = -1, closed = -1;
    nlohmann::json lastScript;
    for (const auto& line : lines) {
        const long frame = line.at("frame").get<long>();
        const std::string module = line.at("module").get<std::string>();
        if (module == replay.name() && opened < 0) opened = frame;
        if (line.contains("level")) {
            const auto& level = line.at("level");
            ASSERT_FALSE(level.at("youLost").get<bool>()) << "lost at frame " << frame;
            if (level.at("youWon").get<bool>() && won < 0) won = frame;
            if (replay.closesWhenWon() && line.contains("combat")) {
                EXPECT_TRUE(line.at("combat").at("panel").is_null()) << "panel at " << frame;
            }
        }
        if (line.contains("script")) lastScript = line.at("script");
        if (opened > 0 && closed < 0 && module == "bolum_00") closed = frame;
    }
    ASSERT_GT(opened, 0) << "the level never opened";
    if (replay.closesWhenWon()) {
        ASSERT_GT(closed, opened) << "the level never closed";
    } else {
        ASSERT_GT(won, opened) << "the level was not won";
        ASSERT_GT(closed, won) << "the won panel never took him back";
    }
    // The win step was the last: nothing of the script is left waiting.
    EXPECT_TRUE(lastScript.at("steps").empty()) << lastScript.dump();

    const auto& end = lines.back();
    EXPECT_EQ(end.at("module"), "bolum_00");
    EXPECT_EQ(end.at("bolumNo"), replay.level + 1);
    // Cards up to the next level are armed; after the last level, all twenty.
    const auto& armed = end.at("armedCards");
    const int highestCard = std::min(replay.level + 1, 20);
    EXPECT_NE(std::find(armed.begin(), armed.end(), highestCard), armed.end());
    EXPECT_EQ(armed.size(), static_cast<size_t>(highestCard));
    EXPECT_EQ(end.at("simdikiBolum"), replay.name());
    if (replay.level == 2) {
        EXPECT_FALSE(lastScript.at("gate1_allow").get<bool>());
        EXPECT_FALSE(lastScript.at("gate2_allow").get<bool>());
    }
    if (replay.level == 4) {
        EXPECT_TRUE(lastScript.at("cardTaken").get<bool>());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningReplay, ::testing::ValuesIn(recorded()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace scenario_testing
