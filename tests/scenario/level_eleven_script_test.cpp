// Level 11's script on its real module: the water over the channel, the one helicopter that
// stays down once shot, the riflemen dropped one frame apart onto the far pier, and the dead
// leaving after a loss.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/props/water.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using commando::Kind;

// Above the piers; he drops onto them.
constexpr double kPierY = 700;

class LevelElevenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_11");
    }
    // The commando parked at each mark until its last step has fired, the field cleared.
    void walkTo(const std::vector<std::pair<double, std::string>>& marks) {
        for (const auto& [x, step] : marks) {
            putCommando(x, kPierY);
            ASSERT_NE(untilFired(step), 0u) << step;
            killEnemies();
        }
    }
    void toTheHelicopter() {
        walkTo({{2300, "story_1.ek"}, {3300, "story_2"}, {3800, "story_3.ek_1"}});
    }
    void onToTheEnd() {
        walkTo(
            {{5050, "story_6.ek_1"}, {5700, "story_7"}, {6100, "story_8"}, {8100, "story_9.ek_3"}});
        ticks(2);
    }
    // As a bullet does: marked dead and out of its container at once.
    void downHeli() {
        commando::Figure& heli = *level->roster[Kind::heli];
        heli.isDead = true;
        if (heli.parent() == level->heliContainer.get()) level->heliContainer->removeChild(&heli);
    }
    commando::Figure* standingAt(double x) const {
        for (commando::Figure* f : enemies()) {
            if (f->x() == x) return f;
        }
        return nullptr;
    }
};

TEST_F(LevelElevenScript, TheWaterLiesOverTheChannelOnTopOfEverything) {
    const auto& kids = level->myBackground->children();
    const auto water = std::find_if(kids.begin(), kids.end(), [](const auto& child) {
        return dynamic_cast<commando::Water*>(child.get()) != nullptr;
    });
    ASSERT_NE(water, kids.end());
    EXPECT_DOUBLE_EQ((*water)->x(), 4772.45);
    EXPECT_DOUBLE_EQ((*water)->y(), 799.5);
    EXPECT_EQ(water->get(), kids.back().get());
}

TEST_F(LevelElevenScript, AHelicopterShotDownStaysDownAndTheWinWaitsForIt) {
    toTheHelicopter();
    const commando::FigurePtr heli = level->roster[Kind::heli];
    ASSERT_NE(heli, nullptr);
    downHeli();
    onToTheEnd();
    ticks(5);
    // Not one more: the field holds the one shot down, and the field is clear.
    EXPECT_EQ(level->roster[Kind::heli], heli);
    EXPECT_EQ(level->heliContainer->numChildren(), 0);
    EXPECT_TRUE(level->youWon);
}

TEST_F(LevelElevenScript, WithTheHelicopterUpTheClearedFieldDoesNotWin) {
    toTheHelicopter();
    onToTheEnd();
    ASSERT_TRUE(live("story_10"));
    ticks(5);
    EXPECT_FALSE(level->youWon);
    downHeli();
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
}

TEST_F(LevelElevenScript, TheFarPierCarriesItsSpawnsAndTheTwoRiflemenDropAFrameApart) {
    toTheHelicopter();
    putCommando(5050, kPierY);
    ASSERT_NE(untilFired("story_6"), 0u);
    const commando::Figure* first = level->roster[Kind::terrorSab].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), -500);
    ticks(1);
    const commando::Figure* second = level->roster[Kind::terrorSab].get();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->x(), 5530);
    EXPECT_EQ(second->y(), -800);
    // Back on the near shore, out of their way, while they land.
    downHeli();
    putCommando(2000, kPierY);
    ticks(90);
    ASSERT_FALSE(level->youLost);
    // The bomb thrower of story_4 and both riflemen stand on the far pier.
    for (const double x : {5530.0, 5720.0}) {
        const commando::Figure* f = standingAt(x);
        ASSERT_NE(f, nullptr) << x;
        EXPECT_LE(f->y(), 700) << x;
        EXPECT_GT(f->y(), 490) << x;  // they jump now and then
    }
    const std::vector<commando::Figure*> all = enemies();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const commando::Figure* f) { return f->x() == 5530; }),
              2);
}

TEST_F(LevelElevenScript, TheRiflemanOfTheNearShoreLandsOnTheLastPierBeforeTheWater) {
    walkTo({{2300, "story_1.ek"}});
    putCommando(3300, kPierY);
    ASSERT_NE(untilFired("story_2"), 0u);
    const commando::Figure* rifleman = level->roster[Kind::terror].get();
    ticks(40);
    ASSERT_EQ(rifleman->parent(), level->insContainer.get());
    EXPECT_LE(rifleman->y(), 700);
    EXPECT_FALSE(rifleman->isDead);
}

TEST_F(LevelElevenScript, TheDeadStillLeaveAfterTheCommandoIsLost) {
    // Into the channel: he sinks and loses below 900.
    putCommando(4880, kPierY);
    for (int i = 0; i < 60 && !level->youLost; ++i) ticks(1);
    ASSERT_TRUE(level->youLost);
    commando::Figure* swordsman = enemies().front();
    swordsman->isDead = true;
    ticks(2);
    EXPECT_EQ(swordsman->parent(), nullptr);
}

}  // namespace
}  // namespace scenario_testing
