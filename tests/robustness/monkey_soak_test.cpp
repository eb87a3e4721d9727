// The game itself under `--monkey`: random presses, keys, back, menu and home, trips to the
// background, from the menu and from each module, with the back key ending sessions and new
// ones starting on the same save. It must end cleanly, leave no object of a closed module
// alive and keep its save record readable; and a seed must replay the same game, or a fault
// it finds could not be looked into.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "fuzz/scratch_folder.h"
#include "shell/module_names.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFrames = 4000;

// "menu" for sessions that start wherever the monkey picks, else the module every session
// opens at its start.
std::vector<std::string> starts() {
    std::vector<std::string> names{"menu"};
    for (const auto& entry : fs::directory_iterator(COMMANDO_MODULE_DIR)) {
        const auto name = entry.path().stem().string();
        if (entry.path().extension() == ".so" && commando::isShellModule(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin() + 1, names.end());
    return names;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct Soak {
    std::string command;
    int status = -1;
    std::string said;  // standard error
    long frames = 0;
    int sessions = 0;
    int modules = 0;
    std::string record;  // the save record at the end
};

Soak soak(const std::string& label, const std::string& start, int seed) {
    const auto folder = robust::scratchFolder("monkey-" + label);
    const auto out = folder / "stdout.txt";
    const auto errors = folder / "stderr.txt";
    const auto saves = folder / "save";
    fs::create_directories(saves);
    Soak s;
    s.command = quoted(fs::path(COMMANDO_GAME_DIR) / "commando") +
                " --headless --monkey --frames " + std::to_string(kFrames) + " --seed " +
                std::to_string(seed) + " --save-dir " + quoted(saves);
    if (start != "menu") s.command += " --open " + start;
    s.status = std::system((s.command + " >" + quoted(out) + " 2>" + quoted(errors)).c_str());
    s.said = robust::readBytes(errors).value_or("");
    const std::string line = robust::readBytes(out).value_or("");
    std::sscanf(line.c_str(), "monkey: %ld frames, %d sessions, %d modules", &s.frames, &s.sessions,
                &s.modules);
    s.record = robust::readBytes(saves / "vornData.json").value_or("");
    return s;
}

class MonkeySoak : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeySoak, EndsCleanlyAcrossSessionsAndLeavesTheSaveReadable) {
    const Soak s = soak(GetParam(), GetParam(), 5);
    ASSERT_TRUE(WIFEXITED(s.status) && WEXITSTATUS(s.status) == 0)
        << "status " << s.status << ", rerun with: " << s.command << "\n"
        << s.said;
    EXPECT_EQ(s.said.find("outlive"), std::string::npos) << s.said;
    EXPECT_EQ(s.frames, kFrames);
    EXPECT_EQ(s.modules, static_cast<int>(starts().size()) - 1);
    // The back key did end the game and a new session went on from the same save.
    EXPECT_GE(s.sessions, 2);
    EXPECT_TRUE(nlohmann::json::parse(s.record, nullptr, false).is_object()) << s.record;
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeySoak, ::testing::ValuesIn(starts()),
                         [](const auto& info) { return info.param; });

TEST(MonkeySeed, ReplaysTheSameGame) {
    const Soak first = soak("replay-a", "menu", 12);
    const Soak second = soak("replay-b", "menu", 12);
    ASSERT_EQ(first.frames, kFrames) << first.command << "\n" << first.said;
    EXPECT_EQ(second.sessions, first.sessions);
    EXPECT_EQ(second.record, first.record);
}

}  // namespace
