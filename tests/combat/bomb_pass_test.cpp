// The bomb pass: a bomb explodes where it lies once it has flown 30 frames, and only then.
#include <gtest/gtest.h>

#include "actors/bomba_mc.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class BombPassTest : public CombatTest {
  protected:
    // A bomb that has flown `range` frames, lying on the floor at x.
    commando::BombPtr bomb(double x, int range) {
        auto b = std::make_shared<commando::bombaMc>();
        level->bombContainer->addChild(b);
        b->setPosition(x, 560);
        b->range = range;
        return b;
    }
    // An exploded bomb is taken out of the container, so its parent tells whether it is still
    // there.
    bool lying(const commando::BombPtr& b) const {
        return b->parent() == level->bombContainer.get();
    }
};

TEST_F(BombPassTest, AtRange29NothingHappensNextToTheCommandoAt30ItExplodesWhereItLies) {
    // The commando stands at x 200 and the bomb lies at 260: near enough for the blast to kill
    // him, yet at range 29 his nearness sets nothing off.
    field(1);
    untilPassesRun();
    auto b = bomb(260, 29);
    ticks(1);
    EXPECT_TRUE(lying(b));
    EXPECT_EQ(level->slots.boom, nullptr);
    b->range = 30;
    // Read before the tick that explodes the bomb, so the blast is compared with the place where
    // it lay.
    const double x = b->x(), y = b->y();
    ticks(1);
    EXPECT_FALSE(lying(b));
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(level->slots.boom->x(), x);
    EXPECT_EQ(level->slots.boom->y(), y);
    // Its blast kills through the world step, the commando included.
    ticks(1);
    EXPECT_TRUE(level->commando->isDead);
}

TEST_F(BombPassTest, TwoBombsDueTogetherGoOffTwoFramesApart) {
    field(1);
    untilPassesRun();
    // The bombs lie far from each other and from the commando at x 200, so neither blast reaches
    // him and the x of the boom slot tells whose blast it holds.
    auto first = bomb(2000, 30);
    auto second = bomb(4000, 30);
    ticks(1);
    EXPECT_FALSE(lying(first));
    EXPECT_TRUE(lying(second));
    // The second bomb is due as well, but the frame after an explosion takes none; it goes off in
    // the third.
    ticks(1);
    EXPECT_TRUE(lying(second));
    ticks(1);
    EXPECT_FALSE(lying(second));
    EXPECT_EQ(level->slots.boom->x(), 4000);
}

TEST_F(BombPassTest, ABombTouchesNothingOnItsWay) {
    field(1, 1);
    auto enemy = spawn("terror", 3035, 540);
    untilPassesRun();
    // This is the centre of barrel_1 (x 3000 to 3070), with the enemy there too. Range 10 leaves
    // the bomb well short of 30 during the three ticks.
    auto b = bomb(3035, 10);
    ticks(3);
    EXPECT_TRUE(lying(b));
    EXPECT_FALSE(enemy->isDead);
    EXPECT_TRUE(level->myBackground->getChildByName("barrel_1")->visible());
}

TEST_F(BombPassTest, TheBombPassDoesNotSkipWithTheBulletPass) {
    field(1);
    untilPassesRun();
    auto spent = shot(1000, 500, "comBullet", 20);
    ticks(1);
    ASSERT_FALSE(inFlight(spent));
    auto b = bomb(2000, 30);
    // Both are due in the frame after the spent bullet was taken. The bullet pass sits that frame
    // out, so only the bomb goes.
    auto late = shot(1000, 500, "comBullet", 20);
    ticks(1);
    EXPECT_FALSE(lying(b));
    EXPECT_TRUE(inFlight(late));
}

TEST_F(BombPassTest, ALevelWithoutBombsHasNoBombPass) {
    field(2);
    EXPECT_EQ(level->bombContainer, nullptr);
    ticks(3);
    EXPECT_FALSE(level->hasFrame("bombHitControl"));
    EXPECT_TRUE(level->hasFrame("bulletHitControl"));
}

}  // namespace
}  // namespace combat_testing
