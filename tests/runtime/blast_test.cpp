// The blast rule: only the latest explosion kills, in its frames 1 to 5, and every victim's
// own explosion takes its place, so blasts run on in chains.
#include <gtest/gtest.h>

#include "runtime/effects/explosion.h"
#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

class BlastTest : public LevelTest {
  protected:
    // The commando far to the left on a floor, and a floor under the enemies.
    FixtureLevel& world() {
        return make(counts(1, 0, 2), [](FixtureLevel& l) {
            l.add(figure("commando", 200, 540));
            l.add(obstacle("block_1", 0, 600, 400, 100));
            l.add(obstacle("block_2", 1000, 600, 6000, 100));
        });
    }
    // What the bullet pass does after the world step: a new blast on top of the world.
    void explodeAt(const pf::ClipPtr& clip) {
        level->myBackground->addChild(clip);
        level->slots.boom = clip;
    }
    // The extent of an explosion around its origin over frames first..last.
    static pf::Rect boomReach(int first, int last) {
        auto probe = commando::makeBoom();
        pf::Rect reach;
        for (int frame = first; frame <= last; ++frame) {
            probe->gotoAndStop(frame);
            reach.add(probe->getBounds(probe.get()));
        }
        return reach;
    }
};

struct Lethal {
    int frame;
    bool kills;
};

class BlastFrameTest : public BlastTest, public ::testing::WithParamInterface<Lethal> {};

TEST_P(BlastFrameTest, KillsInItsFirstFiveFramesOnly) {
    world();
    auto enemy = spawn("terror", 2000, 540);
    ticks(1);
    auto old = blast(1900, 300, 300, 400, GetParam().frame);
    explodeAt(old);
    ticks(1);
    EXPECT_EQ(enemy->isDead, GetParam().kills);
    EXPECT_EQ(enemy->visible(), !GetParam().kills);
    EXPECT_EQ(level->slots.boom != old, GetParam().kills);
}

INSTANTIATE_TEST_SUITE_P(Frames, BlastFrameTest,
                         ::testing::Values(Lethal{1, true}, Lethal{5, true}, Lethal{6, false}));

TEST_F(BlastTest, AVictimIsHiddenBlastedAtItsOriginAndTakenOut) {
    world();
    auto enemy = spawn("terror", 2000, 540);
    ticks(1);
    explodeAt(blast(1900, 300, 300, 400, 1));
    ticks(1);  // the blast shows frame 2 when the pass meets it
    ASSERT_TRUE(enemy->isDead);
    EXPECT_FALSE(enemy->visible());
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_EQ(level->slots.boom->x(), 2000);
    EXPECT_EQ(level->slots.boom->y(), 540);
    EXPECT_EQ(level->slots.boom->currentFrame(), 1);
    EXPECT_EQ(level->myBackground->getChildIndex(level->slots.boom.get()),
              level->myBackground->numChildren() - 1);
    EXPECT_FALSE(level->youLost);
}

TEST_F(BlastTest, AHiddenFigureIsNeitherKilledAgainNorASourceOfBlasts) {
    world();
    auto enemy = spawn("terror", 2000, 540);
    enemy->setVisible(false);
    ticks(1);
    auto barrelBlast = blast(1900, 300, 300, 400, 1);
    explodeAt(barrelBlast);
    ticks(1);
    EXPECT_FALSE(enemy->isDead);
    EXPECT_EQ(level->slots.boom, barrelBlast);
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
}

// A barrel blast touches two enemies that stand apart. The first in container order dies and
// leaves, so the second moves into its place and waits a frame; then the first one's blast,
// and only that, decides for it.
struct Chain {
    bool secondInReach;
};

class ChainTest : public BlastTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(ChainTest, ThroughTwoEnemies) {
    const pf::Rect lethal = boomReach(1, 5);
    ASSERT_FALSE(lethal.empty());
    world();
    const double ax = 2000;
    const double bx = GetParam().secondInReach ? ax + 60 : ax + lethal.right + 20 + 50;
    auto a = spawn("terror", ax, 540);
    auto b = spawn("kelAdam", bx, 540);
    ticks(1);
    explodeAt(blast(ax - 100, 300, bx - ax + 200, 400, 1));
    ticks(1);
    EXPECT_TRUE(a->isDead);
    EXPECT_FALSE(b->isDead);
    EXPECT_EQ(level->slots.boom->x(), ax);
    ticks(1);
    EXPECT_EQ(b->isDead, GetParam().secondInReach);
    ticks(6);  // the barrel's blast has lost its slot for good
    EXPECT_EQ(b->isDead, GetParam().secondInReach);
    EXPECT_EQ(level->slots.boom->x(), GetParam().secondInReach ? bx : ax);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainTest, ::testing::Values(Chain{false}, Chain{true}));

TEST_F(BlastTest, ANewBlastKillsFiguresSteppedAfterItsVictimInTheSamePass) {
    const pf::Rect fresh = boomReach(1, 1);
    ASSERT_GT(fresh.right, 60);
    world();
    auto a = spawn("terror", 2000, 540);
    auto skipped = spawn("kelAdam", 5000, 540);  // far off: moves into a's place
    auto c = spawn("chainSaw", 2060, 540);       // not reached by the barrel
    ticks(1);
    explodeAt(blast(1900, 300, 130, 400, 1));
    ticks(1);
    EXPECT_TRUE(a->isDead);
    EXPECT_TRUE(c->isDead);
    EXPECT_FALSE(skipped->isDead);
    EXPECT_EQ(level->slots.boom->x(), 2060);
}

TEST_F(BlastTest, TheCommandoKilledInHisOwnPassLosesOnceInThatFrame) {
    world();
    ticks(1);
    const double x = level->commando->x();
    const double y = level->commando->y();
    explodeAt(blast(100, 300, 200, 400, 1));
    ticks(1);
    const Figure& hero = *level->commando;
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(hero.visible());
    EXPECT_EQ(hero.parent(), nullptr);
    EXPECT_EQ(level->slots.boom->x(), x);
    EXPECT_EQ(level->slots.boom->y(), y);
    EXPECT_FALSE(level->controls.allowWalking);
    EXPECT_TRUE(level->youLost);
    EXPECT_EQ(level->lostCalls, 1);
    ticks(5);
    EXPECT_EQ(level->lostCalls, 1);
}

TEST_F(BlastTest, AfterTheOutcomeVictimsStayAndKeepFallingAndLanding) {
    world();
    auto enemy = spawn("terror", 2000, 300);
    level->youWon = true;
    ticks(1);
    explodeAt(blast(1900, 100, 300, 400, 1));
    ticks(1);
    ASSERT_TRUE(enemy->isDead);
    EXPECT_FALSE(enemy->visible());
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
    ticks(40);
    EXPECT_EQ(enemy->y(), 540);
    EXPECT_EQ(enemy->gravity, 0);
    EXPECT_EQ(level->lostCalls, 0);
}

TEST_F(BlastTest, LevelElevenStillTakesTheDeadOutAfterALoss) {
    make(counts(11, 0, 1), [](FixtureLevel& l) {
        l.add(figure("commando", 200, 540));
        l.add(obstacle("block_1", 0, 600, 6000, 100));
    });
    auto enemy = spawn("terror", 2000, 540);
    level->youLost = true;
    ticks(1);
    explodeAt(blast(1900, 300, 300, 400, 1));
    ticks(1);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(enemy->parent(), nullptr);
}

}  // namespace
}  // namespace runtime_testing
