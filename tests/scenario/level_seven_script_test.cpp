// Level 7's script on its real module: the second wave drops in over four frames from the
// frame the first wave's last figure leaves, even behind the lost panel.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using K = commando::Kind;

class LevelSevenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_07");
    }
    // All of the first wave but the chainsaw man, gone.
    commando::Figure* leaveOneOfTheFirstWave() {
        commando::Figure* last = level->roster[K::chainSaw].get();
        for (commando::Figure* f : enemies()) {
            if (f != last) f->isDead = true;
        }
        ticks(4);
        EXPECT_EQ(enemies().size(), 1u);
        EXPECT_TRUE(live("story_1"));
        return last;
    }
    // The second wave, one frame at a time from the frame it starts.
    void expectTheSecondWaveOverFourFrames() {
        ASSERT_EQ(level->roster[K::kelAdam]->x(), 4800);
        EXPECT_EQ(level->roster[K::kelAdam]->y(), -140);
        EXPECT_EQ(level->roster[K::terror]->x(), 3333);  // still the first wave's
        ticks(1);
        EXPECT_EQ(level->roster[K::terror]->x(), 2000);
        EXPECT_EQ(level->roster[K::terror]->y(), -140);
        EXPECT_EQ(level->roster[K::deccal], nullptr);
        ticks(1);
        ASSERT_NE(level->roster[K::deccal], nullptr);
        EXPECT_EQ(level->roster[K::deccal]->x(), 1620);
        EXPECT_EQ(level->roster[K::deccal]->y(), -400);
        const commando::Figure* firstKelAdam = level->roster[K::kelAdam].get();
        ticks(1);
        EXPECT_NE(level->roster[K::kelAdam].get(), firstKelAdam);
        EXPECT_EQ(level->roster[K::kelAdam]->x(), 3000);
        EXPECT_EQ(level->roster[K::terror]->x(), 3750);
        EXPECT_EQ(level->roster[K::terror]->y(), -130);
        EXPECT_TRUE(live("story_2"));
    }
};

TEST_F(LevelSevenScript, TheFirstWaveStandsAtTheStart) {
    ASSERT_EQ(enemies().size(), 4u);
    for (const auto& f : {level->roster[K::terror], level->roster[K::kelAdam],
                          level->roster[K::flameBuba], level->roster[K::chainSaw]}) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->parent(), level->insContainer.get());
    }
    EXPECT_EQ(level->roster[K::flameBuba]->scaleX(), 1);
    EXPECT_TRUE(live("story_1"));
}

TEST_F(LevelSevenScript, TheSecondWaveStartsInTheFrameTheLastOfTheFirstLeaves) {
    commando::Figure* last = leaveOneOfTheFirstWave();
    const commando::Figure* firstKelAdam = level->roster[K::kelAdam].get();
    last->isDead = true;
    ticks(1);
    EXPECT_EQ(last->parent(), nullptr);
    ASSERT_NE(level->roster[K::kelAdam].get(), firstKelAdam);
    expectTheSecondWaveOverFourFrames();
    EXPECT_FALSE(level->youWon);
}

// He dies with one enemy left: he leaves the container too, which then holds one figure,
// and the second wave comes behind the lost panel.
TEST_F(LevelSevenScript, TheSecondWaveStillComesWhenHeDiesWithOneEnemyLeft) {
    leaveOneOfTheFirstWave();
    const commando::Figure* firstKelAdam = level->roster[K::kelAdam].get();
    level->commando->isDead = true;
    ticks(1);
    EXPECT_TRUE(level->youLost);
    ASSERT_NE(level->roster[K::kelAdam].get(), firstKelAdam);
    expectTheSecondWaveOverFourFrames();
    ticks(5);
    EXPECT_TRUE(level->youLost);
    EXPECT_FALSE(level->youWon);
}

}  // namespace
}  // namespace scenario_testing
