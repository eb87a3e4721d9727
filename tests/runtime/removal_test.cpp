// Taking the dead out of insContainer, and the lost outcome that follows the commando's death.
#include <gtest/gtest.h>

#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

// The fixture puts the commando into insContainer before any test spawns an enemy, so he holds
// index 0 and the first enemy index 1.
class RemovalTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        make(counts(1, 0, 1), [](FixtureLevel& l) {
            l.add(figure("commando", 200, 540));
            l.add(obstacle("block_1", 0, 600, 6000, 100));
        });
    }
    // What the bullet pass does to a figure it kills, after the world step.
    static void shoot(Figure& f) {
        // Only the two flags change here; the figure stays in its container until a later tick
        // takes it out.
        f.setVisible(false);
        f.isDead = true;
    }
};

TEST_F(RemovalTest, TheFigureBehindARemovedOneWaitsForTheNextFrame) {
    auto dead = spawn("terror", 1000, 540);
    auto falling = spawn("kelAdam", 2000, 100);
    falling->gravity = 5;
    dead->isDead = true;
    ticks(1);
    EXPECT_EQ(dead->parent(), nullptr);
    EXPECT_TRUE(dead->visible());  // a death that hid nothing leaves it shown
    // Indices were commando 0, dead 1, falling 2; the removal moves falling down to 1, the place
    // just handled, so this frame passes it over.
    EXPECT_EQ(level->insContainer->getChildIndex(falling.get()), 1);
    EXPECT_EQ(falling->y(), 100);  // no pass this frame
    EXPECT_EQ(falling->gravity, 5);
    ticks(1);
    // The fall speed is applied before it grows: 100 + 5 = 105, then 5 becomes 6.
    EXPECT_EQ(falling->y(), 105);
    EXPECT_EQ(falling->gravity, 6);
}

TEST_F(RemovalTest, TwoShotInOneFrameLeaveInTwoFrames) {
    auto first = spawn("terror", 1000, 540);
    auto second = spawn("kelAdam", 2000, 540);
    ticks(1);
    shoot(*first);
    shoot(*second);
    ticks(1);
    EXPECT_EQ(first->parent(), nullptr);
    // Second slid into first's index when first left, so its own removal comes one tick later.
    ASSERT_EQ(second->parent(), level->insContainer.get());
    EXPECT_EQ(level->insContainer->getChildIndex(second.get()), 1);
    ticks(1);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(level->insContainer->numChildren(), 1);
}

TEST_F(RemovalTest, AShotCommandoLosesInTheNextFrameOnlyOnce) {
    ticks(1);
    shoot(*level->commando);
    EXPECT_FALSE(level->youLost);
    ticks(1);
    EXPECT_EQ(level->commando->parent(), nullptr);
    EXPECT_FALSE(level->controls.allowWalking);
    EXPECT_TRUE(level->youLost);
    // Further frames would push lostCalls past 1 if the loss were raised again.
    ticks(3);
    EXPECT_EQ(level->lostCalls, 1);
}

TEST_F(RemovalTest, TheFirstOutcomeStands) {
    level->youWon = true;
    shoot(*level->commando);
    ticks(2);
    // With youWon already set, the dead commando is neither removed nor stopped from walking.
    EXPECT_EQ(level->commando->parent(), level->insContainer.get());
    EXPECT_TRUE(level->youWon);
    EXPECT_FALSE(level->youLost);
    EXPECT_TRUE(level->controls.allowWalking);
    EXPECT_EQ(level->lostCalls, 0);
}

// An enemy of a kind that clears the commando's death on being added.
class Reviver : public Figure {
  public:
    // The listener holds hero by reference, so the hero must outlive this figure.
    explicit Reviver(Figure& hero) {
        addEventListener(pf::ev::added, "revive", [&hero](pf::Event&) { hero.isDead = false; });
    }
};

TEST_F(RemovalTest, AnEnemyAddedBeforeTheNextWorldStepUndoesTheDeath) {
    ticks(1);
    shoot(*level->commando);
    auto reviver = std::make_shared<Reviver>(*level->commando);
    // Adding fires the listener at once, clearing isDead before the next tick can act on it.
    level->insContainer->addChild(reviver);
    reviver->setPosition(3000, 0);
    ticks(3);
    const Figure& hero = *level->commando;
    EXPECT_FALSE(hero.isDead);
    // Reviving resets isDead alone, so he plays on while still hidden by shoot.
    EXPECT_FALSE(hero.visible());
    EXPECT_EQ(hero.parent(), level->insContainer.get());
    EXPECT_FALSE(level->youLost);
    EXPECT_TRUE(level->controls.allowWalking);
    EXPECT_EQ(level->lostCalls, 0);
}

}  // namespace
}  // namespace runtime_testing
