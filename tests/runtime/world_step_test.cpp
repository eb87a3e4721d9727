// The world step: hit passes re-armed, enemy volumes by distance, the commando's clamps.
#include <gtest/gtest.h>

#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

// A figure of a kind with a class-wide channel, shared by every member of the kind.
class Noisy : public Figure {
  public:
    explicit Noisy(pf::ChannelPtr kindChannel) : channel_(std::move(kindChannel)) {}
    pf::SoundChannel* kindSoundChannel() const override { return channel_.get(); }

  private:
    pf::ChannelPtr channel_;
};

class WorldStepTest : public LevelTest {
  protected:
    FixtureLevel& world(int number) {
        return make(counts(number, 0, 0),
                    [](FixtureLevel& l) { l.add(figure("commando", 1000, 500)); });
    }
    std::shared_ptr<Noisy> noisy(pf::Container& into, double x, double y) {
        auto f = std::make_shared<Noisy>(channel);
        into.addChild(f);
        f->setPosition(x, y);
        return f;
    }
    double volume() const { return channel->soundTransform().volume; }

    // Idle, as the class-wide channels start.
    pf::ChannelPtr channel = std::make_shared<pf::SoundChannel>();
};

struct Distance {
    int level;
    double dx;
    double dy;
    double volume;
};

class VolumeTest : public WorldStepTest, public ::testing::WithParamInterface<Distance> {};

TEST_P(VolumeTest, LoudestAt500) {
    const Distance c = GetParam();
    world(c.level);
    level->roster[commando::Kind::terror] = noisy(*level->insContainer, 1000 + c.dx, 500 + c.dy);
    ticks(1);
    EXPECT_NEAR(volume(), c.volume, 1e-12);
    EXPECT_EQ(channel->soundTransform().pan, 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, VolumeTest,
                         ::testing::Values(Distance{1, 500, 0, 1}, Distance{1, 300, 400, 1},
                                           Distance{1, 0, 0, 2.0 / 3},
                                           Distance{1, -1000, 0, 2.0 / 3},
                                           Distance{1, 1850, 0, 0.1}, Distance{1, 4000, 0, 0.1},
                                           Distance{1, 499.6, 0, 1 - 0.4 / 1500},
                                           // levels 6 and 11 count whole units: 499.6 is 499
                                           Distance{6, 499.6, 0, 1 - 1.0 / 1500},
                                           Distance{11, 499.6, 0, 1 - 1.0 / 1500}));

TEST_F(WorldStepTest, TheLatestOfAKindSetsTheVolumeWhileItIsInItsContainer) {
    world(1);
    auto older = noisy(*level->insContainer, 1500, 500);  // 500 away: would be loud
    level->roster[commando::Kind::terror] = older;
    auto latest = noisy(*level->insContainer, 2000, 500);  // 1000 away
    level->roster[commando::Kind::terror] = latest;
    ticks(1);
    EXPECT_NEAR(volume(), 2.0 / 3, 1e-12);

    level->insContainer->removeChild(latest.get());
    older->setX(2500);
    ticks(1);
    EXPECT_NEAR(volume(), 2.0 / 3, 1e-12);  // kept its last volume
}

TEST_F(WorldStepTest, TheHelicopterCountsAnywhereInTheWorld) {
    world(1);
    auto heli = noisy(*level->heliContainer, 1500, 500);
    level->roster[commando::Kind::heli] = heli;
    ticks(1);
    EXPECT_NEAR(volume(), 1, 1e-12);
    level->heliContainer->removeChild(heli.get());
    level->myBackground->addChild(heli);
    heli->setX(1000);
    ticks(1);
    EXPECT_NEAR(volume(), 2.0 / 3, 1e-12);
}

TEST_F(WorldStepTest, OnlyTheLevelsOwnKindsAreSet) {
    world(4);  // no swordsmen in level 4
    level->roster[commando::Kind::kilicli] = noisy(*level->insContainer, 1500, 500);
    level->roster[commando::Kind::terror] = std::make_shared<Figure>();  // a kind without a channel
    level->insContainer->addChild(level->roster[commando::Kind::terror]);
    ticks(1);
    EXPECT_EQ(volume(), 1);
    EXPECT_EQ(level->cursors.currentDistance, 0);
}

TEST_F(WorldStepTest, TheHitPassesFirstRunInTheFrameAfterTheFirstWorldStep) {
    world(1);
    Level* l = level.get();
    EXPECT_FALSE(app->hasFrame(l, "bulletHitControl"));
    ticks(1);
    EXPECT_TRUE(app->hasFrame(l, "bulletHitControl"));
    EXPECT_TRUE(app->hasFrame(l, "bombHitControl"));
    l->offFrame("bulletHitControl");  // as a pass that consumed a bullet does
    ticks(1);
    EXPECT_TRUE(app->hasFrame(l, "bulletHitControl"));
}

// The step keeps what it found among the figures from one frame to the next; a change to the
// container between steps is met as it is.
TEST_F(WorldStepTest, WhatTakesAFiguresPlaceBetweenStepsIsSteppedAsWhatItIs) {
    world(1);
    pf::Container& figures = *level->insContainer;
    FigurePtr gone = figure("gone", 2000, 100);
    figures.addChild(gone);
    ticks(1);
    const double goneAt = gone->y();
    figures.removeChild(gone.get());
    auto plain = std::make_shared<pf::Clip>();
    plain->setPosition(2500, 100);
    figures.addChildAt(plain, 1);
    ticks(3);
    EXPECT_EQ(gone->y(), goneAt);
    EXPECT_EQ(plain->y(), 100);
    figures.removeChild(plain.get());
    FigurePtr came = figure("came", 3000, 100);
    figures.addChild(came);
    ticks(3);
    // Falling: 0, 1 and 2 more a frame.
    EXPECT_EQ(came->y(), 103);
}

TEST_F(WorldStepTest, LevelsWithoutABombContainerHaveNoBombPass) {
    world(2);
    ticks(2);
    EXPECT_TRUE(app->hasFrame(level.get(), "bulletHitControl"));
    EXPECT_FALSE(app->hasFrame(level.get(), "bombHitControl"));
}

// --- Clamps: only the commando, before the figure pass. He hangs with no fall speed and
// `grounded` set, so the pass after the clamp leaves him where the clamp put him.

struct Clamp {
    int level;
    double x, y;
    double toX, toY;
};

class ClampTest : public WorldStepTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(ClampTest, KeepsTheCommandoInThePlayfield) {
    const Clamp c = GetParam();
    world(c.level);
    level->commando->setPosition(c.x, c.y);
    level->commando->grounded = true;
    ticks(1);
    EXPECT_EQ(level->commando->x(), c.toX);
    EXPECT_EQ(level->commando->y(), c.toY);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClampTest,
                         ::testing::Values(Clamp{1, 1000, -40, 1000, 0},  // top
                                           Clamp{2, 1000, -40, 1000, -40},
                                           Clamp{1, -10, 500, -10, 500},  // no left clamp
                                           Clamp{8, -10, 500, 0, 500},
                                           Clamp{1, 25000, 500, 20000, 500},  // right
                                           Clamp{13, 25000, 500, 20000, 500}));

TEST_F(WorldStepTest, ALowerLimitPutsHimOnItAtTheNextStep) {
    world(1);
    level->commando->grounded = true;
    level->controls.myBackgroundFirstWidth = 600;
    ticks(1);
    EXPECT_EQ(level->commando->x(), 600);
}

TEST_F(WorldStepTest, LevelSevenHoldsHimAtTheHeightOfTheWorld) {
    // The world's content starts at y 1000, so its extent ends above him.
    make(
        counts(7, 0, 0),
        [](FixtureLevel& l) {
            l.add(figure("commando", 1000, 3000));
            l.add(box("ledge", 0, 1000, 20000, 100));
        },
        false);
    level->commando->grounded = true;
    const double height = level->myBackground->height();
    ASSERT_LT(height, 3000);
    ticks(1);
    EXPECT_EQ(level->commando->y(), height);
}

}  // namespace
}  // namespace runtime_testing
