// Level 14's script on its real module: the arena opens in two locked re-centres, the tank
// crushes what its tracks touch and burns out where it stood, and the last wave is placed
// behind the commando.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/bullet.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using K = commando::Kind;

constexpr double kStandY = 1000;
constexpr double kFloorTop = 1100;
// The locked re-centre eases for 0.2 s.
constexpr int kRecentreFrames = 6;

class LevelFourteenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_14");
    }
    // Frames until `done` holds, at most `limit`; -1 if it never did.
    template <class F>
    int framesUntil(F done, int limit = 60) {
        for (int i = 1; i <= limit; ++i) {
            ticks(1);
            if (done()) return i;
        }
        return -1;
    }
    // Through the first stretch: its figures shot down, the commando right of the middle.
    void openSecondStretch(double x) {
        putCommando(1100, kStandY);
        ticks(3);
        shootDownAll();
        putCommando(x, kStandY);
        ASSERT_NE(untilFired("story_2"), 0u);
    }
    // Through the second, the tank brought in by the chain of story_2B.
    void toTheTank() {
        openSecondStretch(2700);
        ASSERT_GT(framesUntil([this] { return level->roster[K::tank] != nullptr; }), 0);
    }
    void openLastStretch() {
        toTheTank();
        ticks(2);
        shootDownAll();
        // Past the tank's wreck, clear of its tracks.
        putCommando(4100, kStandY);
        ASSERT_NE(untilFired("story_3.pos0"), 0u);
    }
    commando::BulletPtr shotAt(double x, double y) {
        auto b = std::make_shared<commando::Bullet>();
        b->setName("comBullet");
        level->bulletContainer->addChild(b);
        b->setPosition(x, y);
        return b;
    }
};

TEST_F(LevelFourteenScript, TheFirstStretchOpensOnlyWhenClearAndRightOfTheMiddle) {
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 3000);
    putCommando(1100, kStandY);
    ticks(3);
    // The two swordsmen and the flame-thrower of the start still stand.
    putCommando(2900, kStandY);
    ticks(5);
    EXPECT_TRUE(live("story_2"));
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 3000);
    shootDownAll();
    ticks(3);
    EXPECT_FALSE(live("story_2"));
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 5700);
    EXPECT_FALSE(level->controls.joyAllow);
}

// He stands past 2600 already when the stretch opens: the axe man still waits for the ease.
TEST_F(LevelFourteenScript, TheAxeManComesOnlyOnceTheStickIsFree) {
    openSecondStretch(2700);
    EXPECT_FALSE(level->controls.joyAllow);
    const int freed = framesUntil([this] { return level->controls.joyAllow; });
    EXPECT_GE(freed, kRecentreFrames - 1);
    EXPECT_EQ(level->roster[K::deccal], nullptr);
    ASSERT_LE(framesUntil([this] { return level->roster[K::deccal] != nullptr; }), 1);
    EXPECT_EQ(level->roster[K::deccal]->x(), 2850);
    // Then the tank, facing right, and the swordsman, a frame each.
    ticks(1);
    ASSERT_NE(level->roster[K::tank], nullptr);
    EXPECT_EQ(level->roster[K::tank]->x(), 3500);
    EXPECT_EQ(level->roster[K::tank]->scaleX(), 1);
    ticks(1);
    EXPECT_EQ(level->roster[K::kilicliSab]->x(), 3440);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_3"});
}

TEST_F(LevelFourteenScript, TheWaveAfterTheLastOpeningWaitsForTheStick) {
    openLastStretch();
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, level->myBackground->width());
    EXPECT_GE(level->controls.myBackgroundFirstWidth, 8000);
    ASSERT_NE(level->roster[K::terror], nullptr);
    EXPECT_EQ(level->roster[K::terror]->x(), 4700);
    const commando::FigurePtr before = level->roster[K::kelAdam];
    const int freed = framesUntil([this] { return level->controls.joyAllow; });
    EXPECT_GE(freed, kRecentreFrames - 1);
    EXPECT_EQ(level->roster[K::kelAdam], before);
    ASSERT_LE(framesUntil([&] { return level->roster[K::kelAdam] != before; }), 1);
    EXPECT_EQ(level->roster[K::kelAdam]->x(), 6000);
    EXPECT_EQ(level->roster[K::kelAdam]->y(), 800);
    EXPECT_EQ(level->roster[K::kilicli]->x(), 7650);
}

TEST_F(LevelFourteenScript, TheLastWaveIsPlacedBehindHimAndTheCannonNeverCounts) {
    openLastStretch();
    ticks(kRecentreFrames + 2);
    shootDownAll();
    putCommando(6200, kStandY);
    ASSERT_NE(untilFired("story_4"), 0u);
    ASSERT_NE(level->roster[K::tenekePoint], nullptr);
    EXPECT_EQ(level->roster[K::tenekePoint]->parent(), level->myBackground.get());
    EXPECT_EQ(level->roster[K::tenekePoint]->x(), 7474);
    EXPECT_EQ(level->roster[K::tenekePoint]->y(), 875);
    EXPECT_EQ(level->roster[K::deccal]->x(), 7255);
    ticks(1);
    EXPECT_EQ(level->roster[K::chainSaw]->x(), 5600);
    putCommando(6300, kStandY);
    ticks(1);
    EXPECT_EQ(level->roster[K::kelAdam]->x(), 5000);
    putCommando(6400, kStandY);
    ticks(1);
    EXPECT_EQ(level->roster[K::kelAdam]->x(), 5400);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});

    shootDownAll();
    ASSERT_GT(framesUntil([this] { return level->youWon; }, 10), 0);
    EXPECT_EQ(level->roster[K::tenekePoint]->parent(), level->myBackground.get());
}

TEST_F(LevelFourteenScript, TheTankCrushesHimUnderItsTracks) {
    toTheTank();
    const commando::FigurePtr tank = level->roster[K::tank];
    ticks(40);
    ASSERT_TRUE(tank->grounded || tank->gravity == 0);
    putCommando(tank->x() + 220, kStandY);
    ASSERT_GT(framesUntil([this] { return level->commando->isDead; }, 3), 0);
    EXPECT_FALSE(level->commando->visible());
    ticks(1);
    EXPECT_TRUE(level->youLost);
}

// Its last hit leaves the wreck where it stood: on the ground under it, across its hull.
TEST_F(LevelFourteenScript, TheTankBurnsOutWhereItStood) {
    toTheTank();
    putCommando(2300, kStandY);
    const commando::FigurePtr tank = level->roster[K::tank];
    ticks(40);
    auto* health = tank->childAs<pf::Clip>("health");
    ASSERT_NE(health, nullptr);
    health->gotoAndStop(health->totalFrames());
    const pf::Rect body = tank->ghost->getBounds(level->myBackground.get());
    const double hullMiddle = tank->x() + 244;
    const double x = tank->x(), y = tank->y();
    shotAt((body.left + body.right) / 2, (body.top + body.bottom) / 2);
    ASSERT_GT(framesUntil([&] { return tank->isDead; }, 3), 0);
    EXPECT_FALSE(tank->visible());
    ASSERT_NE(level->slots.holo, nullptr);
    EXPECT_EQ(level->slots.holo->x(), x + 300);
    EXPECT_EQ(level->slots.holo->y(), y + 320);
    const auto* wreck = level->slots.holo->getChildByName("wreck");
    ASSERT_NE(wreck, nullptr);
    const pf::Rect lies = wreck->getBounds(level->myBackground.get());
    EXPECT_NEAR(lies.bottom, kFloorTop, 6);
    EXPECT_NEAR((lies.left + lies.right) / 2, hullMiddle, 20);
}

}  // namespace
}  // namespace scenario_testing
