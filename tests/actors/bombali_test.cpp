// The suicide bomber: his own blast kills the commando through its watch while it shows its
// first five frames, and no one else; shot dead, he dies in the level's own explosion, which
// runs on in a chain.
#include <gtest/gtest.h>

#include "actors/bombali_mc.h"
#include "actors/bullet.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::bombaliMc;

class BombaliTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        world(19);
        ticks(2);
    }
    std::shared_ptr<bombaliMc> bomber(double x, double scaleX) {
        auto man = place<bombaliMc>("bombaliMc", *level->insContainer, x, kStand, scaleX);
        level->roster[commando::Kind::bombali] = man;
        return man;
    }
    // An enemy standing right beside where the bomber goes up.
    FigurePtr neighbour(double x) { return spawn("terror", x, kHeroY); }
};

// The frame the blast shows when the commando is back in it.
class BombaliBlastTest : public BombaliTest, public ::testing::WithParamInterface<int> {};

TEST_P(BombaliBlastTest, HisBlastKillsTheCommandoInItsFirstFiveFramesAndNoOneBeside) {
    const int frameOnReturn = GetParam();
    auto other = neighbour(1110);
    auto man = bomber(1060, -1);  // his trigger reaches back over the commando
    ticks(1);
    ASSERT_TRUE(man->isDead);
    ASSERT_NE(man->blast, nullptr);
    EXPECT_TRUE(man->visible());
    EXPECT_EQ(man->blast->x(), 1060);
    EXPECT_EQ(man->blast->y(), kStand + 15);
    EXPECT_NE(level->slots.boom, man->blast) << "his blast is not the level's latest explosion";

    // The commando steps out of reach and comes back when the blast shows the frame wanted.
    const double x = hero().x();
    hero().setX(6000);
    while (man->blast->currentFrame() < frameOnReturn - 1) ticks(1);
    hero().setX(x);
    ticks(1);
    ASSERT_EQ(man->blast->currentFrame(), frameOnReturn);
    EXPECT_EQ(hero().isDead, frameOnReturn <= 5);
    // No blood, no hiding: only the flag.
    EXPECT_TRUE(hero().visible());

    ticks(10);
    EXPECT_FALSE(other->isDead);
    EXPECT_TRUE(other->visible());
    EXPECT_EQ(level->slots.boom, nullptr);
    EXPECT_EQ(man->parent(), nullptr) << "dead, he is taken out by the world step";
    EXPECT_EQ(man->blast->parent(), level->myBackground.get()) << "nothing takes it away";
}

INSTANTIATE_TEST_SUITE_P(Frames, BombaliBlastTest, ::testing::Values(2, 5, 6));

TEST_F(BombaliTest, RunsAtTheCommandoStopsFiftyShortAndGoesUpOnlyWhileHeIsSeen) {
    hero().setX(5000);
    hero().setVisible(false);
    auto man = bomber(500, 1);
    int laughs = 0;
    for (int i = 0; i < 600; ++i) {
        mark();
        ticks(1);
        laughs += plays("sesler/human/08.mp3");
        ASSERT_LE(man->x(), hero().x() - 50) << "never past him";
    }
    EXPECT_EQ(man->x(), hero().x() - 50);
    EXPECT_FALSE(man->isWalking);
    EXPECT_FALSE(man->isDead);
    EXPECT_EQ(laughs, 1) << "once, as he came within 700";

    hero().setVisible(true);
    ticks(1);
    EXPECT_TRUE(man->isDead);
    EXPECT_NE(man->blast, nullptr);
}

TEST_F(BombaliTest, ShotDeadHeGoesUpInTheLevelsExplosionWhichTakesHisNeighbourToo) {
    hero().setX(200);
    auto other = neighbour(3060);
    auto man = bomber(3000, -1);
    auto bullet = std::make_shared<commando::Bullet>();
    bullet->setName("comBullet");
    level->bulletContainer->addChild(bullet);
    bullet->setPosition(man->x(), man->y());
    ticks(1);
    ASSERT_TRUE(man->isDead);
    EXPECT_FALSE(man->visible());
    EXPECT_EQ(man->blast, nullptr) << "it was not his own blast";
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(level->slots.boom->x(), 3000) << "where the pass found him";

    ticks(1);
    EXPECT_TRUE(other->isDead);
    EXPECT_FALSE(other->visible());
    EXPECT_EQ(level->slots.boom->x(), 3060) << "the neighbour's blast is the latest now";
    EXPECT_FALSE(hero().isDead);
}

}  // namespace
}  // namespace actors_testing
