// Level 4's script on its real module: the wall in front, the key card where the last
// rifleman fell, the door it opens and the chainsaw man behind it, whose death alone wins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    pf::Clip* card() const { return level->myBackground->childAs<pf::Clip>("card"); }
    pf::DisplayObject* wall() const { return level->myBackground->getChildByName("duvar"); }
    // The module's own flag, as it traces it.
    bool cardTaken() const {
        nlohmann::json script;
        level->traceScript(script);
        return script.at("cardTaken").get<bool>();
    }
    // The four that story_1 waits for, as the player would leave them.
    void clearTheGuard() {
        for (const auto& f :
             {level->roster[commando::Kind::terror], level->roster[commando::Kind::kelAdam],
              level->roster[commando::Kind::flameBuba], level->roster[commando::Kind::sniperci]}) {
            f->isDead = true;
        }
    }
    // Past 5000 with the guard dead: the last rifleman comes at (6150, -200).
    void callTheLastRifleman() {
        clearTheGuard();
        putCommando(5100, kFloorY);
        ASSERT_NE(untilFired("story_1"), 0u);
        ASSERT_EQ(level->roster[commando::Kind::terror]->x(), 6150);
        ASSERT_EQ(level->roster[commando::Kind::terror]->y(), -200);
    }
    void takeTheCard() {
        putCommando(card()->x(), card()->y() + 100);
        ASSERT_NE(untilFired("cardTest"), 0u);
    }
};

TEST_F(LevelFourScript, TheWallIsDrawnOverEverythingAddedLater) {
    ASSERT_NE(wall(), nullptr);
    EXPECT_EQ(wall()->x(), 6496.5);
    EXPECT_EQ(wall()->y(), 355.5);
    const auto& world = *level->myBackground;
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), wall());
    putCommando(1000, kFloorY);
    pf::Event tap(pf::ev::tap);
    level->shoot_rifle(tap);  // a muzzle flash and a bullet come after the wall
    ticks(1);
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), wall());
    EXPECT_EQ(enemies().size(), 7u);
    EXPECT_EQ(level->roster[commando::Kind::sniperci]->scaleX(), -1);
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
    while (level->roster[commando::Kind::terror]->y() < 100) ticks(1);
    level->roster[commando::Kind::terror]->isDead = true;
    ASSERT_NE(untilFired("story_2"), 0u);
    ASSERT_NE(card(), nullptr);
    const pf::DisplayPtr dropped = card()->self();
    // Where he was when the step found him dead, well above the ground.
    const double fellX = level->roster[commando::Kind::terror]->x();
    const double fellY = level->roster[commando::Kind::terror]->y();
    EXPECT_EQ(card()->x(), fellX);
    EXPECT_EQ(card()->y(), fellY);
    EXPECT_LT(fellY, 300);
    ASSERT_NE(card()->getChildByName("cardInto"), nullptr);

    putCommando(fellX, kFloorY);
    ticks(20);
    EXPECT_TRUE(live("cardTest"));
    EXPECT_EQ(card()->parent(), level->myBackground.get());
    EXPECT_EQ(card()->y(), fellY);  // it has no fall of its own
    EXPECT_FALSE(cardTaken());

    putCommando(fellX, fellY + 100);
    const int bonus = playsDuring("sesler/madde/01.mp3", 2);
    EXPECT_TRUE(cardTaken());
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(dropped->parent(), nullptr);
    EXPECT_EQ(bonus, 1);
    EXPECT_TRUE(level->sounds.commandoSoundChannel->playing());
}

TEST_F(LevelFourScript, TheCardOpensTheDoorOnTheChainsawManWhoseDeathAloneWins) {
    const commando::FigurePtr firstChainsaw = level->roster[commando::Kind::chainSaw];
    callTheLastRifleman();
    for (int i = 0; i < 40; ++i) ticks(1);
    level->roster[commando::Kind::terror]->isDead = true;
    ASSERT_NE(untilFired("story_2"), 0u);
    takeTheCard();

    putCommando(6100, kFloorY);
    ASSERT_NE(untilFired("story_3"), 0u);
    EXPECT_TRUE(door()->isPlaying());
    EXPECT_EQ(level->roster[commando::Kind::chainSaw], firstChainsaw);
    ASSERT_NE(untilFired("story_4", 40), 0u);
    EXPECT_GE(door()->currentFrame(), 20);
    EXPECT_NE(level->roster[commando::Kind::chainSaw], firstChainsaw);
    EXPECT_EQ(level->roster[commando::Kind::chainSaw]->x(), 6630);
    EXPECT_EQ(level->roster[commando::Kind::chainSaw]->y(), 300);

    // The door no longer holds anyone back.
    putCommando(door()->x() - 100, kFloorY);
    ticks(1);
    EXPECT_EQ(level->commando->x(), door()->x() - 100);

    // The first chainsaw man and the first two riflemen may still stand: no matter.
    ticks(1);
    EXPECT_FALSE(level->youWon);
    level->roster[commando::Kind::chainSaw]->isDead = true;
    ticks(1);
    EXPECT_TRUE(level->youWon);
    EXPECT_TRUE(level->scenario.liveSteps().empty());
}

}  // namespace
}  // namespace scenario_testing
