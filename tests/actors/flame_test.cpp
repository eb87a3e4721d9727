// The flame-thrower man's flame: where it stands, the frames on which it burns, and how it
// outlives a man killed but left standing while it goes with one who is shot.
#include <gtest/gtest.h>

#include "actors/flame_buba_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::flameBubaMc;

constexpr const char* kFlamer = "sesler/madde/26.mp3";
constexpr const char* kScream = "sesler/orvel/01.mp3";

class FlameTest : public ActorTest {
  protected:
    // The man 300 left of the commando, facing him: the commando stands in the flame.
    std::shared_ptr<flameBubaMc> flamer(double heroX = 1000, double scaleX = 1) {
        world(2, heroX);
        ticks(2);
        auto man = place<flameBubaMc>("flameBubaMc", *level->insContainer, 700, kStand, scaleX);
        level->roster[commando::Kind::flameBuba] = man;
        return man;
    }
};

struct BurnCase {
    int flameFrame;
    bool burns;
};

class FlameFrameTest : public FlameTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(FlameFrameTest, BurnsOnItsFrames7To44Only) {
    auto man = flamer();
    ticks(1);  // the flame step arms the burn test for the next frame
    man->flame->gotoAndStop(GetParam().flameFrame);
    mark();
    ticks(1);
    EXPECT_EQ(hero().isDead, GetParam().burns);
    EXPECT_EQ(man->burn != nullptr, GetParam().burns);
    EXPECT_EQ(plays(kScream), GetParam().burns ? 1 : 0);
    // Burnt, he stays visible under the fire until the world step takes him out.
    EXPECT_TRUE(hero().visible());
    if (!GetParam().burns) return;
    EXPECT_EQ(man->burn->parent(), level->myBackground.get());
    EXPECT_EQ(man->burn->x(), hero().x());
    EXPECT_EQ(man->burn->y(), hero().y());
    ticks(1);
    EXPECT_EQ(hero().parent(), nullptr);
    EXPECT_EQ(level->lostCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, FlameFrameTest,
                         ::testing::Values(BurnCase{1, false}, BurnCase{6, false},
                                           BurnCase{7, true}, BurnCase{25, true},
                                           BurnCase{44, true}, BurnCase{45, false},
                                           BurnCase{50, false}));

TEST_F(FlameTest, TheFlameStaysInFrontOfTheManOnTheSideHeWasGiven) {
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        // The commando behind him the whole time: he never turns.
        auto man = flamer(facing == 1 ? 100 : 1300, facing);
        for (int i = 0; i < 250; ++i) {
            // The flame is placed before the man takes this frame's step.
            const double x = man->x();
            ticks(1);
            const pf::Clip& flame = *man->flame;
            ASSERT_EQ(man->scaleX(), facing);
            ASSERT_EQ(flame.scaleX(), facing);
            ASSERT_NEAR(flame.x(), x + facing * (man->width() - 96), 1e-9);
            ASSERT_EQ(flame.y(), man->y() + 38);
        }
        // Its patrol: 99 frames one way, 99 back, one still.
        EXPECT_EQ(man->x(), 700 - 3 * 51);
        drop();
    }
}

TEST_F(FlameTest, AManKilledButLeftStandingLeavesHisFlameBurningWhereHeStood) {
    auto man = flamer(3000);
    ticks(5);
    man->isDead = true;  // a script's forced kill: he is not hidden
    ticks(2);
    ASSERT_EQ(man->parent(), nullptr);
    const double x = man->flame->x();
    mark();
    for (int i = 0; i < 60; ++i) {
        ticks(1);
        ASSERT_EQ(man->flame->x(), x);
        ASSERT_EQ(man->flame->parent(), level->myBackground.get());
    }
    EXPECT_EQ(plays(kFlamer), 0) << "a dead man's flame starts no sound";

    // The commando walks into it: it still burns on its burning frames.
    hero().setX(x + 200);
    for (int i = 0; i < 60 && !hero().isDead; ++i) ticks(1);
    EXPECT_TRUE(hero().isDead);
    const int frame = man->flame->currentFrame();
    EXPECT_GE(frame, 7);
    EXPECT_LE(frame, 44);
}

TEST_F(FlameTest, AManShotDownTakesHisFlameAndItsSoundWithHim) {
    auto man = flamer(3000);
    // Until the flame's loop starts again and sounds.
    for (int i = 0; i < 60 && man->flameBubaSoundChannel()->playing() == false; ++i) ticks(1);
    ASSERT_TRUE(man->flameBubaSoundChannel()->playing());
    const auto flame = man->flame;
    man->setVisible(false);  // as the bullet pass leaves a killed figure
    man->isDead = true;
    ticks(1);
    EXPECT_EQ(man->flame, nullptr);
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_FALSE(man->flameBubaSoundChannel()->playing());
}

}  // namespace
}  // namespace actors_testing
