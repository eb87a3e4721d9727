// One figure's pass: legs, fall, landing and push-out against barrels and blocks.
#include <gtest/gtest.h>

#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

// --- The landing band: a block carries a figure only while its top lies more than 50 below
// the figure's origin, and only while the feet box overlaps it.

struct Landing {
    double yAfterFall;
    bool caught;
};

class LandingBandTest : public LevelTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(LandingBandTest, BlockTopAt600) {
    const Landing c = GetParam();
    make(counts(1, 0, 1), [&](FixtureLevel& l) {
        l.add(figure("commando", 1100, c.yAfterFall));
        l.add(obstacle("block_1", 1000, 600, 200, 100));
    });
    Figure& f = *level->commando;
    ticks(1);
    if (c.caught) {
        EXPECT_EQ(f.y(), 540);  // 600 less half the 120 of the feet box
        EXPECT_EQ(f.gravity, 0);
        EXPECT_TRUE(f.grounded);
        ticks(1);  // and again: 600 > 590
        EXPECT_EQ(f.y(), 540);
        EXPECT_EQ(f.gravity, 0);
    } else {
        EXPECT_EQ(f.y(), c.yAfterFall);
        EXPECT_EQ(f.gravity, 1);
        EXPECT_FALSE(f.grounded);
    }
    EXPECT_EQ(f.x(), 1100);
}

INSTANTIATE_TEST_SUITE_P(Cases, LandingBandTest,
                         ::testing::Values(Landing{545, true},
                                           // 600 is not greater than 600
                                           Landing{550, false},
                                           // feet box 481..601 overlaps the block by 1
                                           Landing{481, true},
                                           // 480..600 only touches it
                                           Landing{480, false}));

TEST_F(LevelTest, AtExactlyFiftyBelowTheObstacleNeitherCarriesNorPushes) {
    make(counts(1, 0, 1), [&](FixtureLevel& l) {
        l.add(figure("commando", 990, 550));
        l.add(obstacle("block_1", 1000, 600, 200, 100));
    });
    ticks(1);
    EXPECT_EQ(level->commando->x(), 990);
    EXPECT_EQ(level->commando->y(), 550);
}

TEST_F(LevelTest, AFastFallCrossesTheBandInOnePassAndIsPushedInstead) {
    // From 470 a fall of 100 lands the origin at 570: the top is then less than 50 below.
    make(counts(1, 0, 1), [&](FixtureLevel& l) {
        l.add(figure("commando", 990, 470));
        l.add(obstacle("block_1", 1000, 600, 200, 100));
    });
    level->commando->gravity = 100;
    ticks(1);
    EXPECT_EQ(level->commando->y(), 570);
    EXPECT_EQ(level->commando->x(), 980);
    EXPECT_FALSE(level->commando->grounded);
}

// --- Side push-out from an obstacle at x 1000, 200 wide, whose top is less than 50 below.

struct Push {
    bool barrel;
    double from;
    double to;
};

class PushOutTest : public LevelTest, public ::testing::WithParamInterface<Push> {};

TEST_P(PushOutTest, OutOfTheSideItTouches) {
    const Push c = GetParam();
    make(counts(1, c.barrel ? 1 : 0, c.barrel ? 0 : 1), [&](FixtureLevel& l) {
        l.add(figure("commando", c.from, 545));
        l.add(obstacle(c.barrel ? "barrel_1" : "block_1", 1000, 500, 200, 400));
    });
    ticks(1);
    EXPECT_EQ(level->commando->x(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushOutTest,
    ::testing::Values(Push{false, 990, 980},    // from the left: 1000 less half the body
                      Push{false, 1210, 1200},  // from the right: 1200 + (-20) + 20
                      Push{false, 1100, 1100},  // the origin over the span stays
                      Push{true, 990, 980}, Push{true, 1210, 1200}, Push{true, 1100, 1100}));

// --- Visibility: a barrel counts only while visible, a block always.

struct Solidity {
    const char* obstacle;
    bool visible;
    bool solid;
};

class SolidityTest : public LevelTest, public ::testing::WithParamInterface<Solidity> {};

TEST_P(SolidityTest, CarriesAndPushesOnlyWhenSolid) {
    const Solidity c = GetParam();
    const bool barrel = std::string(c.obstacle) == "barrel_1";
    make(counts(1, barrel ? 1 : 0, barrel ? 0 : 1), [&](FixtureLevel& l) {
        l.add(figure("commando", 1100, 545));
        auto floor = obstacle(c.obstacle, 1000, 600, 200, 100);
        floor->setVisible(c.visible);
        l.add(floor);
    });
    ticks(1);
    EXPECT_EQ(level->commando->y(), c.solid ? 540 : 545);

    level->commando->setPosition(990, 600);  // now beside it
    ticks(1);
    EXPECT_EQ(level->commando->x(), c.solid ? 980 : 990);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidityTest,
                         ::testing::Values(Solidity{"barrel_1", true, true},
                                           Solidity{"barrel_1", false, false},
                                           Solidity{"block_1", false, true}));

// --- Standing: only the last block leaves `grounded` true, which delays the fall off it.

class StandingTest : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(StandingTest, OnBlockNOf29) {
    const int n = GetParam();
    const double left = n * 500.0;
    make(counts(1, 0, 29), [&](FixtureLevel& l) {
        l.add(figure("commando", left + 100, 540));
        for (int i = 1; i <= 29; ++i) {
            l.add(obstacle("block_" + std::to_string(i), i * 500.0, 600, 200, 100));
        }
    });
    Figure& f = *level->commando;
    for (int pass = 0; pass < 3; ++pass) {
        ticks(1);
        EXPECT_EQ(f.y(), 540);
        EXPECT_EQ(f.gravity, 0);
        EXPECT_EQ(f.grounded, n == 29);
    }

    f.setX(left + 300);  // off the block, over no other
    const int stillPasses = n == 29 ? 2 : 1;
    for (int pass = 0; pass < stillPasses; ++pass) {
        ticks(1);
        EXPECT_EQ(f.y(), 540) << "pass " << pass + 1 << " off block " << n;
    }
    ticks(1);
    EXPECT_EQ(f.y(), 541);
    ticks(1);
    EXPECT_EQ(f.y(), 543);
}

INSTANTIATE_TEST_SUITE_P(Blocks, StandingTest, ::testing::Values(3, 29));

TEST_F(LevelTest, StandingOnABarrelHoldsByTheSnapAlone) {
    make(counts(1, 1, 1), [&](FixtureLevel& l) {
        l.add(figure("commando", 1100, 540));
        l.add(obstacle("barrel_1", 1000, 600, 200, 100));
        l.add(obstacle("block_1", 5000, 600, 200, 100));
    });
    for (int pass = 0; pass < 3; ++pass) {
        ticks(1);
        EXPECT_EQ(level->commando->y(), 540);
        EXPECT_EQ(level->commando->gravity, 0);
        EXPECT_FALSE(level->commando->grounded);
    }
}

// --- Legs: the idle frame while not walking, playing while walking.

struct Legs {
    int level;
    int idle;
};

class LegsTest : public LevelTest, public ::testing::WithParamInterface<Legs> {};

TEST_P(LegsTest, IdleFrameOrWalkCycle) {
    make(counts(GetParam().level, 0, 0),
         [&](FixtureLevel& l) { l.add(figure("commando", 1000, 500)); });
    pf::Clip& legs = *level->commando->legs;
    legs.gotoAndPlay(3);
    ticks(1);
    EXPECT_EQ(legs.currentFrame(), GetParam().idle);
    EXPECT_FALSE(legs.isPlaying());
    ticks(2);
    EXPECT_EQ(legs.currentFrame(), GetParam().idle);

    level->commando->isWalking = true;
    ticks(1);
    EXPECT_TRUE(legs.isPlaying());
    ticks(1);
    EXPECT_NE(legs.currentFrame(), GetParam().idle);
}

INSTANTIATE_TEST_SUITE_P(Levels, LegsTest, ::testing::Values(Legs{1, 16}, Legs{8, 11}));

}  // namespace
}  // namespace runtime_testing
