// The game itself started headless on save records someone made hostile by hand: it starts
// within bounded time, says what it did in one line, keeps every value that reads and arms
// the level cards the record allows.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Start {
    const char* what;
    // What lies at the record's path before the start; a FIFO when empty.
    std::string record;
    std::vector<int> armedCards;
    json keptInTheRecord;  // keys the record file holds after the start, with their values
    const char* says;      // in the one line on standard error; empty: nothing said
};

class HostileStart : public ::testing::TestWithParam<Start> {
  protected:
    // The game for a few frames on the folder; its exit code.
    int run() {
        const auto trace = folder.path() / "trace.jsonl";
        // The timeout stands in for a hang: the game would never reach its first frame.
        const std::string cmd = "timeout 60 " + std::string(COMMANDO_GAME_DIR) +
                                "/commando --headless --frames 3 --save-dir " + saves.string() +
                                " --trace " + trace.string() + " 2>" +
                                (folder.path() / "stderr.txt").string();
        const int status = std::system(cmd.c_str());
        errors = robust::readBytes(folder.path() / "stderr.txt").value_or("");
        std::istringstream lines(robust::readBytes(trace).value_or(""));
        std::string line;
        while (std::getline(lines, line)) last = json::parse(line);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing_support::ScratchFolder folder{"hostile-start"};
    fs::path saves = folder.path() / "save";
    std::string errors;
    json last;
};

TEST_P(HostileStart, StartsKeepsWhatReadsAndArmsTheCards) {
    const Start& start = GetParam();
    fs::create_directories(saves);
    const auto file = saves / "vornData.json";
    if (start.record.empty()) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
        robust::writeBytes(file, start.record);
    }

    ASSERT_EQ(run(), 0) << errors;
    EXPECT_EQ(last.at("armedCards").get<std::vector<int>>(), start.armedCards) << last;
    const auto record = json::parse(robust::readBytes(file).value_or("null"), nullptr, false);
    ASSERT_TRUE(record.is_object()) << "the start wrote no record";
    for (const auto& [key, value] : start.keptInTheRecord.items())
        EXPECT_EQ(record.value(key, json()), value) << key;
    if (*start.says) {
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
        EXPECT_NE(errors.find(start.says), std::string::npos) << errors;
        EXPECT_TRUE(fs::exists(fs::symlink_status(saves / "vornData.json.damaged-1")));
    } else {
        EXPECT_EQ(errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, HostileStart,
    ::testing::Values(
        Start{"a FIFO", "", {1}, {{"bolumNo", 1}}, "not a regular file"},
        Start{"a best score beyond a double",
              R"({"simdikiBolum": "bolum_03", "bolumNo": 3, "barrelNo": 6, "blockNo": 29,)"
              R"( "checkPoint": 1, "score": 0, "best": 1e400})",
              {1, 2, 3},
              {{"bolumNo", 3}, {"simdikiBolum", "bolum_03"}, {"best", 0}},
              "\"best\""},
        Start{"a card name that is not UTF-8",
              "{\"bolumNo\": 4, \"simdikiBolum\": \"bolum_\xff\", \"score\": 12}",
              {1, 2, 3, 4},
              {{"bolumNo", 4}, {"simdikiBolum", "bolum_01"}, {"score", 12}},
              "\"simdikiBolum\""},
        Start{"a record of 20 MB",
              R"({"bolumNo": 9, "pad": ")" + std::string(20 << 20, ' ') + "\"}",
              {1},
              {{"bolumNo", 1}},
              "larger than a record can be"},
        Start{"bolumNo 0", R"({"bolumNo": 0})", {1}, {{"bolumNo", 0}}, ""},
        Start{"bolumNo -5", R"({"bolumNo": -5})", {1}, {{"bolumNo", -5}}, ""},
        Start{"the smallest bolumNo",
              R"({"bolumNo": -9223372036854775808})",
              {1},
              {{"bolumNo", std::numeric_limits<int64_t>::min()}},
              ""}));

}  // namespace
