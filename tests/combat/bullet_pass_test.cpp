// The bullet pass: each bullet is taken by the first test that fires on it, in the order
// range, barrels, blocks, figures; a pass that takes one leaves the next frame without a pass.
#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class BulletPassTest : public CombatTest {};

// One bullet range, and whether a bullet of that range still blows the barrel it lies in.
struct Range {
    int range;
    bool barrelBlows;
};

// GoogleTest finds this through the argument's namespace and prints its text for the parameter in
// place of raw bytes.
void PrintTo(const Range& r, std::ostream* os) {
    *os << "range " << r.range;
}

class RangeTest : public BulletPassTest, public ::testing::WithParamInterface<Range> {};

TEST_P(RangeTest, TwentyFramesEndABulletBeforeAnyTest) {
    field(1, 1);
    untilPassesRun();
    // The bullet lies at the barrel's centre, so from 20 on both the range test and the barrel
    // test would take it. It is gone in every case; only the barrel and the boom slot show which
    // test came first.
    auto b = shot(3035, 550, "comBullet", GetParam().range);
    ticks(1);
    auto* barrel = level->myBackground->getChildByName("barrel_1");
    EXPECT_FALSE(inFlight(b));
    EXPECT_EQ(barrel->visible(), !GetParam().barrelBlows);
    EXPECT_EQ(level->slots.boom != nullptr, GetParam().barrelBlows);
}

// 19 is the last range that still hits and 20 the first that does not; 25 shows that the limit
// also holds beyond the exact value.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest,
                         ::testing::Values(Range{19, true}, Range{20, false}, Range{25, false}));

TEST_F(BulletPassTest, ABarrelBlowsAtItsCentreAndItsBlastRunsThroughTwoEnemies) {
    field(1, 1);
    // The first enemy stands in the barrel, the second within reach of the first one's blast.
    auto near = spawn("terror", 3050, 540);
    auto next = spawn("kelAdam", 3110, 540);
    untilPassesRun();
    // The barrel covers x 3000 to 3070 and y 500 to 600, so its centre is (3035, 550). The bullet
    // is put 30 higher, which tells a blast at the centre from one at the bullet.
    auto b = shot(3035, 520);
    ticks(1);
    auto* barrel = level->myBackground->getChildByName("barrel_1");
    EXPECT_FALSE(inFlight(b));
    EXPECT_FALSE(barrel->visible());
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(level->slots.boom->x(), 3035);
    EXPECT_EQ(level->slots.boom->y(), 550);
    // The barrel took the bullet: the enemy in it was not shot, and no other effect was made.
    EXPECT_FALSE(near->isDead);
    EXPECT_EQ(level->slots.kemikEffect, nullptr);
    EXPECT_EQ(level->slots.kan, nullptr);
    EXPECT_EQ(cries(), 0);
    // The blasts kill through the world step in later frames, one victim's blast reaching the
    // next.
    ticks(3);
    EXPECT_TRUE(near->isDead);
    EXPECT_TRUE(next->isDead);
    // Only the commando is left, as the dead enemies have been removed. The boom slot holds the
    // latest blast, at the second enemy's x of 3110.
    EXPECT_EQ(level->insContainer->numChildren(), 1);
    EXPECT_EQ(level->slots.boom->x(), 3110);
    EXPECT_EQ(blasts(), 3);  // the barrel's, then one per victim
    EXPECT_FALSE(level->commando->isDead);
}

TEST_F(BulletPassTest, AnExplodedBarrelLetsBulletsThroughToTheFigureBehind) {
    field(1, 1);
    auto enemy = spawn("kelAdam", 3050, 540);
    // A hidden barrel counts as exploded and takes no bullet, unlike a block, which stops bullets
    // even when hidden.
    level->myBackground->getChildByName("barrel_1")->setVisible(false);
    untilPassesRun();
    auto b = shot(3035, 520);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_TRUE(enemy->isDead);
    EXPECT_NE(level->slots.kanEffect, nullptr);
}

TEST_F(BulletPassTest, ABlockStopsABulletShownOrNotBeforeTheFigureBehindIt) {
    // The block count of 2 takes in the floor, block_1, and this wall. The wall spans x 1990 to
    // 2030 and y 300 to 500, so the bullet at (2000, 480) is inside it.
    field(1, 0, 2, [](CombatLevel& l) {
        auto wall = obstacle("block_2", 1990, 300, 40, 200);
        wall->setVisible(false);
        l.add(wall);
    });
    auto enemy = spawn("terror", 2000, 540);
    untilPassesRun();
    auto b = shot(2000, 480);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_FALSE(enemy->isDead);
    EXPECT_TRUE(enemy->visible());
}

TEST_F(BulletPassTest, ABulletMeetingATargetInTheFrameAfterAConsumptionIsTakenOneFrameLater) {
    field(1);
    auto enemy = spawn("terror", 2000, 540);
    untilPassesRun();
    // At range 20 the bullet is taken with nothing near it: a consumption that leaves no blast and
    // no victim, used to bring on the frame without a pass.
    auto spent = shot(1000, 500, "comBullet", 20);
    ticks(1);
    ASSERT_FALSE(inFlight(spent));
    // Reaches the enemy now, but this frame has no pass.
    auto b = shot(2000, 500);
    ticks(1);
    EXPECT_TRUE(inFlight(b));
    EXPECT_FALSE(enemy->isDead);
    // The pass is back: spent goes in the first tick, nothing in the second, this bullet in the
    // third.
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_TRUE(enemy->isDead);
    // And this consumption skips the following frame again.
    auto later = shot(1000, 500, "comBullet", 20);
    ticks(1);
    EXPECT_TRUE(inFlight(later));
    ticks(1);
    EXPECT_FALSE(inFlight(later));
}

TEST_F(BulletPassTest, WithoutAConsumptionBeforeItTheBulletIsTakenInItsFirstFrame) {
    field(1);
    auto enemy = spawn("terror", 2000, 540);
    // Several frames whose passes take nothing, so no skipped frame is pending when the shot is
    // placed.
    ticks(3);
    auto b = shot(2000, 500);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_TRUE(enemy->isDead);
}

TEST_F(BulletPassTest, TheBulletBehindATakenOneWaitsTwoFrames) {
    field(1);
    auto first = spawn("terror", 2000, 540);
    auto second = spawn("terror", 2400, 540);
    untilPassesRun();
    auto a = shot(1000, 500, "comBullet", 20);
    auto b = shot(2000, 500);
    auto c = shot(2400, 500);
    // The pass goes through the container by index while it removes. Taking a at 0 moves b to 0
    // and c to 1, so the next look, at 1, finds c and misses b.
    ticks(1);
    EXPECT_FALSE(inFlight(a));
    EXPECT_TRUE(inFlight(b));  // moved into a's place after the pass had looked there
    EXPECT_FALSE(inFlight(c));
    EXPECT_TRUE(second->isDead);
    EXPECT_FALSE(first->isDead);
    // This frame has no pass, so b, though it lies on the first enemy, waits for the third tick.
    ticks(1);
    EXPECT_FALSE(first->isDead);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_TRUE(first->isDead);
}

// The commando's shots pass through him, everyone else's through every enemy.
struct Side {
    // An empty name leaves the bullet its default one, which marks it as an enemy's.
    const char* bullet;
    const char* target;
    bool hits;
};

void PrintTo(const Side& s, std::ostream* os) {
    *os << (*s.bullet ? s.bullet : "unnamed") << " on " << s.target;
}

class FriendFoeTest : public BulletPassTest, public ::testing::WithParamInterface<Side> {};

TEST_P(FriendFoeTest, ByTheNamesOfTheBulletAndTheFigure) {
    field(1);
    const std::string target = GetParam().target;
    // field() has already placed the commando, so only the other figures are spawned. The bullet
    // then goes to the figure's own x, 200 or 2000.
    FigurePtr f = target == "commando" ? level->commando : spawn(target, 2000, 540);
    untilPassesRun();
    auto b = shot(f->x(), 500, GetParam().bullet);
    ticks(1);
    EXPECT_EQ(f->isDead, GetParam().hits);
    EXPECT_EQ(f->visible(), !GetParam().hits);
    // A bullet that may not hit the figure is not used up by it and stays in flight.
    EXPECT_EQ(inFlight(b), !GetParam().hits);
}

// Only "comBullet" counts as the commando's. The unnamed and "heliBullet" shots behave alike: they
// spare enemies and kill him.
INSTANTIATE_TEST_SUITE_P(Sides, FriendFoeTest,
                         ::testing::Values(Side{"comBullet", "terror", true},
                                           Side{"comBullet", "commando", false},
                                           Side{"", "terror", false}, Side{"", "kilicli", false},
                                           Side{"heliBullet", "kelAdam", false},
                                           Side{"", "commando", true},
                                           Side{"heliBullet", "commando", true}));

TEST_F(BulletPassTest, AnEnemyBulletOverAnotherEnemyFliesOnAndBlowsABarrel) {
    field(1, 1);
    auto enemy = spawn("terror", 3050, 540);
    untilPassesRun();
    auto b = shot(3035, 520, "");
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_FALSE(level->myBackground->getChildByName("barrel_1")->visible());
    EXPECT_FALSE(enemy->isDead);
}

TEST_F(BulletPassTest, AnEnemyBulletKillsTheCommandoAndTheLevelIsLostNextFrame) {
    field(1);
    untilPassesRun();
    shot(200, 500, "");
    ticks(1);
    EXPECT_TRUE(level->commando->isDead);
    EXPECT_FALSE(level->commando->visible());
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(level->slots.boom->x(), 200);
    // The death and the loss are a frame apart: the bullet pass marks him dead, and the level is
    // found lost in the next tick.
    EXPECT_FALSE(level->youLost);
    ticks(1);
    EXPECT_TRUE(level->youLost);
}

TEST_F(BulletPassTest, AHiddenFigureTakesNoBulletButAScriptKilledVisibleOneDoes) {
    field(1);
    auto hidden = spawn("terror", 2000, 540);
    hidden->setVisible(false);
    untilPassesRun();
    auto b = shot(2000, 500);
    ticks(1);
    EXPECT_TRUE(inFlight(b));
    EXPECT_EQ(level->slots.kemikEffect, nullptr);

    level->youWon = true;  // keeps the dead in insContainer, as after an outcome
    auto marked = spawn("kelAdam", 2400, 540);
    marked->isDead = true;
    // The first bullet is still in flight, so nothing was taken and the pass also runs in the
    // frame after this one.
    ticks(1);
    auto c = shot(2400, 500);
    ticks(1);
    EXPECT_FALSE(inFlight(c));
    EXPECT_NE(level->slots.kanEffect, nullptr);
    // Being visible is what makes a figure a target, not isDead: the marked one still takes the
    // bullet, gets its effect and is hidden.
    EXPECT_FALSE(marked->visible());
}

TEST_F(BulletPassTest, OneBulletTakesOnlyTheFirstOfTwoFiguresInChildOrder) {
    field(1);
    auto first = spawn("terror", 2000, 540);
    auto second = spawn("kelAdam", 2010, 540);
    untilPassesRun();
    // Halfway between the two, within reach of both. The one added first is tested first, and the
    // bullet is gone before the second's turn.
    shot(2005, 500);
    ticks(1);
    EXPECT_TRUE(first->isDead);
    EXPECT_FALSE(second->isDead);
    EXPECT_TRUE(second->visible());
}

TEST_F(BulletPassTest, TheSameFramesAfterAnOutcomeStillSettleBullets) {
    field(1);
    auto enemy = spawn("terror", 2000, 540);
    untilPassesRun();
    // The outcome comes before the shot, so the pass that takes the bullet runs in a level already
    // won.
    level->youWinScreen();
    auto b = shot(2000, 500);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(enemy->parent(), level->insContainer.get());  // a won level removes no one
}

}  // namespace
}  // namespace combat_testing
