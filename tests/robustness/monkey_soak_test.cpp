// The game itself, headless, under random input: from the menu, and dropped straight into each
// module. It must end cleanly, leave no object of a closed module alive and keep its save record
// readable.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "fuzz/scratch_folder.h"
#include "shell/module_names.h"
#include "tests/robustness/monkey_input.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFrames = 4000;

// "menu" for a run that starts on the menu, else the module opened at the start.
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

class MonkeySoak : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeySoak, EndsCleanlyAndLeavesTheSaveReadable) {
    const std::string start = GetParam();
    const auto folder = robust::scratchFolder("monkey-" + start);
    const auto input = folder / "input.txt";
    const auto errors = folder / "stderr.txt";
    const auto saves = folder / "save";
    fs::create_directories(saves);
    robust::writeBytes(input, robust::monkeyInput(std::hash<std::string>{}(start), kFrames));

    std::string command = quoted(fs::path(COMMANDO_GAME_DIR) / "commando") +
                          " --headless --frames " + std::to_string(kFrames) + " --seed 5" +
                          " --input " + quoted(input) + " --save-dir " + quoted(saves);
    if (start != "menu") command += " --open " + start;
    const int status = std::system((command + " >/dev/null 2>" + quoted(errors)).c_str());
    const std::string said = robust::readBytes(errors).value_or("");

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ", input in " << input << ":\n"
        << said;
    EXPECT_EQ(said.find("outlive"), std::string::npos) << said;
    const auto record = robust::readBytes(saves / "vornData.json");
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(nlohmann::json::parse(*record, nullptr, false).is_object()) << *record;
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeySoak, ::testing::ValuesIn(starts()),
                         [](const auto& info) { return info.param; });

}  // namespace
