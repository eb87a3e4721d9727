// Level 9's script on its real module: where the chainsaw man drops, the arena that widens
// only with the field clear, and the re-centre that holds the joystick still.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

constexpr double kFloorY = 2000;
constexpr int kStick = 0;

class LevelNineScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_09");
    }
    // The axe man and the rifleman of story_1 on the field, the commando back at `x`.
    void toStory2(double x) {
        putCommando(2100, kFloorY);
        ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
        putCommando(x, kFloorY);
    }
    void holdRight() {
        app->touchDown(kStick, level->controls._startX, level->controls._startY);
        app->touchMove(kStick, level->controls._startX + 200, level->controls._startY);
    }
};

struct Drop {
    double commandoX;
    double chainSawX;
};

class ChainSawDrop : public LevelNineScript, public ::testing::WithParamInterface<Drop> {};

TEST_P(ChainSawDrop, FallsBehindHimOrAheadOfHimByHisX) {
    toStory2(GetParam().commandoX);
    level->roster[commando::Kind::deccal]->isDead = true;
    ASSERT_NE(untilFired("story_2"), 0u);
    ASSERT_NE(level->roster[commando::Kind::chainSaw], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::chainSaw]->x(), GetParam().chainSawX);
    EXPECT_EQ(level->roster[commando::Kind::chainSaw]->y(), 1000);
}

INSTANTIATE_TEST_SUITE_P(AtEitherSideOf1000, ChainSawDrop,
                         ::testing::Values(Drop{1000, 2000}, Drop{1200, 700}, Drop{2500, 2000}));

TEST_F(LevelNineScript, TheArenaWidensOnlyWithTheFieldClearAndTheJoystickWaitsForTheSwing) {
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 3800);
    toStory2(3700);
    holdRight();
    ticks(10);
    EXPECT_LE(level->commando->x(), 3800);
    EXPECT_TRUE(live("story_2"));

    // The field cleared: the limit moves, and with him right of the middle the camera swings.
    killEnemies();
    ASSERT_NE(untilFired("story_2"), 0u);
    killEnemies();
    ASSERT_NE(untilFired("story_3"), 0u);
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 6330);
    ASSERT_NE(untilFired("story_3.pos0", 10), 0u);
    EXPECT_FALSE(level->controls.joyAllow);
    const double x = level->commando->x();
    ticks(4);
    EXPECT_EQ(level->commando->x(), x);  // the held stick moves nothing meanwhile
    EXPECT_EQ(level->roster[commando::Kind::kilicliSab]->x(), 4570);
    for (int i = 0; i < 10 && !level->controls.joyAllow; ++i) ticks(1);
    EXPECT_TRUE(level->controls.joyAllow);
    ticks(3);
    EXPECT_GT(level->commando->x(), x);
}

TEST_F(LevelNineScript, TheSecondSwingBringsThreeRiflemenInOneFrame) {
    toStory2(3700);
    killEnemies();
    ASSERT_NE(untilFired("story_2"), 0u);
    killEnemies();
    ASSERT_NE(untilFired("story_3.pos0"), 0u);
    putCommando(4100, kFloorY);
    ASSERT_NE(untilFired("story_3.ekle_2"), 0u);
    killEnemies();
    putCommando(5400, kFloorY);
    ASSERT_NE(untilFired("story_4"), 0u);
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 8000);
    ASSERT_NE(untilFired("story_4.pos"), 0u);
    // In the frame of the swing: the guard of the swing and the two the sub-step adds.
    std::vector<double> riflemen;
    for (commando::Figure* f : enemies()) riflemen.push_back(f->x());
    EXPECT_EQ(riflemen, (std::vector<double>{6900, 6560, 7560}));
    EXPECT_TRUE(live("story_5"));
}

}  // namespace
}  // namespace scenario_testing
