// Level 12's script on its real module: the arena that widens twice, each time with the field
// clear and the joystick held still through the swing, the low water and the drowning.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using commando::Kind;

// Above the piers; he drops onto them.
constexpr double kPierY = 1000;
constexpr int kStick = 0;
constexpr int kSwingFrames = 6;

class LevelTwelveScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_12");
    }
    void holdRight() {
        app->touchDown(kStick, level->controls._startX, level->controls._startY);
        app->touchMove(kStick, level->controls._startX + 200, level->controls._startY);
    }
    void letGo() { app->touchUp(kStick, level->controls._startX, level->controls._startY); }
    void walkTo(const std::vector<std::pair<double, std::string>>& marks) {
        for (const auto& [x, step] : marks) {
            putCommando(x, kPierY);
            ASSERT_NE(untilFired(step), 0u) << step;
            killEnemies();
        }
    }
    // Through the first swing; the joystick free again afterwards.
    void throughTheFirstSwing() {
        putCommando(2200, kPierY);
        killEnemies();
        ASSERT_NE(untilFired("ADDpos.pos"), 0u);
        for (int i = 0; i < 20 && !level->controls.joyAllow; ++i) ticks(1);
        ASSERT_TRUE(level->controls.joyAllow);
    }
};

TEST_F(LevelTwelveScript, TheArenaHoldsAt2300UntilTheStartSetIsDeadThenWidensAsTheSwingStarts) {
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 2300);
    putCommando(2200, kPierY);
    holdRight();
    ticks(30);
    EXPECT_LE(level->commando->x(), 2300);
    EXPECT_TRUE(live("ADDpos.pos"));
    EXPECT_TRUE(level->controls.joyAllow);

    letGo();
    killEnemies();
    ASSERT_NE(untilFired("ADDpos.pos"), 0u);
    // In the frame of the step: the new limit, the stick locked.
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 5970);
    EXPECT_FALSE(level->controls.joyAllow);
    EXPECT_TRUE(live("story_0"));
}

// The swing lasts 0.2 s, six frames: a held stick moves nothing through them, is free when
// the sixth ends, and walks him from the seventh on.
TEST_F(LevelTwelveScript, TheJoystickMovesNothingDuringTheSwingAndIsFreeInTheFrameItEnds) {
    putCommando(2200, kPierY);
    ticks(20);
    killEnemies();
    ASSERT_NE(untilFired("ADDpos.pos"), 0u);
    holdRight();
    const double x = level->commando->x();
    ticks(kSwingFrames - 1);
    EXPECT_FALSE(level->controls.joyAllow);
    ticks(1);
    EXPECT_TRUE(level->controls.joyAllow);
    EXPECT_EQ(level->commando->x(), x);
    // Swung back: the next world step finds him at the scroll anchor, and he walks on.
    ticks(1);
    EXPECT_NEAR(level->controls.commandoPoint.x, 550, 1);
    EXPECT_GT(level->commando->x(), x);
}

TEST_F(LevelTwelveScript, TheFarEndCannotBeReachedBeforeTheSecondSwing) {
    throughTheFirstSwing();
    walkTo({{2300, "story_0"}, {2900, "story_1"}, {4400, "story_2"}, {4700, "story_3"}});
    putCommando(5100, kPierY);
    // The rifleman of story_4 still stands: the arena ends at 5970 and story_5 waits.
    ASSERT_NE(untilFired("story_4.ADDpos"), 0u);
    putCommando(5900, kPierY);
    holdRight();
    ticks(30);
    EXPECT_LE(level->commando->x(), 5970);
    EXPECT_TRUE(live("story_4.ADDpos.pos"));
    letGo();
    killEnemies();
    ASSERT_NE(untilFired("story_4.ADDpos.pos"), 0u);
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, level->myBackground->width());
    EXPECT_GT(level->controls.myBackgroundFirstWidth, 9700);
    EXPECT_TRUE(live("story_5"));
}

TEST_F(LevelTwelveScript, AClearFieldAtTheEndWins) {
    throughTheFirstSwing();
    walkTo({{2300, "story_0"}, {2900, "story_1"}, {4400, "story_2"}, {5100, "story_4"}});
    ASSERT_NE(untilFired("story_4.ADDpos.pos"), 0u);
    for (int i = 0; i < 20 && !level->controls.joyAllow; ++i) ticks(1);
    walkTo({{6100, "story_5"}, {7200, "story_6"}, {7900, "story_7"}, {8300, "story_8.ek"}});
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
}

TEST_F(LevelTwelveScript, TheLowWaterDoesNotKillButTheFallBelow1232Does) {
    throughTheFirstSwing();
    putCommando(4880, kPierY);
    double deepest = 0;
    for (int i = 0; i < 60 && !level->youLost; ++i) {
        ticks(1);
        if (!level->youLost) deepest = level->commando->y();
    }
    EXPECT_TRUE(level->youLost);
    EXPECT_LE(deepest, 1232);
    EXPECT_GT(level->commando->y(), 1232);
}

}  // namespace
}  // namespace scenario_testing
