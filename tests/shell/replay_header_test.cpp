// The head of a recorded input: what it says, what it leaves to the game's defaults, and a
// value that is no number.
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/replay_header.h"

namespace shell_tests {
namespace {

using commando::readReplayHeader;

TEST(ReplayHeader, ReadsTheHeadAndLeavesTheRestToTheGamesDefaults) {
    const auto full = readReplayHeader(
        "# bolum_03, won\n# seed 17\n# unlocked 3\n# frames 2400\n"
        "2 down 290 700\n# seed 99\n",
        "r.txt");
    EXPECT_EQ(full.seed, 17u) << "only the head counts";
    EXPECT_EQ(full.unlocked, 3);
    EXPECT_EQ(full.frames, 2400);

    const auto bare = readReplayHeader("# frames 30\n10 tap 800 450\n", "r.txt");
    EXPECT_EQ(bare.seed, 1u);
    EXPECT_EQ(bare.unlocked, 1);
    EXPECT_EQ(bare.frames, 30);
    EXPECT_EQ(readReplayHeader("", "r.txt").frames, 0);
}

TEST(ReplayHeader, AValueThatIsNoNumberNamesTheFileAndLine) {
    for (const char* bad : {"# seed x\n", "# seed \n", "# frames -3\n", "# unlocked 2a\n"}) {
        SCOPED_TRACE(bad);
        try {
            readReplayHeader(std::string("# first\n") + bad, "r.txt");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("r.txt:2: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace shell_tests
