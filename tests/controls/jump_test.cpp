// The jump: two in the air, given back only when he stands after a jump, with sound and dust.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/controls/controls_fixture.h"

namespace controls_testing {
namespace {

TEST_F(LevelOneTest, TwoTapsBetweenTheSameTwoFramesRiseOnceAndSpendBothJumps) {
    const double x = hero().x();
    const double y = hero().y();
    const int before = level->myBackground->numChildren();
    player->tap(*level->placed.jumpBut);
    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 2);
    EXPECT_FALSE(hero().jumpIzin);
    EXPECT_EQ(playing(*sound, kJumpSound), 2);
    // One dust, at his feet as he took off, on top of the world.
    EXPECT_EQ(level->myBackground->numChildren(), before + 1);
    ASSERT_NE(level->slots.qvJump, nullptr);
    EXPECT_EQ(level->myBackground->getChildAt(before), level->slots.qvJump.get());
    EXPECT_EQ(level->slots.qvJump->x(), x);
    EXPECT_EQ(level->slots.qvJump->y(), y + 100);

    double top = hero().y();
    for (int i = 0; i < 20; ++i) {
        ticks(1);
        top = std::min(top, hero().y());
    }
    EXPECT_DOUBLE_EQ(top, y - 200);
}

// The world step goes on during the rise: he comes down from the top with the fall speed it
// built up while he was clear of the ground.
TEST_F(LevelOneTest, TheRiseEndsTwoHundredUpAndTheFallStartsAtTheSpeedBuiltMeanwhile) {
    const double y = hero().y();
    player->tap(*level->placed.jumpBut);
    int frames = 0;
    while (hero().y() != y - 200) {
        ticks(1);
        ASSERT_LT(++frames, 30);
    }
    const int speed = hero().gravity;
    EXPECT_GT(speed, 5);
    EXPECT_LE(speed, frames);
    ticks(1);
    EXPECT_EQ(hero().y(), y - 200 + speed);  // only the world step moves him now
    EXPECT_EQ(hero().gravity, speed + 1);
}

TEST_F(LevelOneTest, AThirdJumpInTheAirDoesNothingAndTheJumpsComeBackOnLanding) {
    const double ground = hero().y();
    player->tap(*level->placed.jumpBut);
    ticks(4);
    player->space();  // during the first rise: the second jump
    ticks(4);
    EXPECT_EQ(level->controls.jumpSay, 2);
    const int sounds = sound->started;
    const int children = level->myBackground->numChildren();
    player->tap(*level->placed.jumpBut);
    player->space();
    ticks(1);
    EXPECT_EQ(sound->started, sounds);
    EXPECT_EQ(level->controls.jumpSay, 2);
    EXPECT_EQ(level->myBackground->numChildren(), children);

    // Two rises of 200 from where each began, the second from higher up.
    double top = hero().y();
    int frames = 0;
    while (!hero().jumpIzin) {
        ticks(1);
        ASSERT_LT(++frames, 300);
        top = std::min(top, hero().y());
    }
    EXPECT_LT(top, ground - 200);
    EXPECT_GE(top, ground - 400);
    // Given back in the frame he lands, not before.
    EXPECT_EQ(hero().gravity, 0);
    EXPECT_EQ(hero().y(), ground);
    EXPECT_EQ(level->controls.jumpSay, 0);
}

TEST_F(LevelOneTest, OneJumpKeepsItsCountUntilHeStandsAgain) {
    player->tap(*level->placed.jumpBut);
    ticks(16);  // the rise is over, he falls
    EXPECT_GT(hero().gravity, 0);
    EXPECT_EQ(level->controls.jumpSay, 1);
    EXPECT_TRUE(hero().jumpIzin);
    settle();
    EXPECT_EQ(level->controls.jumpSay, 0);
}

TEST_F(LevelOneTest, WalkingOffALedgeLeavesBothJumpsForTheAir) {
    const auto* crate = level->myBackground->getChildByName("block_12");
    ASSERT_NE(crate, nullptr);
    hero().setPosition(crate->x() + crate->width() / 2, crate->y() - 100);
    settle();
    ASSERT_EQ(hero().y(), crate->y() - 100);

    player->hold(*level, 200, 0);
    int frames = 0;
    while (hero().gravity < 3) {
        ticks(1);
        ASSERT_LT(++frames, 60);
    }
    EXPECT_FALSE(hero().isWalking);  // in the air the legs rest, yet he moves on
    const double x = hero().x();
    ticks(1);
    EXPECT_GT(hero().x(), x);

    EXPECT_TRUE(hero().jumpIzin);
    EXPECT_EQ(level->controls.jumpSay, 0);
    const double y = hero().y();
    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 1);
    ASSERT_NE(level->slots.qvJump, nullptr);
    EXPECT_EQ(level->slots.qvJump->y(), y + 100);  // in mid-air
    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 2);
    EXPECT_FALSE(hero().jumpIzin);
}

struct Key {
    int code;
    bool jumps;
};

class SpaceKeyTest : public LevelOneTest, public ::testing::WithParamInterface<Key> {};

TEST_P(SpaceKeyTest, OnlyTheSpaceKeyJumps) {
    app->keyDown(GetParam().code);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, GetParam().jumps ? 1 : 0);
    EXPECT_EQ(playing(*sound, kJumpSound), GetParam().jumps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SpaceKeyTest,
                         ::testing::Values(Key{32, true}, Key{13, false}, Key{33, false},
                                           Key{pf::key::back, false}));

// Each key press is a jump, so a held key's repeats jump again and again after each re-arm.
TEST_F(LevelOneTest, RepeatsOfAHeldSpaceKeyJumpAnewAfterTheReArm) {
    int jumps = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const int said = level->controls.jumpSay;
        player->space();
        ticks(1);
        jumps += level->controls.jumpSay > said;
    }
    EXPECT_GE(jumps, 6);  // two in each of several flights
}

// The panels hide the buttons; nothing but jumpIzin and jumpSay decides a jump.
TEST_F(LevelOneTest, AHiddenJumpButtonTakesNoTapsWhileTheSpaceKeyStillJumps) {
    level->placed.jumpBut->setVisible(false);
    level->youWon = true;
    hero().isDead = true;
    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 0);
    player->space();
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 1);
}

// How each level jumps: two taps in one frame, then the space key once he stands again.
struct JumpRow {
    int level;
    bool spaceJumps;
    // After the two taps: the counter, the dust clips at his feet, the jump sounds.
    int jumpSay;
    int dust;
    int sounds;
};

void PrintTo(const JumpRow& r, std::ostream* os) {
    *os << "level " << r.level;
}

class JumpKindTest : public ControlsFixtureTest, public ::testing::WithParamInterface<JumpRow> {};

TEST_P(JumpKindTest, TapsSpaceAndDustAsTheLevelJumps) {
    const JumpRow r = GetParam();
    build(r.level);
    const double ground = hero().y();
    const int before = level->myBackground->numChildren();
    const int soundsBefore = sound->started;
    player->tap(*level->placed.jumpBut);
    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, r.jumpSay);
    EXPECT_FALSE(hero().jumpIzin);
    EXPECT_EQ(sound->started - soundsBefore, r.sounds);
    ASSERT_EQ(level->myBackground->numChildren(), before + r.dust);
    for (int i = before; i < before + r.dust; ++i) {
        EXPECT_EQ(level->myBackground->getChildAt(i)->y(), ground + 100) << i;
    }
    if (r.dust > 0) {
        EXPECT_EQ(level->slots.qvJump.get(), level->myBackground->getChildAt(before + r.dust - 1));
    }

    // Standing again, he may jump again with a fresh count, from the space key too where it
    // jumps.
    for (int i = 0; i < 200 && !(hero().jumpIzin && hero().y() == ground); ++i) ticks(1);
    EXPECT_TRUE(hero().jumpIzin);
    EXPECT_EQ(hero().y(), ground);
    EXPECT_EQ(level->controls.jumpSay, 0);
    player->space();
    ticks(3);
    EXPECT_EQ(hero().y() < ground, r.spaceJumps);
}

// Level 4 dusts every jump and the first twice; level 5 jumps once, from the button only,
// without dust or counter.
INSTANTIATE_TEST_SUITE_P(Levels, JumpKindTest,
                         ::testing::Values(JumpRow{1, true, 2, 1, 2}, JumpRow{4, true, 2, 3, 2},
                                           JumpRow{5, false, 0, 0, 1}));

}  // namespace
}  // namespace controls_testing
