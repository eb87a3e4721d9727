// Level 3's script on its real module: the forced kill past 6100 marks the helicopter dead
// without grounding it, so the level is won at all-clear while it still flies.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

constexpr double kFloorY = 1500;

class LevelThreeScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_03");
    }
    // Through the first two waves to the forced kill, the commando parked at each trigger.
    void toTheForcedKill() {
        putCommando(3100, kFloorY);
        ASSERT_NE(untilFired("story_0.ek_1"), 0u);
        putCommando(6150, kFloorY);
        ASSERT_NE(untilFired("story_1"), 0u);
    }
};

TEST_F(LevelThreeScript, TheHelicopterIsUpFromTheStart) {
    ASSERT_NE(level->roster[commando::Kind::heli], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::heli]->parent(), level->heliContainer.get());
    EXPECT_FALSE(level->roster[commando::Kind::heli]->isDead);
    EXPECT_EQ(enemies().size(), 3u);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_0"});
}

TEST_F(LevelThreeScript, TheForcedKillMarksTheHelicopterDeadAndItFliesOn) {
    const commando::FigurePtr firstSwordsman =
        std::dynamic_pointer_cast<commando::Figure>(level->insContainer->childAt(1));
    ASSERT_NE(firstSwordsman, nullptr);
    ASSERT_EQ(firstSwordsman->x(), 1160);
    toTheForcedKill();
    const commando::FigurePtr heli = level->roster[commando::Kind::heli];
    EXPECT_TRUE(heli->isDead);
    EXPECT_TRUE(level->roster[commando::Kind::terror]->isDead);
    EXPECT_TRUE(level->roster[commando::Kind::kilicliSab]->isDead);  // the one at 5730
    EXPECT_TRUE(level->roster[commando::Kind::kilicli]->isDead);
    EXPECT_FALSE(firstSwordsman->isDead);

    const double x = heli->x();
    ticks(10);
    EXPECT_EQ(heli->parent(), level->heliContainer.get());
    EXPECT_NE(heli->x(), x);
    EXPECT_TRUE(heli->visible());

    // The sub-steps have brought their three, one a frame, meanwhile.
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_2"});
    ASSERT_NE(level->roster[commando::Kind::terrorSab], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::terrorSab]->x(), 8770);
    EXPECT_NE(level->roster[commando::Kind::chainSaw], nullptr);
    ticks(3);
    EXPECT_FALSE(level->youWon);
    // The swordsman of the start set is still to be killed.
    EXPECT_EQ(firstSwordsman->parent(), level->insContainer.get());
    killEnemies();
    for (int i = 0; i < 8 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
    EXPECT_EQ(heli->parent(), level->heliContainer.get());
    const double after = heli->x();
    ticks(10);
    EXPECT_NE(heli->x(), after);  // behind the panel it flies on
}

// A helicopter shot down before 6100 has left its container; the forced kill then changes
// nothing for it, and the win test holds at all-clear.
TEST_F(LevelThreeScript, AHelicopterShotDownEarlyStaysGone) {
    const commando::FigurePtr heli = level->roster[commando::Kind::heli];
    heli->isDead = true;
    level->heliContainer->removeChild(heli.get());
    toTheForcedKill();
    EXPECT_EQ(heli->parent(), nullptr);
    EXPECT_EQ(level->roster[commando::Kind::heli], heli);
    ASSERT_NE(untilFired("story_1.ek_2"), 0u);
    killEnemies();
    for (int i = 0; i < 8 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
}

}  // namespace
}  // namespace scenario_testing
