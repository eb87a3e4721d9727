// The bomb thrower, the tank and the cannon: where their bombs leave from and which way they
// fly, the tank's tracks and patrol, and when each of them sets itself up.
#include <gtest/gtest.h>

#include "actors/bomb_thrower.h"
#include "actors/bomba_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/tank_mc.h"
#include "actors/teneke_point_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::bombaMc;
using commando::BombThrower;

// Only the bomb thrower's test counts this sound; the cannon is checked against another one.
constexpr const char* kThrowSound = "sesler/madde/36.mp3";

// Every test built on this fixture starts from the same world, already run for two frames, and
// then places its own actor. Tests usually wait for a throw with nextBomb(), check the bomb where
// it left, and call step() last, since step() moves the whole level on by a frame.
class ThrowersTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        world(15);
        ticks(2);
    }
    // Frames until the next throw; its bomb, fresh from it: its mover has not run yet.
    std::shared_ptr<bombaMc> nextBomb(int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            // Marking anew before each frame leaves plays() counting just the sounds started in
            // the frame of the throw, however long the wait was.
            mark();
            ticks(1);
            for (const auto& child : level->bombContainer->children()) {
                auto bomb = std::dynamic_pointer_cast<bombaMc>(child);
                // The container may still hold bombs from earlier throws; their range is no longer
                // 0, so they are passed over.
                if (bomb && bomb->range == 0) return bomb;
            }
        }
        // Null means that no throw came within the given frames, so callers assert on the result
        // before they use it.
        return nullptr;
    }
    // The bomb's travel in the next frame.
    double step(const bombaMc& bomb) {
        // The result is signed: a bomb flying left gives a negative step.
        const double x = bomb.x();
        ticks(1);
        return bomb.x() - x;
    }
};

// The facing serves twice: as the scaleX expected of the thrower and as the sign of the bomb's
// travel.
struct Side {
    double heroX;
    double facing;
};

class BomberSideTest : public ThrowersTest, public ::testing::WithParamInterface<Side> {};

TEST_P(BomberSideTest, TheBombThrowerTurnsToTheCommandoAndThrowsAtHim) {
    hero().setX(GetParam().heroX);
    auto man =
        place<commando::bomberTerrorMc>("bomberTerrorMc", *level->insContainer, 2000, kStand);
    auto bomb = nextBomb();
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(man->scaleX(), GetParam().facing);
    EXPECT_EQ(plays(kThrowSound), 1);
    EXPECT_TRUE(man->bomberTerrorSoundChannel()->playing());
    ASSERT_NE(man->spare, nullptr);
    EXPECT_EQ(man->spare->parent(), man->riflePoint.get());
    EXPECT_EQ(man->spare->scaleX(), -man->scaleX());
    // Measured after the throw, when the marker already holds the flash, so the flash counts in
    // the width. Facing right, the bomb starts half this width further out than the 114 it keeps
    // when facing left.
    const double markerWidth = man->riflePoint->width();
    if (GetParam().facing == -1) {
        EXPECT_EQ(bomb->x(), man->x() - 114);
    } else {
        EXPECT_EQ(bomb->x(), man->x() + 114 + markerWidth / 2);
    }
    EXPECT_EQ(bomb->y(), man->y() + 8);
    EXPECT_EQ(bomb->force, 30);
    // The force reads 30 at the throw, yet the first frame carries the bomb 29: -29 for the
    // commando at 500, 29 for him at 3500.
    EXPECT_EQ(step(*bomb), GetParam().facing * 29);
}

// The thrower stands at 2000, so the commando is 1500 to its left in one case and 1500 to its
// right in the other.
INSTANTIATE_TEST_SUITE_P(Sides, BomberSideTest, ::testing::Values(Side{500, -1}, Side{3500, 1}));

TEST_F(ThrowersTest, TheTankCrushesTheCommandoUnderItsTracks) {
    // Its tracks run from 50 to 440 right of its origin, along its bottom.
    auto tank = place<commando::tankMc>("tankMc", *level->insContainer, hero().x() - 200, 0);
    mark();
    // He stands 200 right of the tank's origin, well within its tracks. The loop ends on the frame
    // he dies, or gives up after 200 frames and lets the assertion below report it.
    for (int i = 0; i < 200 && !hero().isDead; ++i) ticks(1);
    ASSERT_TRUE(hero().isDead);
    EXPECT_FALSE(hero().visible());
    ASSERT_NE(tank->blood(), nullptr);
    EXPECT_EQ(tank->blood()->x(), hero().x());
    EXPECT_EQ(plays("sesler/orvel/01.mp3"), 1);
    EXPECT_TRUE(tank->legs->hitTestObject(*hero().ghost));
}

TEST_F(ThrowersTest, TheTankRollsBackAndForthAndFiresLeftFromItsMuzzle) {
    // Far to the left, the commando stays clear of the tracks, which reach right from the tank's
    // origin.
    hero().setX(200);
    auto tank = place<commando::tankMc>("tankMc", *level->insContainer, 3000, 0);
    // One unit a frame takes the tank from 3000 to 2951 in 49 frames. The next 50 hold one still
    // frame and 49 to the right, which end at 3000 again.
    ticks(49);
    EXPECT_EQ(tank->x(), 3000 - 49);
    EXPECT_TRUE(tank->isWalking);
    ticks(50);
    EXPECT_EQ(tank->x(), 3000) << "49 left, 49 right, one still";

    // The tank may have rolled on during this wait, so the muzzle is checked against its position
    // now and not against 3000.
    auto bomb = nextBomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->x(), tank->x());
    EXPECT_EQ(bomb->y(), tank->y() + 70);
    EXPECT_EQ(tank->scaleX(), 1) << "it never turns";
    EXPECT_EQ(step(*bomb), -29);
}

TEST_F(ThrowersTest, TheCannonFiresLeftFromItsMuzzleAfterTheLevelIsWonToo) {
    // The level counts as won before the cannon is even placed, so every bomb seen here is fired
    // after the outcome.
    level->youWon = true;
    auto cannon = place<commando::tenekePointMc>("tenekePointMc", *level->myBackground, 5000, 400);
    level->roster[commando::Kind::tenekePoint] = cannon;
    EXPECT_EQ(cannon->name(), "teneke");
    auto bomb = nextBomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->x(), 5000);
    EXPECT_EQ(bomb->y(), 400);
    EXPECT_EQ(plays("sesler/madde/13.mp3"), 1);
    EXPECT_EQ(cannon->riflePoint->numChildren(), 0) << "no flash";
    EXPECT_EQ(step(*bomb), -29);
}

struct SetUpCase {
    const char* symbol;
    bool beforeShown;
};

class SetUpTimeTest : public ActorTest, public ::testing::WithParamInterface<SetUpCase> {};

// A level's start set is built before the shell shows the level.
TEST_P(SetUpTimeTest, OnlyTheBombThrowerSetsItselfUpOffTheDisplay) {
    // Built directly and not put on the stage, so the actor can join a level that is not yet
    // shown.
    auto shown = std::make_shared<FixtureLevel>(counts(15, 0, 1), [](FixtureLevel& l) {
        l.add(figure("commando", 1000, kHeroY));
        l.add(obstacle("block_1", 0, kFloor, 20000, 100));
    });
    // This flag is the probe: an actor's set-up clears it. Once the actor is added, a commando no
    // longer dead means the set-up has run, and one still dead means it is waiting for the
    // display.
    shown->commando->isDead = true;
    auto actor =
        std::dynamic_pointer_cast<BombThrower>(pf::art::library().create(GetParam().symbol));
    shown->insContainer->addChild(actor);
    EXPECT_EQ(app->hasFrame(actor.get(), "act"), GetParam().beforeShown);
    EXPECT_EQ(!shown->commando->isDead, GetParam().beforeShown);

    stage().addChild(shown);
    // Once the level is on the stage both kinds must be set up, whether that happened just now or
    // earlier.
    EXPECT_TRUE(app->hasFrame(actor.get(), "act"));
    EXPECT_FALSE(shown->commando->isDead);
    stage().removeChild(shown.get());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SetUpTimeTest,
                         ::testing::Values(SetUpCase{"bomberTerrorMc", true},
                                           SetUpCase{"tankMc", false}));

}  // namespace
}  // namespace actors_testing
