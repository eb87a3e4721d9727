// Pointer targeting, bubbling, taps and several touches at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/app_fixture.h"
#include "tests/support/shapes.h"

namespace {

using testing_support::AppTest;

using testing_support::rect;

// Each test starts from one stage: a level with art over 1600 by 900, a joystick whose knob spans
// x 160 to 240 and y 660 to 740, and a jump button spanning x 1400 to 1550 and y 700 to 850.
// Listeners write their names into log. Touches are delivered by a tick, so take() ticks once,
// then returns the names and empties the log.
class InputTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        level = std::make_shared<pf::Container>();
        level->setIsRoot(true);
        // Added first, so it lies under the controls; a release on it bubbles up to the level's
        // mouseUp listener.
        level->addChild(rect(0, 0, 1600, 900));  // the level's art everywhere
        joystick = std::make_shared<pf::Container>();
        joystick->setPosition(200, 700);
        knob = rect(-40, -40, 80, 80);
        joystick->addChild(knob);
        jump = std::make_shared<pf::Container>();
        jump->addChild(rect(1400, 700, 150, 150));
        level->addChild(joystick);
        level->addChild(jump);
        stage().addChild(level);
        listen(*joystick, pf::ev::mouseDown, "joyDown");
        listen(*level, pf::ev::mouseUp, "levelUp");
        listen(*jump, pf::ev::tap, "jumpTap");
        listen(*jump, pf::ev::click, "jumpClick");
    }
    void listen(pf::EventTarget& t, const std::string& type, const std::string& name) {
        t.addEventListener(type, name, [this, name](pf::Event&) { log.push_back(name); });
    }
    std::vector<std::string> take() {
        app->tick();
        return std::exchange(log, {});
    }
    std::shared_ptr<pf::Container> level, joystick, jump;
    std::shared_ptr<pf::Shape> knob;
    std::vector<std::string> log;
};

TEST_F(InputTest, PressOnAChildReachesTheParentsListener) {
    app->touchDown(0, 210, 690);
    EXPECT_EQ(take(), (std::vector<std::string>{"joyDown"}));
}

TEST_F(InputTest, SecondFingerTapsWithoutEndingTheDragOrMovingThePointer) {
    app->touchDown(1, 200, 700);
    app->touchMove(1, 230, 690);
    app->touchDown(2, 1450, 750);
    // The second finger taps, but its release logs no levelUp and the pointer stays at 230 with
    // the first finger. Only the first finger's own release, over the art, gives the levelUp.
    app->touchUp(2, 1450, 750);
    EXPECT_EQ(take(), (std::vector<std::string>{"joyDown", "jumpTap"}));
    EXPECT_DOUBLE_EQ(app->pointer().x, 230);
    app->touchUp(1, 600, 400);
    EXPECT_EQ(take(), (std::vector<std::string>{"levelUp"}));
}

TEST_F(InputTest, TwoTapsBetweenTwoFramesBothArrive) {
    for (int i = 0; i < 2; ++i) {
        app->touchDown(3, 1450, 750);
        app->touchUp(3, 1450, 750);
    }
    const auto got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "jumpTap"), 2);
}

TEST_F(InputTest, MouseClickNeedsPressAndReleaseOnTheButton) {
    app->touchDown(0, 1450, 750);
    app->touchUp(0, 1450, 750);
    // On the button the release comes first, then click, then tap. Lifted at (800, 100) instead,
    // the pointer meets the art, and only the level's listener logs.
    EXPECT_EQ(take(), (std::vector<std::string>{"levelUp", "jumpClick", "jumpTap"}));
    app->touchDown(0, 1450, 750);
    app->touchUp(0, 800, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"levelUp"}));
}

TEST_F(InputTest, HiddenObjectsAndTheirChildrenTakeNothing) {
    joystick->setVisible(false);
    app->touchDown(0, 200, 700);
    // The press falls through to the art, and the level listens for no mouseDown, so the log stays
    // empty.
    EXPECT_TRUE(take().empty());
    joystick->setVisible(true);
    app->touchUp(0, 200, 700);
    app->touchDown(0, 200, 700);
    EXPECT_EQ(take(), (std::vector<std::string>{"levelUp", "joyDown"}));
}

TEST_F(InputTest, ReleaseOverNothingDoesNotReachTheLevel) {
    level->removeChildAt(0);  // no art under the release point
    app->touchDown(0, 200, 700);
    // The press began inside the level, but a release goes to what lies under it, and here that is
    // nothing.
    app->touchUp(0, 800, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"joyDown"}));
}

TEST_F(InputTest, ArtOnTopBlocksWhatLiesUnder) {
    auto cover = std::make_shared<pf::Container>();
    cover->addChild(rect(0, 0, 1600, 900));
    // The cover is a sibling above the level, so a press on it bubbles to the stage without
    // passing the joystick.
    stage().addChild(cover);
    app->touchDown(0, 200, 700);
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, KeysGoToTheShownRoot) {
    int space = 0;
    level->addEventListener(pf::ev::keyDown, "k", [&](pf::Event& e) {
        if (e.keyCode == pf::key::space) ++space;
    });
    app->keyDown(32);
    // A second press without a release in between counts again.
    app->keyDown(32);
    app->tick();
    EXPECT_EQ(space, 2);
}

TEST_F(InputTest, BackKeyExitsUnlessPrevented) {
    app->device().addEventListener(pf::ev::keyDown, "keep", [](pf::Event& e) {
        if (e.keyCode == pf::key::back) e.preventDefault();
    });
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_FALSE(app->device().exitRequested());
    app->device().removeEventListener(pf::ev::keyDown, "keep");
    // The same key, now without the listener that prevented it, asks for the exit.
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_TRUE(app->device().exitRequested());
}

// Off the phone an unhandled back key (Escape on a desktop) does nothing at all.
TEST_F(InputTest, OnlyOnAPhoneDoesAnUnhandledBackKeyExit) {
    for (const std::string arch : {"x86_64", "arm", ""}) {
        app->device().setCpuArchitecture(arch);
        app->deviceKey(pf::key::back);
        // Nobody prevents the menu key either, and it must not request an exit.
        app->deviceKey(pf::key::menu);
        app->tick();
        EXPECT_FALSE(app->device().exitRequested()) << arch;
    }
}

}  // namespace
