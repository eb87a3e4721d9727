// Level 6's script on its real module: each threshold's group comes out one figure a frame,
// a threshold passed meanwhile counts only after the group is out, and the axe man of the
// last group comes in behind the commando.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using K = commando::Kind;

constexpr double kFloorY = 700;

class LevelSixScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_06");
    }
};

TEST_F(LevelSixScript, TheStartSetStandsBeforeTheFirstThreshold) {
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(level->roster[K::kilicli]->x(), 2000);
    EXPECT_EQ(level->roster[K::kilicliSab]->x(), 2290);
    EXPECT_TRUE(live("story_1"));
    putCommando(2300, kFloorY);
    ticks(3);
    EXPECT_EQ(level->roster[K::terror], nullptr);  // beyond 2300, not at it
}

// Past 4100 before the first group is out: the sniper of the second threshold comes on the
// frame after the first group's last figure, not before.
TEST_F(LevelSixScript, AThresholdPassedDuringAGroupCountsTheFrameAfterIt) {
    putCommando(4200, kFloorY);
    for (int i = 0; i < 5 && !level->roster[K::terror]; ++i) ticks(1);
    ASSERT_NE(level->roster[K::terror], nullptr);
    EXPECT_EQ(level->roster[K::terror]->x(), 3333);
    EXPECT_EQ(level->roster[K::kelAdam], nullptr);
    ticks(1);
    ASSERT_NE(level->roster[K::kelAdam], nullptr);
    EXPECT_EQ(level->roster[K::kelAdam]->x(), 4000);
    EXPECT_EQ(level->roster[K::flameBuba], nullptr);
    ticks(1);
    ASSERT_NE(level->roster[K::flameBuba], nullptr);
    EXPECT_EQ(level->roster[K::flameBuba]->x(), 4333);
    EXPECT_EQ(level->roster[K::flameBuba]->scaleX(), -1);
    EXPECT_EQ(level->roster[K::sniperci], nullptr);
    EXPECT_TRUE(live("story_2"));
    ticks(1);
    ASSERT_NE(level->roster[K::sniperci], nullptr);
    EXPECT_EQ(level->roster[K::sniperci]->x(), 6700);
    EXPECT_EQ(level->roster[K::sniperci]->scaleX(), -1);
}

// Every threshold passed at once: the groups follow one another, and the last one's axe man
// drops in at 9250, behind him; the win waits for the axe man too.
TEST_F(LevelSixScript, TheAxeManComesBehindHimAndTheWinWaitsForHim) {
    putCommando(10600, kFloorY);
    for (int i = 0; i < 40 && !live("story_6"); ++i) ticks(1);
    ASSERT_TRUE(live("story_6"));
    ASSERT_NE(level->roster[K::deccal], nullptr);
    EXPECT_EQ(level->roster[K::deccal]->x(), 9250);
    EXPECT_LT(level->roster[K::deccal]->x(), level->commando->x());
    EXPECT_EQ(level->roster[K::kilicli]->x(), 12100);
    for (commando::Figure* f : enemies()) {
        if (f != level->roster[K::deccal].get()) f->isDead = true;
    }
    // One leaves a pass; the one behind it waits for the next.
    ticks(6);
    EXPECT_EQ(enemies().size(), 1u);
    EXPECT_TRUE(live("story_6"));
    EXPECT_FALSE(level->youWon);
    level->roster[K::deccal]->isDead = true;
    ticks(2);
    EXPECT_TRUE(level->youWon);
}

}  // namespace
}  // namespace scenario_testing
