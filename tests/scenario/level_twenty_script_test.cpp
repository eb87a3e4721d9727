// Level 20, the last, on its real module and through the real shell: its last wave comes only
// past 10500, and winning it with level 20 the highest unlocked stores 21, after which the
// level select shows all twenty cards armed and turns none.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/level.h"
#include "tests/support/shell_session.h"

namespace scenario_testing {
namespace {

using commando::Kind;

constexpr double kFloorY = 700;

class LevelTwentyFromShell : public testing_support::ShellSessionTest {
  protected:
    // The shell starts on a record with level 20 the highest unlocked.
    void SetUp() override {
        AppWithSavesTest::SetUp();
        save()->set("bolumNo", int64_t{20});
        save()->flush();
        shell = commando::makeShell({});
        stage().addChild(shell);
        ticks(1);
    }
    bool live(const std::string& step) const {
        const auto& steps = level->scenario.liveSteps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    void putCommando(double x) {
        level->commando->setPosition(x, kFloorY);
        level->commando->gravity = 0;
    }
    void killEnemies() {
        for (const auto& child : level->insContainer->children()) {
            auto* f = dynamic_cast<commando::Figure*>(child.get());
            if (f && f != level->commando.get()) f->isDead = true;
        }
    }
    // Ticks until the step is live, at most `limit` frames.
    bool untilLive(const std::string& step, int limit = 60) {
        for (int i = 0; i < limit && !live(step); ++i) ticks(1);
        return live(step);
    }

    commando::Level* level = nullptr;
};

TEST_F(LevelTwentyFromShell, TheLastWinUnlocksNothingMoreAndArmsEveryCard) {
    level = openFromCard(20);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->roster[Kind::bomberTerror]->x(), 835);
    EXPECT_EQ(level->roster[Kind::mini]->x(), 1860);

    // Each wave cleared once its sub-steps have seen it land, on the way to 8800.
    for (double x : {1420.0, 2000.0, 2500.0, 3520.0, 4580.0, 5400.0}) {
        putCommando(x);
        ticks(4);
        killEnemies();
    }
    ASSERT_TRUE(untilLive("story_4.ekle_3"));
    putCommando(8800);
    ASSERT_TRUE(untilLive("story_5"));
    killEnemies();
    // Everything cleared short of 10500: the win test is not live yet.
    putCommando(10400);
    ticks(5);
    EXPECT_FALSE(level->youWon);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});

    // At 10500 the minigun man, the jet-pack and the bomber come, one frame apart, and only
    // then the win test.
    putCommando(10500);
    ASSERT_TRUE(untilLive("story_5.ekle_1"));
    EXPECT_EQ(level->roster[Kind::mini]->x(), 12200);
    ticks(1);
    EXPECT_EQ(level->roster[Kind::jet]->x(), 8650);
    ticks(1);
    EXPECT_EQ(level->roster[Kind::bombali]->x(), 11000);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_6"});
    killEnemies();
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    ASSERT_TRUE(level->youWon);
    EXPECT_EQ(save()->getInt("bolumNo", 0), 21);

    ticks(3.5 * pf::kFrameRate + 1);
    const auto* inside = level->childAs<pf::Clip>("youWinMc")->childAs<pf::Clip>("youWinInside");
    press(*inside->getChildByName("nextLevel"));
    ticks(1);
    EXPECT_EQ(modulesAlive(), 0);
    EXPECT_FALSE(traced()["bolumAcik"].get<bool>());
    std::vector<int> all(20);
    for (int n = 1; n <= 20; ++n) all[n - 1] = n;
    EXPECT_EQ(traced()["armedCards"], all);
    EXPECT_EQ(traced()["bolumNo"], 21);
    // There is no card 21 to turn: every card stays as it is while an unlock would run.
    for (int frame = 0; frame < 40; ++frame) {
        ticks(1);
        for (int n = 1; n <= 20; ++n) {
            ASSERT_DOUBLE_EQ(card(n).scaleX(), 1) << "card " << n << " frame " << frame;
            ASSERT_DOUBLE_EQ(card(n).rotation(), 0) << "card " << n << " frame " << frame;
            ASSERT_EQ(card(n).currentFrame(), 2) << "card " << n;
        }
    }
    EXPECT_EQ(save()->getInt("bolumNo", 0), 21);
}

}  // namespace
}  // namespace scenario_testing
