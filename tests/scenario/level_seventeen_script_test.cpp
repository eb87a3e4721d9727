// Level 17's script on its real module: the second bald gunman's sub-step lies beyond the
// second wave's threshold, and the win test comes only once he has walked on past 10500.
#include <gtest/gtest.h>

#include "tests/scenario/drop_level_fixture.h"

namespace scenario_testing {
namespace {

class LevelSeventeenScript : public DropLevelTest {
  protected:
    void SetUp() override {
        DropLevelTest::SetUp();
        openLevel("bolum_17");
    }
};

class LevelSeventeenEither : public LevelSeventeenScript,
                             public ::testing::WithParamInterface<bool> {};

TEST_F(LevelSeventeenScript, TheStartSetIsABombThrowerAndARifleman) {
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(level->roster[commando::Kind::bomberTerror]->x(), 1670);
    EXPECT_NEAR(level->roster[commando::Kind::terror]->x(), 1270, 50);  // walking already
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
}

TEST_F(LevelSeventeenScript, EachThresholdHoldsAtItsValue) {
    expectThresholdsHold({{"story_1", 1470, true},
                          {"story_1.ekle_1", 2230, true},
                          {"story_2", 2000, true},
                          {"story_2.ekle_1", 2580, true},
                          {"story_3", 3250, true},
                          {"story_3.ekle_1", 4580, true},
                          {"story_4", 5700, false},
                          {"story_4.ekle_3", 10000, true},
                          {"story_4.ekle_4", 10500, true}});
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

// At 2230 the second bald gunman comes behind him at 1690, and since he is already beyond
// 2000 the axe man follows on the next frame.
TEST_F(LevelSeventeenScript, TheAxeManFollowsTheSecondBaldGunmanByAFrame) {
    putCommando(1470, kFloorY);
    ASSERT_NE(untilFired("story_1"), 0u);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 2400, -100));
    putCommando(2230, kFloorY);
    const uint64_t gunman = untilFired("story_1.ekle_1");
    ASSERT_NE(gunman, 0u);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 1690, -100));
    EXPECT_EQ(level->roster[commando::Kind::deccal], nullptr);
    EXPECT_EQ(untilFired("story_2", 3), gunman + 1);
    EXPECT_TRUE(at(level->roster[commando::Kind::deccal], 2850, 0));
}

// The fourth wave: at 10000 a chainsaw man and a bald gunman far ahead at 12100; the win test
// waits until he has passed 10500, which sends one more bald gunman behind him at 9550.
TEST_F(LevelSeventeenScript, TheWinTestComesOnlyPast10500) {
    reach(1470, "story_1");
    reach(2580, "story_2.ekle_1");
    killEnemies();
    reach(4580, "story_3.ekle_1");
    killEnemies();
    putCommando(5700, kFloorY);
    const uint64_t axe = untilFired("story_4");
    EXPECT_TRUE(at(level->roster[commando::Kind::deccal], 6666, 0));
    EXPECT_EQ(untilFired("story_4.ekle_1", 3), axe + 1);
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 7300, 300));
    EXPECT_EQ(untilFired("story_4.ekle_2", 3), axe + 2);
    EXPECT_TRUE(at(level->roster[commando::Kind::bomberTerror], 9450, 450));
    killEnemies();
    reach(10000, "story_4.ekle_3");
    EXPECT_TRUE(at(level->roster[commando::Kind::chainSaw], 10700, -100));
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 12100, 0));
    killEnemies();
    ticks(10);
    EXPECT_FALSE(level->youWon);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_4.ekle_4"});
    reach(10500, "story_4.ekle_4");
    EXPECT_TRUE(at(level->roster[commando::Kind::kelAdam], 9550, -150));
    expectWinWaitsFor(level->roster[commando::Kind::kelAdam]);
}

// The win also waits for the bald gunman dropped at 1690 or the rifleman at 1750.
TEST_P(LevelSeventeenEither, TheWinWaitsForTheFiguresBehindHim) {
    reach(2230, "story_1.ekle_1");
    const commando::FigurePtr gunman = level->roster[commando::Kind::kelAdam];
    ASSERT_EQ(gunman->x(), 1690);
    reach(2580, "story_2.ekle_1");
    const commando::FigurePtr rifleman = level->roster[commando::Kind::terror];
    ASSERT_EQ(rifleman->x(), 1750);
    const commando::FigurePtr survivor = GetParam() ? gunman : rifleman;
    killAllBut(survivor);
    reach(4580, "story_3.ekle_1");
    killAllBut(survivor);
    reach(5700, "story_4.ekle_2");
    killAllBut(survivor);
    reach(10000, "story_4.ekle_3");
    killAllBut(survivor);
    reach(10500, "story_4.ekle_4");
    EXPECT_LT(survivor->x(), 4000);
    expectWinWaitsFor(survivor);
}

// The survivor: the bald gunman at 1690 or the rifleman at 1750.
INSTANTIATE_TEST_SUITE_P(Level17, LevelSeventeenEither, ::testing::Bool());

}  // namespace
}  // namespace scenario_testing
