// The commando executable run headless, as tools and tests drive it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/cli_fixture.h"

namespace {

namespace fs = std::filesystem;
using HeadlessCli = cli_support::CliTest;

// The counter goes up before each comparison, so frames must be numbered from 1 with no gap or
// repeat. With no --open option the run stays in bolum_00 throughout.
TEST_F(HeadlessCli, WritesOneTraceLinePerFrame) {
    ASSERT_EQ(run("--headless --frames 60 --trace " + (dir / "t.jsonl").string()), 0) << errors;
    std::ifstream in(dir / "t.jsonl");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j.at("frame").get<int>(), ++n);
        EXPECT_EQ(j.at("module").get<std::string>(), "bolum_00");
    }
    // Without this count an empty trace would pass, as the loop would check nothing.
    EXPECT_EQ(n, 60);
}

TEST_F(HeadlessCli, SameSeedAndInputGiveTheSameTraceAndPicture) {
    write(dir / "in.txt", "# to the level select and back\n10 tap 800 450\n50 tap 260 100\n");
    const std::string common =
        "--headless --frames 90 --seed 5 --input " + (dir / "in.txt").string();
    ASSERT_EQ(run(common + " --trace " + (dir / "a.jsonl").string() +
                  " --screenshot 40:" + (dir / "a.png").string()),
              0)
        << errors;
    // run() hands both runs the same save folder, so it is emptied here; otherwise the second run
    // would start from whatever the first one saved.
    fs::remove_all(dir / "save");
    ASSERT_EQ(run(common + " --trace " + (dir / "b.jsonl").string() +
                  " --screenshot 40:" + (dir / "b.png").string()),
              0)
        << errors;
    EXPECT_EQ(read(dir / "a.jsonl"), read(dir / "b.jsonl"));
    EXPECT_EQ(read(dir / "a.png"), read(dir / "b.png"));
    // Shows that the taps did something: two runs that both ignored the input would also be equal.
    EXPECT_NE(read(dir / "a.jsonl").find("\"stripX\":-1600"), std::string::npos);
}

TEST_F(HeadlessCli, BadOptionsAndInputAreReportedClearly) {
    EXPECT_EQ(run("--headless --frames ten"), 2);
    EXPECT_NE(errors.find("--frames"), std::string::npos) << errors;
    EXPECT_EQ(run("--bogus"), 2);
    EXPECT_NE(errors.find("--bogus"), std::string::npos) << errors;
    write(dir / "bad.txt", "5 tap 1 2\n7 jump\n");
    EXPECT_EQ(run("--headless --frames 10 --input " + (dir / "bad.txt").string()), 2);
    EXPECT_NE(errors.find("bad.txt:2"), std::string::npos) << errors;
    EXPECT_EQ(run("--headless --open bolum_99"), 2);
}

}  // namespace
