// Level 8's script on its real module: the wave gates on the latest swordsman and chainsaw
// man, the forced kills of story_3, and the stake pits that kill only the commando.
#include <gtest/gtest.h>

#include "actors/kilicli_mc.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

// Standing on the main shelf.
constexpr double kShelfY = 2000;
// The first stake pit's middle, and where its stakes' tips are.
constexpr double kPitX = 4860;
constexpr double kStakeTips = 2160;

class LevelEightScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_08");
    }
    // Through story_1 and story_2 with everyone left alive: the commando far off at the
    // start, so that no one reaches him.
    void toStory3() {
        putCommando(2200, kShelfY);
        ASSERT_NE(untilFired("story_1.ek_2"), 0u);
        putCommando(3600, kShelfY);
        ASSERT_NE(untilFired("story_2.ek_1"), 0u);
        putCommando(400, 2500);
    }
};

TEST_F(LevelEightScript, OnlyTheLatestSwordsmanAndChainsawManOpenStory3) {
    const commando::FigurePtr flame = level->roster[commando::Kind::flameBuba];
    const commando::FigurePtr firstSwordsman = level->roster[commando::Kind::kilicliSab];
    toStory3();
    const commando::FigurePtr axe = level->roster[commando::Kind::deccal];
    ASSERT_EQ(level->roster[commando::Kind::kilicliSab]->x(), 4250);

    // The two earlier swordsmen down: nothing opens.
    firstSwordsman->isDead = true;
    ticks(5);
    EXPECT_TRUE(live("story_3"));
    EXPECT_FALSE(flame->isDead);

    level->roster[commando::Kind::kilicliSab]->isDead = true;
    level->roster[commando::Kind::chainSaw]->isDead = true;
    ticks(1);
    ASSERT_FALSE(live("story_3"));
    // The flame-thrower and the axe man are called off where they stand, without an effect.
    EXPECT_TRUE(flame->isDead);
    EXPECT_TRUE(axe->isDead);
    EXPECT_TRUE(flame->visible());
    EXPECT_TRUE(axe->visible());
    ASSERT_NE(level->roster[commando::Kind::terror], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::terror]->x(), 9310);
    ticks(2);
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_EQ(axe->parent(), nullptr);
    EXPECT_TRUE(live("story_4"));
}

TEST_F(LevelEightScript, AFlameThrowerShotEarlyStaysGoneAfterTheForcedKill) {
    const commando::FigurePtr flame = level->roster[commando::Kind::flameBuba];
    flame->isDead = true;
    ticks(2);
    ASSERT_EQ(flame->parent(), nullptr);
    toStory3();
    level->roster[commando::Kind::kilicliSab]->isDead = true;
    level->roster[commando::Kind::chainSaw]->isDead = true;
    ASSERT_NE(untilFired("story_3"), 0u);
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_EQ(level->roster[commando::Kind::flameBuba], flame);
}

TEST_F(LevelEightScript, TheStakesKillTheCommandoDroppingOnThem) {
    putCommando(kPitX, kShelfY - 40);
    for (int i = 0; i < 20 && !level->youLost; ++i) ticks(1);
    EXPECT_TRUE(level->youLost);
    EXPECT_FALSE(level->commando->visible());
    ASSERT_NE(level->slots.blood, nullptr);
    EXPECT_EQ(level->slots.blood->parent(), level->myBackground.get());
    EXPECT_EQ(level->commando->parent(), nullptr);
    EXPECT_LT(level->commando->y(), kStakeTips);
}

TEST_F(LevelEightScript, OnTheRimBesideTheStakesHeIsSafe) {
    putCommando(kPitX - 150, kShelfY);
    ticks(30);
    EXPECT_FALSE(level->commando->isDead);
    EXPECT_DOUBLE_EQ(level->commando->y(), kShelfY);
}

TEST_F(LevelEightScript, AnEnemyInThePitStandsOnItsFloorUnhurt) {
    putCommando(400, 2500);
    const auto swordsman = level->spawn<commando::kilicliMc>(*level->insContainer, kPitX, kShelfY);
    ticks(40);
    EXPECT_FALSE(swordsman->isDead);
    EXPECT_EQ(swordsman->parent(), level->insContainer.get());
    // Down in the pit or already jumped out of it: never below its floor.
    EXPECT_LE(swordsman->y(), kStakeTips);
    EXPECT_FALSE(level->commando->isDead);
}

}  // namespace
}  // namespace scenario_testing
