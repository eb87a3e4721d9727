// Level 13's script on its real module: each widening of the arena at its trigger, the
// camera eased back only when he stands past the middle, and the kill gates.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using commando::Kind;

// Above the floor; he drops onto it.
constexpr double kFloorY = 950;

class LevelThirteenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_13");
    }
    double limit() const { return level->controls.myBackgroundFirstWidth; }
    // Through the first gate: the rifleman and the gunman of story_1 dead.
    void throughTheFirstGate(double x) {
        putCommando(1600, kFloorY);
        ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
        putCommando(x, kFloorY);
        killEnemies();
        ASSERT_NE(untilFired("story_2"), 0u);
    }
    void walkTo(double x, const std::string& step) {
        putCommando(x, kFloorY);
        ASSERT_NE(untilFired(step), 0u) << step;
    }
    // Where the world stands after any ease has run its course.
    double settledWorldX() {
        ticks(20);
        return level->myBackground->x();
    }
};

TEST_F(LevelThirteenScript, EachStageOpensAtItsTrigger) {
    EXPECT_EQ(limit(), 3600);
    throughTheFirstGate(1600);
    EXPECT_EQ(limit(), 4000);
    walkTo(2900, "story_2.ekle_1");
    EXPECT_TRUE(live("story_3"));
    EXPECT_EQ(limit(), 4000);
    walkTo(3000, "story_3");
    EXPECT_EQ(limit(), 5000);
    walkTo(3400, "story_3.ekle_1");
    EXPECT_TRUE(live("story_4"));
    walkTo(3500, "story_4");
    EXPECT_EQ(limit(), 6000);
    ASSERT_NE(untilFired("story_4.ekle_1"), 0u);

    // The chainsaw man of 5500 and the axe man of 2400 hold the next stage.
    ticks(5);
    EXPECT_TRUE(live("story_5"));
    level->roster[Kind::chainSaw]->isDead = true;
    ticks(3);
    EXPECT_TRUE(live("story_5"));
    level->roster[Kind::deccal]->isDead = true;
    ASSERT_NE(untilFired("story_5", 3), 0u);
    EXPECT_EQ(limit(), 8400);

    // The last flame-thrower, rifleman and gunman hold the full width.
    walkTo(5300, "story_5.ekle_2");
    EXPECT_EQ(level->roster[Kind::kelAdam]->x(), 4700);
    putCommando(6600, kFloorY);
    ticks(5);
    EXPECT_TRUE(live("story_6"));
    killEnemies();
    ASSERT_NE(untilFired("story_6"), 0u);
    EXPECT_EQ(limit(), level->myBackground->width());
    EXPECT_GT(limit(), 10000);
    ASSERT_NE(untilFired("story_6.ekle_2"), 0u);
    EXPECT_EQ(level->roster[Kind::kelAdam]->y(), 1000);
    walkTo(7900, "story_7");
    killEnemies();
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
}

TEST_F(LevelThirteenScript, TheFirstGateWaitsForHimBackAt1500) {
    putCommando(1600, kFloorY);
    ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
    putCommando(1000, kFloorY);
    killEnemies();
    ticks(10);
    EXPECT_TRUE(live("story_2"));
    EXPECT_EQ(limit(), 3600);
    putCommando(1500, kFloorY);
    EXPECT_NE(untilFired("story_2", 5), 0u);
}

TEST_F(LevelThirteenScript, StandingFarOnWhenTheFirstGateOpensTheArenaGrowsAFrameAStep) {
    putCommando(1600, kFloorY);
    ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
    putCommando(3550, kFloorY);
    killEnemies();
    ASSERT_NE(untilFired("story_2"), 0u);
    EXPECT_EQ(limit(), 4000);
    ticks(1);
    EXPECT_EQ(limit(), 5000);
    ticks(1);
    EXPECT_EQ(limit(), 6000);
}

TEST_F(LevelThirteenScript, TheCameraEasesBackOnlyWhenHeStandsPastTheMiddle) {
    // Left of screen x 800 when story_2 opens: the world keeps its place.
    putCommando(1600, kFloorY);
    ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
    level->myBackground->setX(-900);
    killEnemies();
    ASSERT_NE(untilFired("story_2"), 0u);
    ASSERT_LE(level->controls.commandoPoint.x, 800);
    const double before = level->myBackground->x();
    EXPECT_EQ(settledWorldX(), before);

    // Right of it at story_3: eased so that he stands at 800, the joystick never locked.
    walkTo(3000, "story_3");
    EXPECT_TRUE(level->controls.joyAllow);
    const double standing = level->commando->x();
    ASSERT_GT(level->controls.commandoPoint.x, 800);
    EXPECT_NEAR(settledWorldX(), 800 - standing, 1);
    EXPECT_TRUE(level->controls.joyAllow);
}

}  // namespace
}  // namespace scenario_testing
