// Level 5 on its real module: the lights go out on the 100th frame, the pursuer comes from
// the far side of the room, and being caught is the win, closing the level without a panel.
#include <gtest/gtest.h>

#include "platform/store.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using K = commando::Kind;

// Where the commando stands on the floor.
constexpr double kFloorY = 660;

class LevelFiveScript : public ScriptTest {
  protected:
    // Opened as its card opens it: the card's name in the record first.
    void openAs(int unlocked) {
        auto record = pf::SharedObject::getLocal("vornData", "/");
        record->set("simdikiBolum", std::string("bolum_05"));
        record->set("bolumNo", static_cast<int64_t>(unlocked));
        ASSERT_TRUE(open("bolum_05")) << loadError;
        level->addEventListener("closeChild", "test", [this](pf::Event&) { ++closes; });
    }
    pf::Clip* dark() const { return level->childAs<pf::Clip>("dark"); }
    pf::Clip* horror() const { return level->childAs<pf::Clip>("horror"); }
    bool musicPlaying() const { return sound->playing("sesler/backSound/") == 1; }
    void tapJump() {
        const pf::Point p = level->placed.jumpBut->localToGlobal({0, 0});
        app->touchDown(3, p.x, p.y);
        app->touchUp(3, p.x, p.y);
    }
    void holdJoystickRight() {
        const pf::Point p = level->placed.joystick->localToGlobal({0, 0});
        app->touchDown(0, p.x, p.y);
        app->touchMove(0, p.x + 80, p.y);
    }
    // Until the pursuer is in the room; the frame of its placement.
    void untilPursuer() {
        for (int i = 0; i < 300 && !level->roster[K::dreska]; ++i) ticks(1);
        ASSERT_NE(level->roster[K::dreska], nullptr);
    }

    int closes = 0;
};

enum class Doing { nothing, walking, jumping };

class LightsOut : public LevelFiveScript, public ::testing::WithParamInterface<Doing> {};

TEST_P(LightsOut, OnTheHundredthFrameWhateverTheCommandoDoes) {
    openAs(5);  // its first frame
    ASSERT_NE(dark(), nullptr);
    if (GetParam() == Doing::walking) holdJoystickRight();
    for (int frame = 2; frame < 100; ++frame) {
        if (GetParam() == Doing::jumping && frame % 20 == 0) tapJump();
        ticks(1);
        ASSERT_EQ(dark()->currentFrame(), 1) << frame;
        ASSERT_TRUE(musicPlaying()) << frame;
    }
    ticks(1);
    EXPECT_EQ(dark()->currentFrame(), 2);
    EXPECT_TRUE(dark()->isPlaying());
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(live("story_2"));
    // The pursuer comes in the frame the clip shows its frame 100.
    ticks(97);
    EXPECT_EQ(level->roster[K::dreska], nullptr);
    ticks(1);
    EXPECT_EQ(dark()->currentFrame(), 100);
    EXPECT_NE(level->roster[K::dreska], nullptr);
    EXPECT_TRUE(level->scenario.liveSteps().empty());
}

INSTANTIATE_TEST_SUITE_P(LevelFive, LightsOut,
                         ::testing::Values(Doing::nothing, Doing::walking, Doing::jumping));

struct Placement {
    double commandoX;
    double pursuerX;
};

class PursuerPlacement : public LevelFiveScript, public ::testing::WithParamInterface<Placement> {};

// Across the room from him, 800 counting as the right half; facing right wherever it stands,
// until its own turn toward him.
TEST_P(PursuerPlacement, AcrossTheRoomFacingRight) {
    openAs(5);
    putCommando(GetParam().commandoX, kFloorY);
    untilPursuer();
    EXPECT_EQ(level->commando->x(), GetParam().commandoX);
    EXPECT_EQ(level->roster[K::dreska]->x(), GetParam().pursuerX);
    EXPECT_EQ(level->roster[K::dreska]->y(), 560);
    EXPECT_EQ(level->roster[K::dreska]->scaleX(), 1);
    EXPECT_EQ(level->roster[K::dreska]->parent(), level->insContainer.get());
    ticks(3);
    EXPECT_EQ(level->roster[K::dreska]->scaleX(),
              GetParam().pursuerX > GetParam().commandoX ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(LevelFive, PursuerPlacement,
                         ::testing::Values(Placement{799, 1300}, Placement{800, 150},
                                           Placement{801, 150}));

struct Catch {
    int unlocked;
    int after;
};

class Caught : public LevelFiveScript, public ::testing::WithParamInterface<Catch> {};

// The pursuer reaches him wherever he stands, the scare plays to its end, and the level
// closes as won at once: no panel, the next level unlocked only from the highest.
TEST_P(Caught, EndsTheLevelAsWonWithoutAPanel) {
    openAs(GetParam().unlocked);
    untilPursuer();
    for (int i = 0; i < 600 && !horror()->visible(); ++i) ticks(1);
    ASSERT_TRUE(horror()->visible()) << "never caught";
    EXPECT_FALSE(level->youWon);
    EXPECT_EQ(closes, 0);
    const int shown = level->numChildren();
    // The world step after the scare's last frame finds him dead.
    bool lastFrameSeen = false;
    for (int i = 0; i < 100 && closes == 0; ++i) {
        lastFrameSeen = horror()->currentFrame() == horror()->totalFrames();
        ticks(1);
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(lastFrameSeen);
    EXPECT_TRUE(level->youWon);
    EXPECT_FALSE(level->youLost);
    EXPECT_TRUE(level->gameClosed);
    EXPECT_EQ(level->roster[K::dreska]->parent(), nullptr);
    EXPECT_EQ(level->numChildren(), shown);  // no panel came
    EXPECT_EQ(sound->playing("sesler/madde/09.mp3"), 0);
    auto record = pf::SharedObject::getLocal("vornData", "/");
    EXPECT_EQ(record->getInt("bolumNo", 0), GetParam().after);
    ticks(5);
    EXPECT_EQ(closes, 1);
    // The legs rest once the level is won.
    EXPECT_EQ(level->commando->legs->currentFrame(), 16);
}

INSTANTIATE_TEST_SUITE_P(LevelFive, Caught, ::testing::Values(Catch{5, 6}, Catch{7, 7}));

// The level's own world step: every footfall of every walking figure, the pursuer's too.
TEST_F(LevelFiveScript, WalkingFiguresSoundTheirStepsAndStandingOnesDoNot) {
    openAs(5);
    EXPECT_EQ(playsDuring("sesler/madde/33.mp3", 30), 0);
    holdJoystickRight();
    const int first = playsDuring("sesler/madde/33.mp3", 30);
    EXPECT_GE(first, 1);
    app->touchUp(0, 0, 0);
    untilPursuer();
    ticks(2);
    ASSERT_TRUE(level->roster[K::dreska]->isWalking);
    EXPECT_GE(playsDuring("sesler/madde/34.mp3", 40), 1);
}

// Nothing can be stood on once it is hidden: the room's blocks count only while they show.
TEST_F(LevelFiveScript, AHiddenBlockIsNeitherGroundNorWall) {
    openAs(5);
    ticks(30);
    ASSERT_EQ(level->commando->gravity, 0);
    const double standing = level->commando->y();
    level->myBackground->getChildByName("block_1")->setVisible(false);
    ticks(1);
    EXPECT_EQ(level->commando->y(), standing);
    ticks(3);
    EXPECT_EQ(level->commando->y(), standing + 1 + 2 + 3);
}

}  // namespace
}  // namespace scenario_testing
