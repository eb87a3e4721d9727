// Level 16's script and map on its real module: each threshold holds at its value, the chain
// of the fourth wave drops one group a frame, the stake pit kills the commando alone, and
// the win waits for the riflemen left behind him.
#include <gtest/gtest.h>

#include "actors/terror_mc.h"
#include "runtime/script_actions.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

// His origin when he stands on the floor.
constexpr double kFloorY = 600;
// The stake pit: its spikes span x 6000 ... 6280, tips at y 790.
constexpr double kPitMiddle = 6140;

class LevelSixteenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_16");
    }
    // Stands him at x and ticks until the step has fired.
    void reach(double x, const std::string& step) {
        putCommando(x, kFloorY);
        ASSERT_NE(untilFired(step), 0u) << step;
    }
    // Through the whole script to the win step, killing each wave once it has come.
    void toTheWinStep() {
        reach(1420, "story_1.ekle_1");
        killEnemies();
        reach(2580, "story_2.ekle_1");
        killEnemies();
        reach(4580, "story_3.ekle_1");
        killEnemies();
        reach(5700, "story_4.ekle_2");
        killEnemies();
        reach(8650, "story_4.ekle_3");
        ASSERT_TRUE(live("story_5"));
    }
    bool wonWithin(int frames) {
        for (int i = 0; i < frames && !level->youWon; ++i) ticks(1);
        return level->youWon;
    }
    static bool at(const commando::FigurePtr& f, double x, double y) {
        return f && f->x() == x && f->y() == y;
    }
    int plays(const std::string& path) const {
        int n = 0;
        for (const auto& [id, voice] : sound->voices) n += sound->paths[voice.sound] == path;
        return n;
    }
};

// Cases that differ by one choice, each on a fresh module.
class LevelSixteenEither : public LevelSixteenScript, public ::testing::WithParamInterface<bool> {};

TEST_F(LevelSixteenScript, TheStartSetIsABombThrowerAndARiflemanBehindHim) {
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(level->bomberTerror->x(), 1670);
    EXPECT_EQ(level->terror->parent(), level->insContainer.get());
    EXPECT_LT(level->terror->x(), level->commando->x());
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
}

// Every threshold holds at its value: the commando standing exactly there fires the step,
// one unit short of it does not.
TEST_F(LevelSixteenScript, EachThresholdHoldsAtItsValue) {
    struct Case {
        const char* step;
        double x;
        // Nothing behind the step waits for the figures it dropped: they may go.
        bool clearAfter;
    };
    const Case cases[] = {{"story_1", 1420, false},       {"story_2", 2000, true},
                          {"story_2.ekle_1", 2580, true}, {"story_3", 3250, true},
                          {"story_3.ekle_1", 4580, true}, {"story_4", 5700, false},
                          {"story_4.ekle_3", 8650, true}};
    for (const Case& c : cases) {
        putCommando(c.x - 1, kFloorY);
        // Sub-steps that wait for a figure come one a frame; let them all fire.
        for (int i = 0; i < 4 && !live(c.step); ++i) ticks(1);
        ASSERT_TRUE(live(c.step)) << c.step;
        ticks(3);
        EXPECT_TRUE(live(c.step)) << c.step << " fired short of " << c.x;
        putCommando(c.x, kFloorY);
        EXPECT_NE(untilFired(c.step, 3), 0u) << c.step;
        ASSERT_FALSE(level->commando->isDead) << c.step;
        if (c.clearAfter) killEnemies();
    }
}

// The second wave's sub-step fires at 2580 whether the axe man is alive or not, and brings
// its two riflemen in one frame, one ahead of him and one behind.
TEST_P(LevelSixteenEither, TheRiflemenOfTheSecondWaveComeWhateverTheAxeMan) {
    const bool axeManKilled = GetParam();
    reach(2000, "story_2");
    ASSERT_TRUE(at(level->deccal, 2850, 0));
    if (axeManKilled) {
        level->deccal->isDead = true;
        ticks(1);
        EXPECT_EQ(level->deccal->parent(), nullptr);
    }
    const size_t before = enemies().size();
    putCommando(2580, kFloorY);
    ASSERT_NE(untilFired("story_2.ekle_1", 3), 0u);
    EXPECT_EQ(enemies().size(), before + 2);
    ASSERT_TRUE(at(level->terror, 1750, -150));
    const auto& ins = *level->insContainer;
    const auto* ahead = dynamic_cast<commando::Figure*>(ins.getChildAt(ins.numChildren() - 2));
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->x(), 3550);
    EXPECT_EQ(ahead->y(), -100);
}

// The fourth wave drops the axe man, the bald gunman and the bomb thrower on three frames
// running, then waits for the commando at 8650.
TEST_F(LevelSixteenScript, TheFourthWaveDropsOneGroupAFrame) {
    putCommando(5700, kFloorY);
    const uint64_t axe = untilFired("story_4");
    ASSERT_NE(axe, 0u);
    EXPECT_TRUE(at(level->deccal, 6666, 0));
    EXPECT_EQ(untilFired("story_4.ekle_1", 3), axe + 1);
    EXPECT_TRUE(at(level->kelAdam, 7500, 500));
    EXPECT_EQ(untilFired("story_4.ekle_2", 3), axe + 2);
    EXPECT_TRUE(at(level->bomberTerror, 8333, 450));
    ticks(20);
    EXPECT_TRUE(live("story_4.ekle_3"));
    putCommando(8650, kFloorY);
    ASSERT_NE(untilFired("story_4.ekle_3", 3), 0u);
    EXPECT_TRUE(at(level->chainSaw, 9290, -100));
    EXPECT_TRUE(at(level->terror, 7270, 250));
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
}

// The win waits for every figure, also those left behind him: the rifleman of the start set
// (from x 200) and the one dropped at x 1750.
TEST_P(LevelSixteenEither, TheWinWaitsForTheRiflemenBehindHim) {
    const bool startSet = GetParam();
    const commando::FigurePtr first = level->terror;
    reach(1420, "story_1.ekle_1");
    reach(2580, "story_2.ekle_1");
    const commando::FigurePtr dropped = level->terror;
    ASSERT_EQ(dropped->x(), 1750);
    const commando::FigurePtr survivor = startSet ? first : dropped;
    auto killAllBut = [&] {
        for (commando::Figure* f : enemies()) {
            if (f != survivor.get()) f->isDead = true;
        }
    };
    killAllBut();
    reach(4580, "story_3.ekle_1");
    killAllBut();
    reach(5700, "story_4.ekle_2");
    killAllBut();
    reach(8650, "story_4.ekle_3");
    killAllBut();
    ticks(10);
    EXPECT_FALSE(level->youWon);
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(enemies().front(), survivor.get());
    EXPECT_LT(survivor->x(), 3000);
    survivor->isDead = true;
    EXPECT_TRUE(wonWithin(3));
    EXPECT_TRUE(level->scenario.liveSteps().empty());
}

TEST_F(LevelSixteenScript, WithEveryoneGoneTheLevelIsWon) {
    toTheWinStep();
    killEnemies();
    EXPECT_TRUE(wonWithin(3));
    EXPECT_FALSE(level->youLost);
}

// --- The stake pit of the map.

TEST_F(LevelSixteenScript, TheCommandoFallingIntoThePitDiesOnTheStakes) {
    putCommando(kPitMiddle, kFloorY);
    commando::Figure& hero = *level->commando;
    for (int i = 0; i < 30 && !hero.isDead; ++i) ticks(1);
    ASSERT_TRUE(hero.isDead);
    EXPECT_LT(hero.y(), 790);  // on the spikes, not by the fall below 900
    EXPECT_FALSE(hero.visible());
    ASSERT_NE(level->blood, nullptr);
    EXPECT_EQ(level->blood->x(), hero.x());
    EXPECT_EQ(level->blood->parent(), level->myBackground.get());
    EXPECT_EQ(plays("sesler/orvel/01.mp3"), 1);
    EXPECT_TRUE(level->youLost);
}

// On the rim, his rifle reaching out over the pit, he is unhurt.
TEST_P(LevelSixteenEither, OnTheRimHeIsUnhurt) {
    const double x = GetParam() ? 5985 : 6295;
    putCommando(x, kFloorY);
    ticks(20);
    EXPECT_FALSE(level->commando->isDead) << x;
    EXPECT_EQ(level->commando->y(), kFloorY) << x;
}

// An enemy falls through the spikes unhurt and is taken by the fall below 900, with no blood.
TEST_F(LevelSixteenScript, AnEnemyFallsThroughTheStakesUnhurt) {
    auto enemy =
        commando::spawn<commando::terrorMc>(level->terror, *level->insContainer, kPitMiddle, 600);
    const pf::DisplayObject* stake = level->myBackground->getChildByName("kazik");
    ASSERT_NE(stake, nullptr);
    bool crossed = false;
    for (int i = 0; i < 40 && enemy->parent(); ++i) {
        ticks(1);
        if (enemy->parent() && enemy->y() <= 900 && stake->hitTestObject(*enemy)) {
            crossed = true;
            EXPECT_FALSE(enemy->isDead) << "at y " << enemy->y();
        }
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_GT(enemy->y(), 900);
    EXPECT_TRUE(enemy->visible());
    EXPECT_EQ(level->blood, nullptr);
    EXPECT_FALSE(level->commando->isDead);
}

// Axe man killed / alive; the survivor is the rifleman of the start set / the one dropped at
// 1750; the left rim / the right rim.
INSTANTIATE_TEST_SUITE_P(Level16, LevelSixteenEither, ::testing::Bool());

}  // namespace
}  // namespace scenario_testing
