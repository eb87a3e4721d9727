// The pursuer of level 5: a catch shows and plays the level's scare clip, screaming on every
// frame of contact, and the clip's last frame marks the commando dead.
#include <gtest/gtest.h>

#include "actors/dreska_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::dreskaMc;

constexpr const char* kScream = "sesler/madde/32.mp3";
constexpr int kHorrorFrames = 20;

class DreskaTest : public ActorTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        make(counts(5, 0, 1), [this](FixtureLevel& l) {
            l.add(figure("commando", 1000, kHeroY));
            l.add(obstacle("block_1", 0, kFloor, 20000, 100));
            horror = std::make_shared<pf::Clip>();
            horror->setName("horror");
            horror->setTotalFrames(kHorrorFrames);
            horror->gotoAndStop(1);
            horror->setVisible(false);
            l.addChild(horror);
        });
        ticks(2);
    }
    pf::ClipPtr horror;
};

TEST_P(DreskaTest, TheCatchPlaysTheScareAndItsLastFrameMarksTheCommandoDead) {
    const bool runsAway = GetParam();
    auto pursuer = place<dreskaMc>("dreskaMc", *level->insContainer, 1000, kStand);
    level->roster[commando::Kind::dreska] = pursuer;
    // Kept on the ground, so that contact, once made, lasts while the commando stays.
    pursuer->jumpIzin = false;
    mark();
    ticks(1);
    ASSERT_TRUE(horror->visible());
    ASSERT_TRUE(horror->isPlaying());
    EXPECT_EQ(plays(kScream), 1);
    // The contact ends at once, or lasts: the scare plays to its end either way.
    if (runsAway) hero().setX(6000);

    int screams = 1;
    while (horror->currentFrame() < kHorrorFrames) {
        ASSERT_FALSE(hero().isDead) << "frame " << horror->currentFrame();
        mark();
        ticks(1);
        screams += plays(kScream);
    }
    EXPECT_TRUE(hero().isDead);
    EXPECT_TRUE(hero().visible());
    EXPECT_EQ(screams, runsAway ? 1 : kHorrorFrames) << "a scream on every frame of contact";

    // The catch is over: it stands still from now on.
    const double x = pursuer->x();
    ticks(10);
    EXPECT_EQ(pursuer->x(), x);
}

INSTANTIATE_TEST_SUITE_P(Contact, DreskaTest, ::testing::Values(false, true));

}  // namespace
}  // namespace actors_testing
