// The joystick: the hold, facing, walking with the scroll, the aim with its limits, and the
// spring-back on release.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/controls/controls_fixture.h"

namespace controls_testing {
namespace {

// A pointer `distance` from the joystick's centre in the true direction that gives `angle`
// (whole rotation units, a little into the unit so that the truncation is safe; 188.3 is
// still short of half a turn).
pf::Point towards(int angle, double distance = 200) {
    const double radians = (angle + (angle < 0 ? -0.3 : 0.3)) / 60.0;
    return {std::cos(radians) * distance, std::sin(radians) * distance};
}

struct Press {
    const char* what;
    double dx, dy;
    bool holds;
};

class PressTest : public LevelOneTest, public ::testing::WithParamInterface<Press> {};

TEST_P(PressTest, APressOnTheJoystickOrItsKnobStartsAHold) {
    const Press& p = GetParam();
    app->touchDown(kStick, level->controls._startX + p.dx, level->controls._startY + p.dy);
    ticks(1);
    EXPECT_EQ(level->controls._isDragging, p.holds);
}

INSTANTIATE_TEST_SUITE_P(Places, PressTest,
                         ::testing::Values(Press{"knob", 0, 0, true}, Press{"base", -80, 40, true},
                                           Press{"beside", 400, -300, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LevelOneTest, AReleaseAnywhereOnTheLevelEndsTheHoldAndTheWalk) {
    player->hold(*level, 200, 0);
    ticks(3);
    EXPECT_TRUE(level->controls._isDragging);
    EXPECT_TRUE(hero().isWalking);
    player->letGo(900, 200);  // over the sky, far from the joystick
    ticks(1);
    EXPECT_FALSE(level->controls._isDragging);
    EXPECT_FALSE(hero().isWalking);
}

// Another finger's taps come as taps only; the stick's touch keeps the pointer.
TEST_F(LevelOneTest, TapsOnTheButtonsDuringAHoldEndNoHold) {
    player->hold(*level, 200, 0);
    ticks(3);
    player->tap(*level->placed.shootBut);
    ticks(1);
    EXPECT_TRUE(level->controls._isDragging);
    EXPECT_TRUE(hero().isWalking);
    EXPECT_EQ(level->weapon.rifleMaxBullet, 19);
    EXPECT_EQ(level->controls._angle, 0);

    player->tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_TRUE(level->controls._isDragging);
    EXPECT_EQ(level->controls.jumpSay, 1);
    EXPECT_EQ(level->controls._angle, 0);

    // The stick's own touch let go over a button ends the hold like any release.
    const pf::Point on = onStage(*level->placed.shootBut);
    player->letGo(on.x, on.y);
    ticks(1);
    EXPECT_FALSE(level->controls._isDragging);
    EXPECT_FALSE(hero().isWalking);
}

TEST_F(LevelOneTest, LetGoTheKnobAndTheAimHalveEachFrameAndTheArmDropsAtOnce) {
    const pf::Point p = towards(18);
    player->hold(*level, p.x, p.y);
    ticks(2);
    auto* knob = level->placed.joystick->getChildByName("knob");
    auto* kol = hero().getChildByName("kol");
    ASSERT_NE(kol, nullptr);
    EXPECT_EQ(knob->x(), 30);
    EXPECT_NEAR(level->weapon.rifle->rotation(), 8.8656, 1e-3);
    EXPECT_NEAR(kol->rotation(), 8.8656, 1e-3);
    EXPECT_EQ(level->placed.joystick->rotation(), 18);
    EXPECT_EQ(knob->rotation(), -18);

    player->letGo(900, 200);
    const double knobs[] = {15, 7.5, 3.75};
    double aim = level->weapon.rifle->rotation();
    for (double expected : knobs) {
        ticks(1);
        aim /= 2;
        EXPECT_EQ(knob->x(), expected);
        EXPECT_DOUBLE_EQ(level->controls._xSpeed, -expected);
        EXPECT_DOUBLE_EQ(level->weapon.rifle->rotation(), aim);
        EXPECT_EQ(kol->rotation(), 0);
        EXPECT_EQ(level->placed.joystick->rotation(), 18);
    }
}

struct Facing {
    int angle;
    double before;
    double after;
};

class FacingTest : public LevelOneTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(FacingTest, TheAngleTurnsHim) {
    const Facing& f = GetParam();
    hero().setScaleX(f.before);
    const pf::Point p = towards(f.angle);
    player->hold(*level, p.x, p.y);
    ticks(1);
    EXPECT_EQ(level->controls._angle, f.angle);
    EXPECT_EQ(hero().scaleX(), f.after);
}

INSTANTIATE_TEST_SUITE_P(Angles, FacingTest,
                         ::testing::Values(Facing{90, -1, 1}, Facing{91, 1, -1}, Facing{-91, 1, -1},
                                           Facing{-90, 1, 1}, Facing{-90, -1, -1},
                                           Facing{-89, -1, 1}, Facing{188, 1, -1},
                                           Facing{-188, 1, -1}, Facing{0, -1, 1}));

TEST_F(LevelOneTest, ThePointerOnTheCentreFacesRightAndMovesNobody) {
    hero().setScaleX(-1);
    const double x = hero().x();
    player->hold(*level, 0, 0);
    ticks(2);
    EXPECT_EQ(level->controls._angle, 0);
    EXPECT_EQ(level->placed.joystick->getChildByName("knob")->x(), 0);
    EXPECT_EQ(hero().scaleX(), 1);
    EXPECT_EQ(hero().x(), x);
    EXPECT_EQ(level->weapon.rifle->rotation(), 0);
    EXPECT_TRUE(hero().isWalking);  // standing with his jumps: the legs follow the hold
}

// Just past straight down he already faces left, yet the step still goes right.
TEST_F(LevelOneTest, FacingLeftJustPastStraightDownStillStepsRight) {
    const double x = hero().x();
    const pf::Point p = towards(91);
    player->hold(*level, p.x, p.y);
    ticks(1);
    EXPECT_EQ(hero().scaleX(), -1);
    EXPECT_NEAR(hero().x() - x, 0.81, 0.01);
}

// Level 1's first wall, block_13, on his left: walking into it he is held off it; then, still
// facing left, he steps away to the right (the stick just past straight down) and the wall
// lets him go instead of pushing him back every frame.
TEST_F(LevelOneTest, AWallOnHisLeftHoldsHimAndLetsHimGoFacingLeft) {
    const pf::DisplayObject* wall = level->myBackground->getChildByName("block_13");
    ASSERT_NE(wall, nullptr);
    const double face = wall->x() + wall->width();
    hero().setX(face + 100);
    settle();
    player->hold(*level, -300, 0);
    ticks(20);
    const double held = hero().x();
    EXPECT_GT(held, face);
    EXPECT_LT(held, face + 60);
    ticks(1);
    EXPECT_EQ(hero().x(), held) << "the wall holds him while he walks into it";

    const pf::Point p = towards(91);
    player->steer(*level, p.x, p.y);
    ticks(30);
    EXPECT_EQ(hero().scaleX(), -1);
    EXPECT_GT(hero().x() - held, 20) << "a step under one a frame, away from the wall";
}

// A run along the top of level 1 at full speed, one way or the other. Positions are from the
// playfield's left end, or from its right end where told.
struct Walk {
    const char* what;
    bool fromRightEnd;
    double from;
    double dx;  // pointer offset
    double endX;
    double drawnAt;  // his stage x at the end
};

class WalkTest : public LevelOneTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(WalkTest, FifteenAFrameWithTheWorldScrolledUnderHim) {
    const Walk& w = GetParam();
    const double right = level->controls.myBackgroundFirstWidth;
    auto at = [&](double v) { return w.fromRightEnd ? right + v : v; };
    hero().setX(at(w.from));
    // Whatever the script sets on him there is not what this run is about.
    const auto alone = [&] {
        for (const auto& child : std::vector(level->insContainer->children())) {
            if (child != level->commando) level->insContainer->removeChild(child.get());
        }
        level->bulletContainer->removeChildren();
    };
    settle();
    alone();
    player->hold(*level, w.dx, 0);
    for (int i = 0; i < 40; ++i) {
        const double x = hero().x();
        ticks(1);
        alone();
        EXPECT_LE(std::abs(hero().x() - x), 15);
        EXPECT_LE(level->myBackground->x(), 0);
        EXPECT_GE(level->myBackground->x(), 1600 - right);
    }
    // Straight left is angle 188, a hair short of a full step.
    EXPECT_NEAR(hero().x(), at(w.endX), 0.05);
    EXPECT_NEAR(onStage(hero()).x, w.drawnAt, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WalkTest,
    ::testing::Values(
        // 40 frames of 15; he is drawn a step ahead of the anchor.
        Walk{"right", false, 2600, 300, 3200, 815}, Walk{"left", false, 3200, -300, 2600, 785},
        // At the left end the world stays at 0 and he walks left of the anchor to x 0.
        Walk{"leftEnd", false, 250, -300, 0, 0},
        // At the right end the world stays at its end and he walks on up to the limit.
        Walk{"rightEnd", true, -300, 300, 0, 1600}),
    [](const auto& info) { return std::string(info.param.what); });

struct AimStep {
    int angle;
    double rifle;
    double kol;
    bool kolAllow;
};

// Steps of one hold at full deflection: past the lower limit the rifle is held at 20 and the
// arm keeps the value it took in the first frame past it, following again a frame after the
// aim is back. Aiming up never reaches the upper limit.
TEST_F(LevelOneTest, AimLimitsHoldTheRifleAndStopTheArm) {
    level->controls.allowWalking = false;  // aim only
    const AimStep steps[] = {
        {18, 8.8656, 8.8656, true},       {60, 20, 25.2441, false},
        {72, 20, 25.2441, false},         {18, 8.8656, 25.2441, true},
        {18, 8.8656, 8.8656, true},       {-94, -29.9997, -29.9997, true},
        {-140, -21.6926, -21.6926, true}, {144, 20, 20.2639, false},
    };
    const pf::Point first = towards(steps[0].angle);
    player->hold(*level, first.x, first.y);
    auto* kol = hero().getChildByName("kol");
    for (const AimStep& s : steps) {
        const pf::Point p = towards(s.angle);
        player->steer(*level, p.x, p.y);
        ticks(1);
        SCOPED_TRACE(s.angle);
        EXPECT_EQ(level->controls._angle, s.angle);
        EXPECT_NEAR(level->weapon.rifle->rotation(), s.rifle, 1e-3);
        EXPECT_NEAR(kol->rotation(), s.kol, 1e-3);
        EXPECT_EQ(level->controls.kolAllow_commando, s.kolAllow);
    }
}

TEST_F(LevelOneTest, WithoutWalkingAHoldTurnsAndAimsButMovesNobody) {
    level->controls.allowWalking = false;
    hero().isWalking = true;
    const double x = hero().x();
    const double world = level->myBackground->x();
    const pf::Point p = towards(150);
    player->hold(*level, p.x, p.y);
    ticks(3);
    EXPECT_EQ(hero().x(), x);
    EXPECT_EQ(level->myBackground->x(), world);
    EXPECT_TRUE(hero().isWalking);
    EXPECT_EQ(hero().scaleX(), -1);
    EXPECT_EQ(level->placed.joystick->getChildByName("knob")->x(), 30);
    EXPECT_NEAR(level->weapon.rifle->rotation(), std::sin(150 / 60.0) * 30, 1e-9);
}

TEST_F(ControlsFixtureTest, AReleaseOverNothingOfTheLevelKeepsTheHold) {
    build(1);
    player->hold(*level, 200, 0);
    ticks(2);
    player->letGo(800, 100);  // no clip of this level there
    ticks(1);
    EXPECT_TRUE(level->controls._isDragging);
    // A later press and release over the floor reaches the level.
    app->touchDown(kStick, 800, 800);
    app->touchUp(kStick, 800, 800);
    ticks(1);
    EXPECT_FALSE(level->controls._isDragging);
}

struct Anchor {
    int level;
    double anchor;
    bool storesPoint;
};

class AnchorTest : public ControlsFixtureTest, public ::testing::WithParamInterface<Anchor> {};

TEST_P(AnchorTest, TheScrollHoldsHimAtTheLevelsAnchor) {
    const Anchor& a = GetParam();
    build(a.level);
    hero().setX(2000);
    ticks(2);
    level->controls.commandoPoint = {-1, -1};
    player->hold(*level, 300, 0);
    ticks(5);
    EXPECT_EQ(onStage(hero()).x, a.anchor + 15);
    if (a.storesPoint) {
        EXPECT_EQ(level->controls.commandoPoint.x,
                  a.anchor + 15);  // as he stood before the last step
    } else {
        EXPECT_EQ(level->controls.commandoPoint.x, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AnchorTest,
                         ::testing::Values(Anchor{1, 800, true}, Anchor{4, 450, false},
                                           Anchor{6, 450, false}, Anchor{11, 550, true},
                                           Anchor{20, 800, true},
                                           // By the point the camera follow keeps.
                                           Anchor{9, 800, true}, Anchor{12, 550, true}));

struct WholeAim {
    double distance;  // of the pointer at angle 60, below full deflection
    double rifle;
    double kol;
};

class WholeAimTest : public ControlsFixtureTest, public ::testing::WithParamInterface<WholeAim> {};

// Level 11 shows whole degrees; the limit sees the rounded aim.
TEST_P(WholeAimTest, LevelElevenRoundsTheAimBeforeTheLimit) {
    build(11);
    level->controls.allowWalking = false;
    const pf::Point p = towards(60, GetParam().distance);
    player->hold(*level, p.x, p.y);
    ticks(2);
    EXPECT_EQ(level->weapon.rifle->rotation(), GetParam().rifle);
    EXPECT_EQ(hero().getChildByName("kol")->rotation(), GetParam().kol);
}

// 24.14 and 24.62 from the centre aim at 20.3 and 20.7 before rounding.
INSTANTIATE_TEST_SUITE_P(Aims, WholeAimTest,
                         ::testing::Values(WholeAim{24.14, 20, 20}, WholeAim{24.62, 20, 21}));

TEST_F(ControlsFixtureTest, WhileJoyAllowIsOffAHeldJoystickSpringsBack) {
    build(14);
    hero().setX(2000);
    ticks(2);
    player->hold(*level, 300, 0);
    ticks(2);
    auto* knob = level->placed.joystick->getChildByName("knob");
    ASSERT_EQ(knob->x(), 30);
    hero().isWalking = true;
    level->controls.joyAllow = false;
    const double x = hero().x();
    ticks(1);
    EXPECT_EQ(knob->x(), 15);
    EXPECT_EQ(hero().x(), x);
    EXPECT_TRUE(hero().isWalking);
    EXPECT_TRUE(level->controls._isDragging);
    level->joyAllowFunc();
    ticks(1);
    EXPECT_EQ(knob->x(), 30);
    EXPECT_EQ(hero().x(), x + 15);
}

struct Owner {
    int level;
    bool onJoystick;
};

class HandlerOwnerTest : public ControlsFixtureTest, public ::testing::WithParamInterface<Owner> {};

TEST_P(HandlerOwnerTest, TheJoystickHandlerRunsOnTheLevelOrOnTheJoystick) {
    build(GetParam().level);
    EXPECT_EQ(app->hasFrame(level->placed.joystick, "on_enterFrame"), GetParam().onJoystick);
    EXPECT_EQ(app->hasFrame(level.get(), "on_enterFrame"), !GetParam().onJoystick);
    hero().setX(2000);
    player->hold(*level, 300, 0);
    ticks(2);
    EXPECT_EQ(level->placed.joystick->getChildByName("knob")->x(), 30);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandlerOwnerTest,
                         ::testing::Values(Owner{1, false}, Owner{8, true}, Owner{9, true},
                                           Owner{13, true}, Owner{14, false}));

}  // namespace
}  // namespace controls_testing
