// Level 18's script on its real module: the fourth wave waits for its rifleman, then drops a
// rifleman a thousand units behind the commando where he stands at that frame, and the win
// waits for the figures left behind him.
#include <gtest/gtest.h>

#include "tests/scenario/drop_level_fixture.h"

namespace scenario_testing {
namespace {

class LevelEighteenScript : public DropLevelTest {
  protected:
    void SetUp() override {
        DropLevelTest::SetUp();
        openLevel("bolum_18");
    }
    // Through the first three waves, each killed once it has come.
    void toTheFourthWave() {
        reach(1420, "story_1.ekle_1");
        killEnemies();
        reach(2580, "story_2.ekle_1");
        killEnemies();
        reach(4580, "story_3.ekle_1");
        killEnemies();
    }
};

class LevelEighteenEither : public LevelEighteenScript,
                            public ::testing::WithParamInterface<bool> {};

TEST_F(LevelEighteenScript, TheStartSetIsABombThrowerAndARifleman) {
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(level->roster[commando::Kind::bomberTerror]->x(), 1720);
    EXPECT_NEAR(level->roster[commando::Kind::terror]->x(), 1000, 50);  // walking already
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
}

TEST_F(LevelEighteenScript, EachThresholdHoldsAtItsValue) {
    expectThresholdsHold({{"story_1", 1420, false},
                          {"story_2", 2000, true},
                          {"story_2.ekle_1", 2580, true},
                          {"story_3", 3250, true},
                          {"story_3.ekle_1", 4580, true},
                          {"story_4", 5700, false},
                          {"story_4.ekle_3", 8500, true}});
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

TEST_F(LevelEighteenScript, TheThirdWaveBringsABaldGunmanAndItsBombThrowerStandsAt5333) {
    reach(3250, "story_3");
    EXPECT_TRUE(at(level->roster[commando::Kind::flameBuba], 4100, -150));
    EXPECT_EQ(level->roster[commando::Kind::flameBuba]->scaleX(), -1);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 4750, 250));
    reach(4580, "story_3.ekle_1");
    EXPECT_TRUE(at(level->roster[commando::Kind::bomberTerror], 5333, -150));
}

// The rifleman of the third frame is placed 1000 left of the commando's x in that frame,
// wherever he has gone meanwhile.
TEST_P(LevelEighteenEither, TheLateRiflemanDropsAThousandBehindHim) {
    const double x = GetParam() ? 5745 : 6400;
    toTheFourthWave();
    putCommando(5700, kFloorY);
    const uint64_t first = untilFired("story_4");
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(at(level->roster[commando::Kind::terror], 7200, 350));
    putCommando(x, kFloorY);
    EXPECT_EQ(untilFired("story_4.ekle_1", 3), first + 1);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 7500, -50));
    EXPECT_EQ(untilFired("story_4.ekle_2", 3), first + 2);
    EXPECT_TRUE(at(level->roster[commando::Kind::bomberTerror], 8333, 300));
    EXPECT_TRUE(at(level->roster[commando::Kind::terror], x - 1000, -100));
    EXPECT_EQ(fromTop(0), level->roster[commando::Kind::terror].get());
    EXPECT_EQ(fromTop(1), level->roster[commando::Kind::bomberTerror].get());
}

TEST_F(LevelEighteenScript, At8500AChainsawManAheadAndARiflemanBehind) {
    toTheFourthWave();
    reach(5700, "story_4.ekle_2");
    ticks(20);
    EXPECT_TRUE(live("story_4.ekle_3"));
    reach(8500, "story_4.ekle_3");
    EXPECT_TRUE(at(level->roster[commando::Kind::chainSaw], 9100, -100));
    EXPECT_TRUE(at(level->roster[commando::Kind::terror], 7250, -100));
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

// The win waits for the rifleman dropped 1000 behind him, or the one dropped at 1750.
TEST_P(LevelEighteenEither, TheWinWaitsForTheRiflemenBehindHim) {
    reach(1420, "story_1.ekle_1");
    killEnemies();
    reach(2580, "story_2.ekle_1");
    const commando::FigurePtr early = level->roster[commando::Kind::terror];
    ASSERT_EQ(early->x(), 1750);
    commando::FigurePtr survivor = GetParam() ? early : nullptr;
    killAllBut(survivor);
    reach(4580, "story_3.ekle_1");
    killAllBut(survivor);
    reach(5700, "story_4.ekle_2");
    if (!survivor) {
        survivor = level->roster[commando::Kind::terror];
        ASSERT_EQ(survivor->x(), 4700);
    }
    killAllBut(survivor);
    reach(8500, "story_4.ekle_3");
    EXPECT_LT(survivor->x(), 5000);
    expectWinWaitsFor(survivor);
}

// Where he stands when the late rifleman comes; the survivor the rifleman at 1750 or the one
// 1000 behind him.
INSTANTIATE_TEST_SUITE_P(Level18, LevelEighteenEither, ::testing::Bool());

}  // namespace
}  // namespace scenario_testing
