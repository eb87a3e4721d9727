// Level 1's script on its real module: the hints fade in order as the commando passes them,
// four waves come at their places, and the level is won once they are all gone.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

class LevelOneScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_01");
    }
    double alpha(const char* hint) const {
        return level->myBackground->getChildByName(hint)->alpha();
    }
    // The first frame from now on in which the hint shows faded at all.
    uint64_t fadeSeen(const char* hint, int limit = 10) {
        for (int i = 0; i < limit; ++i) {
            if (alpha(hint) < 1) return app->frame();
            ticks(1);
        }
        return 0;
    }
};

TEST_F(LevelOneScript, NoStartSetAndTheFirstStepWaits) {
    EXPECT_TRUE(enemies().empty());
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
    for (const char* hint : {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"}) {
        EXPECT_EQ(alpha(hint), 1) << hint;
    }
}

// The shot barrel holds the shoot hint's trigger before the commando passes 1600: its fade
// starts on the frame after the double-jump hint's.
TEST_F(LevelOneScript, AShotBarrelFadesTheShootHintAFrameAfterTheDoubleJumpHint) {
    putCommando(1000, 620);
    const uint64_t jump = untilFired("story_1");
    ASSERT_NE(jump, 0u);
    level->myBackground->getChildByName("barrel_1")->setVisible(false);
    ticks(3);
    EXPECT_TRUE(live("story_2"));
    EXPECT_EQ(alpha("uyar_shoot"), 1);

    putCommando(1650, 620);
    const uint64_t twice = untilFired("story_2");
    const uint64_t shoot = untilFired("story_3");
    EXPECT_EQ(shoot, twice + 1);
    ticks(1);
    EXPECT_LT(alpha("uyar_2jump"), alpha("uyar_shoot"));
    EXPECT_LT(alpha("uyar_shoot"), 1);
    EXPECT_EQ(alpha("uyar_kill"), 1);
    ticks(40);
    EXPECT_EQ(alpha("uyar_jump"), 0);
    EXPECT_EQ(alpha("uyar_shoot"), 0);
    EXPECT_TRUE(level->myBackground->getChildByName("uyar_shoot")->parent() != nullptr);
}

// Past 3300 and 3333 in one frame: the kill hint fades a frame before the first wave comes.
TEST_F(LevelOneScript, TheKillHintFadesAFrameBeforeTheFirstWave) {
    putCommando(2800, 620);
    ASSERT_NE(untilFired("story_3"), 0u);
    putCommando(3340, 620);
    const uint64_t kill = untilFired("story_3_2");
    EXPECT_TRUE(enemies().empty());
    const uint64_t wave = untilFired("story_4");
    EXPECT_EQ(wave, kill + 1);
    ASSERT_EQ(enemies().size(), 3u);
    ASSERT_NE(level->roster[commando::Kind::kilicli], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::kilicli]->name(), "kilicli");
    EXPECT_EQ(level->roster[commando::Kind::kilicli]->x(), 3900);
    EXPECT_EQ(level->roster[commando::Kind::kilicliSab]->x(), 5566);
    EXPECT_EQ(level->roster[commando::Kind::terror]->x(), 5000);
    EXPECT_EQ(level->roster[commando::Kind::terror]->y(), 550);
    // Above the commando, who stays child 0.
    EXPECT_EQ(level->insContainer->getChildAt(0), level->commando.get());
}

// Each wave is placed where the table says, and each spawn overwrites its kind's field.
TEST_F(LevelOneScript, EachWaveComesAtItsPlacesAndTheRosterHoldsTheLatest) {
    using commando::FigurePtr;
    using K = commando::Kind;
    struct Spawn {
        K kind;
        double x, y, scaleX;
    };
    struct Wave {
        const char* step;
        double commandoX;
        std::vector<Spawn> spawns;
    };
    const std::vector<Wave> waves = {
        {"story_4",
         3400,
         {{K::kilicli, 3900, 0, 1}, {K::kilicliSab, 5566, 150, 1}, {K::terror, 5000, 550, 1}}},
        {"story_5", 4800, {{K::kelAdam, 5800, 550, 1}, {K::terror, 7400, 400, 1}}},
        {"story_6", 5750, {{K::terrorSab, 6420, -50, 1}, {K::kilicli, 8500, 570, 1}}},
        {"story_7", 7750, {{K::chainSaw, 8970, 150, -1}, {K::terror, 10550, 150, 1}}},
    };
    putCommando(3340, 620);
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.step);
        putCommando(w.commandoX, 620);
        ASSERT_NE(untilFired(w.step), 0u);
        for (const Spawn& s : w.spawns) {
            const FigurePtr& latest = level->roster[s.kind];
            ASSERT_NE(latest, nullptr);
            EXPECT_EQ(latest->parent(), level->insContainer.get());
            EXPECT_EQ(latest->x(), s.x);
            EXPECT_EQ(latest->y(), s.y);
            EXPECT_EQ(latest->scaleX(), s.scaleX);
        }
    }
    EXPECT_TRUE(live("story_8"));
}

TEST_F(LevelOneScript, WonOnceTheLastWaveIsGoneAndTheCommandoLives) {
    for (double x : {1000.0, 1700.0, 2800.0, 3340.0, 3400.0, 4800.0, 5750.0, 7750.0}) {
        putCommando(x, 620);
        ticks(2);
    }
    ASSERT_TRUE(live("story_8"));
    ticks(1);
    EXPECT_FALSE(level->youWon);
    killEnemies();
    // Each pass passes over the figure behind one it takes out: a few frames to clear them.
    int frames = 0;
    while (!enemies().empty() && frames < 10) {
        EXPECT_FALSE(level->youWon);
        ticks(1);
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(level->youWon);  // in the frame the last one left
    EXPECT_FALSE(level->youLost);
    EXPECT_TRUE(level->scenario.liveSteps().empty());
}

}  // namespace
}  // namespace scenario_testing
