// The end of the run: the commando's death brings the score panel; from then on nothing is
// taken out, scored or flushed.
#include "tests/endless/endless_fixture.h"

namespace endless_testing {
namespace {

class RunEndTest : public EndlessTest {
  protected:
    pf::Clip* panel() const { return level->childAs<pf::Clip>("youWinMc"); }
    std::string panelNumber(const char* field) const {
        const auto* inside = panel()->childAs<pf::Clip>("youWinInside");
        const auto* text = inside ? inside->childAs<pf::TextField>(field) : nullptr;
        return text ? text->text : "(none)";
    }
};

TEST_F(RunEndTest, TheCommandosDeathEndsTheRunWithTheScorePanel) {
    shoot(*level->roster[commando::Kind::chainSaw]);
    ticks(1);
    ASSERT_EQ(score(), 10);
    const int flushed = flushes();

    shoot(*level->commando);
    ticks(1);
    // Taken out like any figure: nothing added, flushed all the same.
    EXPECT_EQ(level->commando->parent(), nullptr);
    EXPECT_EQ(score(), 10);
    EXPECT_EQ(flushes(), flushed + 1);
    EXPECT_TRUE(level->youWon);
    EXPECT_FALSE(level->youLost);
    EXPECT_FALSE(level->controls.allowWalking);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panelNumber("scoreText"), "10");
    EXPECT_EQ(panelNumber("bestText"), "10");
    // Its own look, with home in place of the next level.
    auto* inside = panel()->childAs<pf::Clip>("youWinInside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->currentFrame(), 2);
    EXPECT_EQ(inside->childAs<pf::Clip>("nextLevel")->currentFrame(), 2);
    EXPECT_FALSE(level->placed.joystick->visible());
    EXPECT_FALSE(level->placed.shootBut->visible());
    EXPECT_EQ(level->getChildByName("youLoseMc"), nullptr);

    // Ended: the dead stay where they fell and nothing more is scored or flushed.
    Figure* enemy = enemies().front();
    shoot(*enemy);
    ticks(5);
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
    EXPECT_EQ(score(), 10);
    EXPECT_EQ(flushes(), flushed + 1);
    EXPECT_EQ(shown("scoreText"), "10");
    EXPECT_EQ(level->numChildren(), level->getChildIndex(panel()) + 1);  // one panel only
}

// Enemies the pass removes after the commando's own removal still count; the run ends at
// the end test after the pass.
TEST_F(RunEndTest, EnemiesRemovedAfterTheCommandoInTheSamePassStillScore) {
    // The commando at 0; the one behind him moves into his place and is passed over, the
    // one two behind him is stepped and taken out.
    auto* twoBehind = dynamic_cast<Figure*>(level->insContainer->getChildAt(2));
    ASSERT_EQ(twoBehind, level->roster[commando::Kind::kelAdam].get());
    shoot(*level->commando);
    shoot(*twoBehind);
    ticks(1);
    EXPECT_EQ(twoBehind->parent(), nullptr);
    EXPECT_EQ(score(), 10);
    EXPECT_TRUE(level->youWon);
}

// Falling out of the world marks him dead at the end of his own step; the run ends in that
// frame, so he is never taken out and nothing is flushed.
TEST_F(RunEndTest, AFallOfTheCommandoEndsTheRunWithoutAFlush) {
    const int flushed = flushes();
    level->commando->setPosition(300, 1700);
    level->commando->gravity = 0;
    level->commando->grounded = false;
    ticks(1);
    EXPECT_TRUE(level->commando->isDead);
    EXPECT_TRUE(level->youWon);
    EXPECT_EQ(level->commando->parent(), level->insContainer.get());
    EXPECT_TRUE(level->commando->visible());
    EXPECT_EQ(flushes(), flushed);
    EXPECT_NE(panel(), nullptr);
}

class LowRunTest : public RunEndTest {
  protected:
    void before() override { save()->set("best", int64_t{500}); }
};

TEST_F(LowRunTest, ARunBelowTheBestLeavesTheBestAlone) {
    shoot(*level->roster[commando::Kind::chainSaw]);
    ticks(1);
    shoot(*level->commando);
    ticks(2);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panelNumber("scoreText"), "10");
    EXPECT_EQ(panelNumber("bestText"), "500");
    EXPECT_EQ(best(), 500);
}

}  // namespace
}  // namespace endless_testing
