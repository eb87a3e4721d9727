// A figure's pass meets only the barrels and blocks near it: layouts where what is near changes
// during the pass, where a far obstacle still decides `grounded`, and where boxes meet at the
// edge of the index's buckets, each against the outcome the full loop gives.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/props/gate.h"
#include "runtime/props/gate_switch.h"
#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

struct Obstacle {
    const char* name;
    double x, y, w, h;
    bool visible = true;
};

struct Pose {
    double x, y;
    int gravity;
    bool grounded;
};

struct Layout {
    const char* label;
    int level, barrels, blocks;
    std::vector<Obstacle> obstacles;
    // The commando, or the figure spawned after him when `world` is given: then the commando
    // stands at (700, 200) on block_1 and the world starts at y `world`.
    Pose from;
    double world;
    Pose to;
};

class BroadPhaseTest : public LevelTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(BroadPhaseTest, OnePassEndsAsTheFullLoop) {
    const Layout& c = GetParam();
    const bool enemy = c.world != 0;
    make(counts(c.level, c.barrels, c.blocks), [&](FixtureLevel& l) {
        l.add(enemy ? figure("commando", 700, 200) : figure("commando", c.from.x, c.from.y));
        for (const Obstacle& o : c.obstacles) {
            auto clip = obstacle(o.name, o.x, o.y, o.w, o.h);
            clip->setVisible(o.visible);
            l.add(clip);
        }
    });
    Figure& f = enemy ? *spawn("enemy", c.from.x, c.from.y) : *level->commando;
    if (enemy) level->myBackground->setY(c.world);
    f.gravity = c.from.gravity;
    f.grounded = c.from.grounded;
    ticks(1);
    EXPECT_EQ(f.x(), c.to.x);
    EXPECT_EQ(f.y(), c.to.y);
    EXPECT_EQ(f.gravity, c.to.gravity);
    EXPECT_EQ(f.grounded, c.to.grounded);
    // The loops' cursors end past the last obstacle of each kind, holding it.
    EXPECT_EQ(level->cursors.sayi_barrel, c.barrels + 1);
    EXPECT_EQ(level->cursors.sayi_block, c.blocks + 1);
    if (c.blocks > 0) {
        const std::string last = "block_" + std::to_string(c.blocks);
        EXPECT_EQ(level->cursors.my_blocks, level->myBackground->getChildByName(last));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BroadPhaseTest,
    ::testing::Values(
        // Falls to 590 and lands on block_1 (705 - 60); the wall block_2 then pushes him to
        // 1110 - 20, which brings block_3 (right edge 1075) in: it pushes him to 1075.
        Layout{"LandedThenPushedTwice",
               1,
               0,
               4,
               {{"block_1", 1000, 705, 200, 100},
                {"block_2", 1110, 600, 100, 300},
                {"block_3", 900, 600, 175, 50},
                {"block_4", 9000, 705, 100, 100}},
               {1100, 500, 90, false},
               0,
               {1075, 645, 0, false}},
        // Landing on block_1 puts his feet at 645..765, onto block_2, which they missed before.
        Layout{"LandedThenLandedOnWhatTheFirstLandingReached",
               1,
               0,
               3,
               {{"block_1", 1000, 705, 200, 100},
                {"block_2", 1050, 740, 100, 100},
                {"block_3", 9000, 705, 100, 100}},
               {1100, 500, 90, false},
               0,
               {1100, 680, 0, false}},
        // He stands on block_1, but block_2, far away, is tested last and clears `grounded`.
        Layout{"GroundedClearedByTheLastBlockFarAway",
               1,
               0,
               2,
               {{"block_1", 1000, 600, 200, 100}, {"block_2", 15000, 600, 100, 100}},
               {1100, 540, 0, true},
               0,
               {1100, 540, 0, false}},
        Layout{"GroundedKeptByTheLastBlock",
               1,
               0,
               2,
               {{"block_1", 15000, 600, 100, 100}, {"block_2", 1000, 600, 200, 100}},
               {1100, 540, 0, true},
               0,
               {1100, 540, 0, true}},
        // With no blocks the last barrel decides; a hidden one neither carries nor grounds.
        Layout{"HiddenBarrelUnderHim",
               1,
               2,
               1,
               {{"barrel_1", 1000, 600, 200, 100, false},
                {"barrel_2", 15000, 600, 100, 100},
                {"block_1", 16000, 600, 100, 100}},
               {1100, 545, 0, false},
               0,
               {1100, 545, 1, false}},
        Layout{"HiddenLastBarrel",
               1,
               2,
               0,
               {{"barrel_1", 1000, 600, 200, 100}, {"barrel_2", 1000, 600, 200, 100, false}},
               {1100, 545, 0, false},
               0,
               {1100, 540, 0, false}},
        Layout{"VisibleLastBarrel",
               1,
               2,
               0,
               {{"barrel_1", 15000, 600, 100, 100}, {"barrel_2", 1000, 600, 200, 100}},
               {1100, 545, 0, false},
               0,
               {1100, 540, 0, true}},
        // Blocks over x 0..2000 make eight buckets 250 wide: his feet reach 0.5 over the
        // edge at 1000 onto block_2, which ends there, and from the other side onto block_3.
        Layout{"FeetOverABucketEdgeFromTheRight",
               1,
               0,
               4,
               {{"block_1", 0, 600, 100, 100},
                {"block_2", 900, 600, 100, 100},
                {"block_3", 1000, 900, 100, 100},
                {"block_4", 1900, 600, 100, 100}},
               {1019.5, 545, 0, false},
               0,
               {1019.5, 540, 0, false}},
        Layout{"FeetOverABucketEdgeFromTheLeft",
               1,
               0,
               4,
               {{"block_1", 0, 600, 100, 100},
                {"block_2", 900, 900, 100, 100},
                {"block_3", 1000, 600, 100, 100},
                {"block_4", 1900, 600, 100, 100}},
               {980.5, 545, 0, false},
               0,
               {980.5, 540, 0, false}},
        // The commando's pass moves the world 600 down (the follow); the enemy after him
        // lands on block_2 where it is now, not where the step first found it.
        Layout{"AfterTheWorldMoved",
               16,
               0,
               3,
               {{"block_1", 600, 260, 200, 100},
                {"block_2", 2900, 600, 200, 100},
                {"block_3", 9000, 600, 100, 100}},
               {3000, 530, 0, false},
               -500,
               {3000, 540, 0, false}}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.label); });

// A thrown switch opens its gate in the commando's pass, lifting block_2 by 100; the enemy's
// pass after it, in the same step, lands on the block where it is now.
TEST_F(LevelTest, AFigureAfterAGateOpensMeetsTheLiftedBlock) {
    make(counts(1, 0, 3), [](FixtureLevel& l) {
        l.add(figure("commando", 700, 540));
        l.add(obstacle("block_1", 600, 600, 200, 100));
        l.add(obstacle("block_2", 2900, 700, 200, 100));
        l.add(obstacle("block_3", 9000, 600, 100, 100));
    });
    pf::art::MapObject placed;
    placed.texts = {{"gate", "gate"}, {"block", "block_2"}};
    placed.numbers = {{"lift", 100}};
    auto gate = std::make_shared<commando::Gate>();
    gate->setName("gate");
    gate->configure(placed);
    level->addProp(gate, 5000, 0);
    auto thrown = std::make_shared<commando::GateSwitch>();
    thrown->setTotalFrames(30);
    thrown->gotoAndStop(25);
    thrown->configure(placed);
    level->addProp(thrown, 6000, 0);
    Figure& enemy = *spawn("enemy", 3000, 530);
    ticks(1);
    ASSERT_EQ(level->myBackground->getChildByName("block_2")->y(), 600);
    EXPECT_EQ(enemy.y(), 540);
    EXPECT_EQ(enemy.gravity, 0);
}

// The obstacles' boxes are kept from one step to the next in the world's space; whatever
// happens to a block between two steps, the next step meets it where it is then.
struct BetweenSteps {
    const char* label;
    void (*change)(commando::Level&);
};

class KeptObstaclesTest : public LevelTest, public ::testing::WithParamInterface<BetweenSteps> {};

TEST_P(KeptObstaclesTest, TheNextStepMeetsTheBlockWhereItIsNow) {
    make(counts(1, 0, 3), [](FixtureLevel& l) {
        l.add(figure("commando", 700, 540));
        l.add(obstacle("block_1", 600, 600, 200, 100));
        l.add(obstacle("block_2", 6000, 600, 200, 100));
        l.add(obstacle("block_3", 9000, 600, 100, 100));
    });
    Figure& enemy = *spawn("enemy", 3000, 530);
    ticks(1);
    ASSERT_FALSE(enemy.grounded);
    GetParam().change(*level);
    ticks(1);
    EXPECT_EQ(enemy.y(), 540);
    EXPECT_EQ(enemy.gravity, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptObstaclesTest,
    ::testing::Values(BetweenSteps{"MovedUnderHim",
                                   [](commando::Level& l) {
                                       l.myBackground->getChildByName("block_2")->setX(2900);
                                   }},
                      BetweenSteps{"ReplacedByAnotherOfItsName",
                                   [](commando::Level& l) {
                                       l.myBackground->removeChild(
                                           l.myBackground->getChildByName("block_2"));
                                       l.myBackground->addChild(
                                           obstacle("block_2", 2900, 600, 200, 100));
                                   }},
                      BetweenSteps{"MovedWhileTheCameraScrolls",
                                   [](commando::Level& l) {
                                       l.myBackground->getChildByName("block_2")->setX(2900);
                                       l.myBackground->setPosition(-2400, -300);
                                   }}),
    [](const ::testing::TestParamInfo<BetweenSteps>& info) {
        return std::string(info.param.label);
    });

}  // namespace
}  // namespace runtime_testing
