// Level 4's script on its real module: the wall in front, the key card where the last
// rifleman fell, the door it opens and the chainsaw man behind it, whose death alone wins.
#include <gtest/gtest.h>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

constexpr double kFloorY = 700;

class LevelFourScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_04");
    }
    pf::Clip* door() const { return level->myBackground->childAs<pf::Clip>("kapi"); }
    // The four that story_1 waits for, as the player would leave them.
    void clearTheGuard() {
        for (const auto& f : {level->terror, level->kelAdam, level->flameBuba, level->sniperci}) {
            f->isDead = true;
        }
    }
    // Past 5000 with the guard dead: the last rifleman comes at (6150, -200).
    void callTheLastRifleman() {
        clearTheGuard();
        putCommando(5100, kFloorY);
        ASSERT_NE(untilFired("story_1"), 0u);
        ASSERT_EQ(level->terror->x(), 6150);
        ASSERT_EQ(level->terror->y(), -200);
    }
    void takeTheCard() {
        putCommando(level->card->x(), level->card->y() + 100);
        ASSERT_NE(untilFired("cardTest"), 0u);
    }
};

TEST_F(LevelFourScript, TheWallIsDrawnOverEverythingAddedLater) {
    ASSERT_NE(level->duvar, nullptr);
    EXPECT_EQ(level->duvar->x(), 6496.5);
    EXPECT_EQ(level->duvar->y(), 355.5);
    const auto& world = *level->myBackground;
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), level->duvar.get());
    putCommando(1000, kFloorY);
    pf::Event tap(pf::ev::tap);
    level->shoot_rifle(tap);  // a muzzle flash and a bullet come after the wall
    ticks(1);
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), level->duvar.get());
    EXPECT_EQ(enemies().size(), 7u);
    EXPECT_EQ(level->sniperci->scaleX(), -1);
}

// The door holds every figure 100 off its face, shut or playing, until it has rolled away.
TEST_F(LevelFourScript, TheShutDoorHoldsTheCommandoShortOfIt) {
    putCommando(6280, kFloorY);
    for (int i = 0; i < 5; ++i) {
        level->commando->setX(level->commando->x() + 15);
        ticks(1);
        EXPECT_LE(level->commando->x(), door()->x() - 40 - 100 + 15);
    }
    EXPECT_EQ(level->commando->x(), door()->x() - 140);
}

// Killed in the air, the rifleman leaves the card in the air; standing under it takes
// nothing, touching it takes it.
TEST_F(LevelFourScript, ACardDroppedInTheAirIsTakenOnlyByTouchingItThere) {
    callTheLastRifleman();
    while (level->terror->y() < 100) ticks(1);
    level->terror->isDead = true;
    ASSERT_NE(untilFired("story_2"), 0u);
    ASSERT_NE(level->card, nullptr);
    // Where he was when the step found him dead, well above the ground.
    const double fellX = level->terror->x();
    const double fellY = level->terror->y();
    EXPECT_EQ(level->card->x(), fellX);
    EXPECT_EQ(level->card->y(), fellY);
    EXPECT_LT(fellY, 300);
    ASSERT_NE(level->card->getChildByName("cardInto"), nullptr);

    putCommando(fellX, kFloorY);
    ticks(20);
    EXPECT_TRUE(live("cardTest"));
    EXPECT_EQ(level->card->parent(), level->myBackground.get());
    EXPECT_EQ(level->card->y(), fellY);  // it has no fall of its own
    EXPECT_FALSE(level->cardTaken);

    putCommando(fellX, fellY + 100);
    const int bonus = playsDuring("sesler/madde/01.mp3", 2);
    EXPECT_TRUE(level->cardTaken);
    EXPECT_EQ(level->card->parent(), nullptr);
    EXPECT_EQ(bonus, 1);
    EXPECT_TRUE(level->commandoSoundChannel->playing());
}

TEST_F(LevelFourScript, TheCardOpensTheDoorOnTheChainsawManWhoseDeathAloneWins) {
    const commando::FigurePtr firstChainsaw = level->chainSaw;
    callTheLastRifleman();
    for (int i = 0; i < 40; ++i) ticks(1);
    level->terror->isDead = true;
    ASSERT_NE(untilFired("story_2"), 0u);
    takeTheCard();

    putCommando(6100, kFloorY);
    ASSERT_NE(untilFired("story_3"), 0u);
    EXPECT_TRUE(door()->isPlaying());
    EXPECT_EQ(level->chainSaw, firstChainsaw);
    ASSERT_NE(untilFired("story_4", 40), 0u);
    EXPECT_GE(door()->currentFrame(), 20);
    EXPECT_NE(level->chainSaw, firstChainsaw);
    EXPECT_EQ(level->chainSaw->x(), 6630);
    EXPECT_EQ(level->chainSaw->y(), 300);

    // The door no longer holds anyone back.
    putCommando(door()->x() - 100, kFloorY);
    ticks(1);
    EXPECT_EQ(level->commando->x(), door()->x() - 100);

    // The first chainsaw man and the first two riflemen may still stand: no matter.
    ticks(1);
    EXPECT_FALSE(level->youWon);
    level->chainSaw->isDead = true;
    ticks(1);
    EXPECT_TRUE(level->youWon);
    EXPECT_TRUE(level->scenario.liveSteps().empty());
}

}  // namespace
}  // namespace scenario_testing
