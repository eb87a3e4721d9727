// The steps some levels add to a figure's pass: the vertical camera follow, the fall death,
// the stakes, the water's splash and level 4's door, on small levels built in code.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "runtime/props/door_push.h"
#include "runtime/props/stake.h"
#include "runtime/props/water.h"
#include "tests/runtime/level_fixture.h"

namespace scenario_testing {
namespace {

using commando::Figure;
using runtime_testing::box;
using runtime_testing::counts;
using runtime_testing::figure;
using runtime_testing::FixtureLevel;
using runtime_testing::obstacle;

class HooksTest : public runtime_testing::LevelTest {
  protected:
    // The commando at (x, y), held there by a block whose top is half his feet box below.
    FixtureLevel& standingAt(int number, double x, double y) {
        return make(counts(number, 0, 1), [x, y](FixtureLevel& l) {
            l.add(figure("commando", x, y));
            l.add(obstacle("block_1", 0, y + 60, 12000, 100));
        });
    }
    FixtureLevel& falling(int number, double x, double y) {
        return make(counts(number, 0, 0),
                    [x, y](FixtureLevel& l) { l.add(figure("commando", x, y)); });
    }
    int plays(const std::string& path) const {
        int n = 0;
        for (const auto& [id, voice] : sound->voices) n += sound->paths[voice.sound] == path;
        return n;
    }
};

struct Follow {
    int level;
    double y;
    bool moves;
    double anchor;
};

class FollowTest : public HooksTest, public ::testing::WithParamInterface<Follow> {};

TEST_P(FollowTest, AboveTheLimitTheWorldBringsHimToTheAnchor) {
    const Follow c = GetParam();
    standingAt(c.level, 700, c.y);
    level->myBackground->setY(-50);
    ticks(2);
    const double expected = c.moves ? c.anchor - c.y : -50;
    EXPECT_EQ(level->myBackground->y(), expected);
    // Where there is a follow it stores the stage point in every pass, moved or not.
    EXPECT_EQ(level->controls.commandoPoint.y, c.anchor == 0 ? 0 : c.y + expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowTest,
                         ::testing::Values(Follow{16, 200, true, 300}, Follow{16, 600, false, 300},
                                           Follow{8, 2000, true, 300}, Follow{2, 1000, true, 300},
                                           Follow{2, 1080, false, 300}, Follow{10, 150, true, 180},
                                           Follow{1, 200, false, 0}, Follow{4, 200, false, 0}));

TEST_F(HooksTest, ADeadCommandoIsNoLongerFollowed) {
    standingAt(16, 700, 200);
    ticks(2);
    level->commando->isDead = true;
    level->commando->setY(100);
    const double y = level->myBackground->y();
    ticks(1);
    EXPECT_EQ(level->myBackground->y(), y);
}

// An enemy below the depth is marked dead, not hidden, and leaves at its next pass.
TEST_F(HooksTest, AnEnemyFallingBelowTheDepthDiesQuietlyAndLeavesTheNextFrame) {
    standingAt(10, 300, 100);
    ticks(1);
    auto enemy = spawn("terror", 3000, 895);
    while (enemy->y() <= 900) {
        EXPECT_FALSE(enemy->isDead);
        ticks(1);
    }
    EXPECT_TRUE(enemy->isDead);
    EXPECT_TRUE(enemy->visible());
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
    EXPECT_EQ(level->slots.boom, nullptr);
    EXPECT_EQ(sound->started, 1);  // the music only
    ticks(1);
    EXPECT_EQ(enemy->parent(), nullptr);
}

struct Fall {
    int level;
    double depth;
    bool takenOutNext;
};

class FallTest : public HooksTest, public ::testing::WithParamInterface<Fall> {};

// The commando dies in his own pass, after its removal step: the lost outcome comes in that
// frame, and he stays in the container, still shown, except where the dead leave after a loss.
TEST_P(FallTest, TheCommandoFallingBelowTheDepthLosesInThatFrame) {
    const Fall c = GetParam();
    falling(c.level, 300, c.depth - 2);
    int frame = 0;
    while (!level->youLost && frame < 10) {
        ++frame;
        ticks(1);
        if (!level->youLost) {
            EXPECT_LE(level->commando->y(), c.depth);
        }
    }
    ASSERT_TRUE(level->youLost);
    EXPECT_GT(level->commando->y(), c.depth);
    EXPECT_TRUE(level->commando->isDead);
    EXPECT_EQ(level->lostCalls, 1);
    EXPECT_TRUE(level->commando->visible());
    EXPECT_EQ(level->commando->parent(), level->insContainer.get());
    ticks(1);
    EXPECT_EQ(level->commando->parent() == nullptr, c.takenOutNext);
}

INSTANTIATE_TEST_SUITE_P(Levels, FallTest,
                         ::testing::Values(Fall{10, 900, false}, Fall{11, 900, true},
                                           Fall{12, 1232, false}, Fall{18, 900, false}));

TEST_F(HooksTest, LevelTwelvesCommandoAtAThousandLives) {
    standingAt(12, 300, 1000);
    ticks(5);
    EXPECT_FALSE(level->commando->isDead);
    EXPECT_FALSE(level->youLost);
}

TEST_F(HooksTest, LevelsWithoutAFallDeathLetHimFallOnAlive) {
    falling(3, 300, 800);
    ticks(40);
    EXPECT_GT(level->commando->y(), 1500);
    EXPECT_FALSE(level->commando->isDead);
}

// --- Stakes: props of their own class, whatever their names.

class StakeTest : public HooksTest {
  protected:
    // A stake pit whose spike tops are at y 800, with a floor under it.
    void pit(const char* stake, double commandoX, double commandoY) {
        make(counts(8, 0, 1), [=](FixtureLevel& l) {
            l.add(figure("commando", commandoX, commandoY));
            l.add(obstacle("block_1", 0, 860, 12000, 100));
        });
        auto prop = std::make_shared<commando::Stake>();
        prop->addChild(box("spikes", 0, 0, 300, 60));
        prop->setName(stake);
        level->addProp(prop, 1000, 800);
    }
};

TEST_F(StakeTest, ACommandoFallingOntoTheStakesIsHiddenBloodiedAndLosesInThatFrame) {
    pit("kazik_2", 1100, 500);
    Figure& hero = *level->commando;
    int frame = 0;
    while (!hero.isDead && frame < 40) {
        ++frame;
        ticks(1);
    }
    ASSERT_TRUE(hero.isDead);
    EXPECT_FALSE(hero.visible());
    ASSERT_NE(level->slots.blood, nullptr);
    EXPECT_EQ(level->slots.blood->parent(), level->myBackground.get());
    EXPECT_EQ(level->slots.blood->x(), hero.x());
    EXPECT_EQ(level->slots.blood->y(), hero.y());
    const auto& world = *level->myBackground;
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), level->slots.blood.get());
    EXPECT_EQ(plays("sesler/orvel/01.mp3"), 1);
    EXPECT_TRUE(level->sounds.commandoSoundChannel->playing());
    EXPECT_EQ(hero.parent(), nullptr);
    EXPECT_TRUE(level->youLost);
    EXPECT_EQ(level->lostCalls, 1);
}

// Only a commando more than 50 above the stake's top is hurt.
TEST_F(StakeTest, FortyAboveTheStakesHeIsUnhurt) {
    pit("kazik", 1100, 760);
    level->commando->gravity = 0;
    ticks(1);
    EXPECT_TRUE(level->commando->hitTestObject(*level->myBackground->getChildByName("kazik")));
    EXPECT_FALSE(level->commando->isDead);
    EXPECT_TRUE(level->commando->visible());
}

TEST_F(StakeTest, EnemiesWalkOverTheStakesUnhurt) {
    pit("kazik_1", 300, 760);
    auto enemy = spawn("terror", 1100, 500);
    ticks(40);
    EXPECT_FALSE(enemy->isDead);
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
    EXPECT_FALSE(level->commando->isDead);
}

TEST_F(StakeTest, AClipOfTheNameWithoutTheClassIsNoStake) {
    make(counts(8, 0, 1), [](FixtureLevel& l) {
        l.add(figure("commando", 1100, 500));
        l.add(obstacle("kazik", 1000, 800, 300, 60));
        l.add(obstacle("block_1", 0, 860, 12000, 100));
    });
    ticks(40);
    EXPECT_FALSE(level->commando->isDead);
}

// --- The water's splash check (levels 10 to 12).

class SplashTest : public HooksTest {
  protected:
    void SetUp() override {
        HooksTest::SetUp();
        standingAt(10, 300, 600);
        auto water = std::make_shared<commando::Water>();
        water->addChild(box("surface", 0, 0, 400, 200));
        level->addProp(water, 1000, 640);
        ticks(2);
    }
    int splashes() const { return plays("sesler/madde/38.mp3"); }
};

TEST_F(SplashTest, EnteringMakesOneSplashStandingInItNoneAndComingBackAnother) {
    Figure& hero = *level->commando;
    hero.setX(1200);
    ticks(1);
    EXPECT_EQ(splashes(), 1);
    EXPECT_FALSE(hero.splashIzin);
    ASSERT_NE(level->slots.splash, nullptr);
    EXPECT_EQ(level->slots.splash->parent(), level->splashContainer.get());
    EXPECT_EQ(level->slots.splash->x(), 1200 - 200);
    EXPECT_EQ(level->slots.splash->y(), hero.y() - 150);
    const auto first = level->slots.splash;
    ticks(5);
    EXPECT_EQ(splashes(), 1);
    EXPECT_EQ(level->slots.splash, first);

    hero.setX(300);
    ticks(1);
    EXPECT_TRUE(hero.splashIzin);
    hero.setX(1200);
    ticks(1);
    EXPECT_EQ(splashes(), 2);
    EXPECT_NE(level->slots.splash, first);
}

TEST_F(SplashTest, TheLatestSplashGoesAtItsLastFrameAndTheDeadNeverSplash) {
    auto enemy = spawn("terror", 1100, 600);
    ticks(1);
    ASSERT_NE(level->slots.splash, nullptr);
    const auto latest = level->slots.splash;
    for (int i = 0; i < latest->totalFrames() + 1; ++i) ticks(1);
    EXPECT_EQ(latest->parent(), nullptr);
    EXPECT_EQ(level->slots.splash, latest);

    const int before = splashes();
    auto dead = spawn("terror", 300, 600);
    ticks(1);
    dead->isDead = true;
    dead->setX(1100);
    ticks(1);
    EXPECT_EQ(splashes(), before);
    (void)enemy;
}

// --- Level 4's door: the side push with a margin of 100, whatever its frame.

struct DoorCase {
    double figureX;
    double expectedX;
};

class DoorTest : public HooksTest, public ::testing::WithParamInterface<DoorCase> {};

// The door's drawn box runs from 150 left of its origin to 50 right of it.
TEST_P(DoorTest, PushesOffWithAMarginOnEitherSide) {
    make(counts(4, 0, 0), [](FixtureLevel& l) { l.add(figure("commando", 300, 600)); });
    auto door = std::make_shared<pf::Clip>();
    door->addChild(box("panel", -150, 0, 200, 400));
    door->setPosition(6400, 400);
    level->add(door);
    auto f = figure("terror", GetParam().figureX, 600);
    level->insContainer->addChild(f);
    commando::pushOffDoor(*f, *door);
    EXPECT_EQ(f->x(), GetParam().expectedX);
}

// Body box 40 wide at x -20: it reaches 20 either side of the origin.
INSTANTIATE_TEST_SUITE_P(
    Sides, DoorTest,
    ::testing::Values(DoorCase{6240, 6400 - 20 - 100},  // overlapping, origin 160 to the left
                      DoorCase{6300, 6300},             // overlapping, but only 100 to the left
                      DoorCase{6200, 6200},             // clear of the box
                      DoorCase{6440, 6440}));           // over the door: nothing moves

// The right side counts the door's origin plus its width, wherever its box lies, and the body
// box's offset: a door drawn right of its origin pushes from the right.
TEST_F(HooksTest, ADoorDrawnRightOfItsOriginPushesFromTheRight) {
    make(counts(4, 0, 0), [](FixtureLevel& l) { l.add(figure("commando", 300, 600)); });
    auto door = std::make_shared<pf::Clip>();
    door->addChild(box("panel", 200, 0, 100, 400));
    door->setPosition(6000, 400);
    level->add(door);
    auto f = figure("terror", 6250, 600);
    level->insContainer->addChild(f);
    commando::pushOffDoor(*f, *door);
    EXPECT_EQ(f->x(), 6000 + 100 - 20 + 20 + 100);
}

}  // namespace
}  // namespace scenario_testing
