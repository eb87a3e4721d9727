// Level 16's script on its real module: each threshold holds at its value, the second wave's
// riflemen come whatever the axe man, the fourth wave drops one group a frame, and the win
// waits for the riflemen left behind him.
#include <gtest/gtest.h>

#include "tests/scenario/drop_level_fixture.h"

namespace scenario_testing {
namespace {

class LevelSixteenScript : public DropLevelTest {
  protected:
    void SetUp() override {
        DropLevelTest::SetUp();
        openLevel("bolum_16");
    }
};

// Cases that differ by one choice, each on a fresh module.
class LevelSixteenEither : public LevelSixteenScript, public ::testing::WithParamInterface<bool> {};

TEST_F(LevelSixteenScript, TheStartSetIsABombThrowerAndARiflemanBehindHim) {
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(level->roster[commando::Kind::bomberTerror]->x(), 1670);
    EXPECT_LT(level->roster[commando::Kind::terror]->x(), 300);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
}

TEST_F(LevelSixteenScript, EachThresholdHoldsAtItsValue) {
    expectThresholdsHold({{"story_1", 1420, false},
                          {"story_2", 2000, true},
                          {"story_2.ekle_1", 2580, true},
                          {"story_3", 3250, true},
                          {"story_3.ekle_1", 4580, true},
                          {"story_4", 5700, false},
                          {"story_4.ekle_3", 8650, true}});
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

// The second wave's sub-step fires at 2580 whether the axe man is alive or not, and brings
// its two riflemen in one frame, one ahead of him and one behind.
TEST_P(LevelSixteenEither, TheRiflemenOfTheSecondWaveComeWhateverTheAxeMan) {
    const bool axeManKilled = GetParam();
    reach(2000, "story_2");
    ASSERT_TRUE(at(level->roster[commando::Kind::deccal], 2850, 0));
    if (axeManKilled) {
        level->roster[commando::Kind::deccal]->isDead = true;
        ticks(1);
        EXPECT_EQ(level->roster[commando::Kind::deccal]->parent(), nullptr);
    }
    const size_t before = enemies().size();
    putCommando(2580, kFloorY);
    ASSERT_NE(untilFired("story_2.ekle_1", 3), 0u);
    EXPECT_EQ(enemies().size(), before + 2);
    ASSERT_TRUE(at(level->roster[commando::Kind::terror], 1750, -150));
    ASSERT_NE(fromTop(1), nullptr);
    EXPECT_EQ(fromTop(1)->x(), 3550);
    EXPECT_EQ(fromTop(1)->y(), -100);
}

// The fourth wave drops the axe man, the bald gunman and the bomb thrower on three frames
// running, then waits for the commando at 8650.
TEST_F(LevelSixteenScript, TheFourthWaveDropsOneGroupAFrame) {
    putCommando(5700, kFloorY);
    const uint64_t axe = untilFired("story_4");
    ASSERT_NE(axe, 0u);
    EXPECT_TRUE(at(level->roster[commando::Kind::deccal], 6666, 0));
    EXPECT_EQ(untilFired("story_4.ekle_1", 3), axe + 1);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 7500, 500));
    EXPECT_EQ(untilFired("story_4.ekle_2", 3), axe + 2);
    EXPECT_TRUE(at(level->roster[commando::Kind::bomberTerror], 8333, 450));
    ticks(20);
    EXPECT_TRUE(live("story_4.ekle_3"));
    putCommando(8650, kFloorY);
    ASSERT_NE(untilFired("story_4.ekle_3", 3), 0u);
    EXPECT_TRUE(at(level->roster[commando::Kind::chainSaw], 9290, -100));
    EXPECT_TRUE(at(level->roster[commando::Kind::terror], 7270, 250));
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

// The win waits for every figure, also those left behind him: the rifleman of the start set
// (from x 200) or the one dropped at x 1750.
TEST_P(LevelSixteenEither, TheWinWaitsForTheRiflemenBehindHim) {
    const commando::FigurePtr first = level->roster[commando::Kind::terror];
    reach(1420, "story_1.ekle_1");
    reach(2580, "story_2.ekle_1");
    const commando::FigurePtr dropped = level->roster[commando::Kind::terror];
    ASSERT_EQ(dropped->x(), 1750);
    const commando::FigurePtr survivor = GetParam() ? first : dropped;
    killAllBut(survivor);
    reach(4580, "story_3.ekle_1");
    killAllBut(survivor);
    reach(5700, "story_4.ekle_2");
    killAllBut(survivor);
    reach(8650, "story_4.ekle_3");
    EXPECT_LT(survivor->x(), 3000);
    expectWinWaitsFor(survivor);
}

// Axe man killed or alive; the survivor the rifleman of the start set or the one at 1750.
INSTANTIATE_TEST_SUITE_P(Level16, LevelSixteenEither, ::testing::Bool());

}  // namespace
}  // namespace scenario_testing
