// Keys played as a touch player's thumbs: a finger held on the named stick, pushed to its
// reach, and taps on the named button, found on the shown display wherever they are.
#include <gtest/gtest.h>

#include "platform/key_touches.h"
#include "tests/support/app_fixture.h"
#include "tests/support/shapes.h"

namespace {

using Control = pf::KeyTouches::Control;
using testing_support::rect;

class KeyTouchesTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        pf::KeyTouchLayout layout;
        layout.stick = "stick";
        layout.reach = 30;
        layout.button = "button";
        layout.tapEveryFrames = 5;
        layout.facing = "hero";
        layout.lean = 0.1;
        keys = std::make_unique<pf::KeyTouches>(*app, layout);
        // What is shown on top; in it, a parent scaled by two: positions and reach are taken
        // in the stick's parent.
        shown = std::make_shared<pf::Container>();
        stage().addChild(shown);
        auto layer = std::make_shared<pf::Container>();
        layer->setScaleX(2);
        layer->setScaleY(2);
        shown->addChild(layer);
        stick = rect(-20, -20, 40, 40);
        stick->setName("stick");
        stick->setPosition(100, 350);
        layer->addChild(stick);
        button = rect(1300, 700, 100, 100);
        button->setName("button");
        shown->addChild(button);
        for (auto* o : {static_cast<pf::DisplayObject*>(stick.get()),
                        static_cast<pf::DisplayObject*>(button.get())}) {
            for (const auto& type : {pf::ev::mouseDown, pf::ev::mouseUp, pf::ev::tap})
                o->addEventListener(type, "probe", [this, o](pf::Event& e) {
                    seen.push_back(o->name() + " " + e.type);
                });
        }
    }

    // One frame as the window host runs it.
    void frame() {
        keys->beforeFrame();
        app->tick();
    }

    std::shared_ptr<pf::Container> shown;
    std::shared_ptr<pf::Shape> stick, button;
    std::unique_ptr<pf::KeyTouches> keys;
    std::vector<std::string> seen;
};

TEST_F(KeyTouchesTest, DirectionKeysHoldAFingerOnTheStickAtItsReach) {
    keys->key(1, Control::right, true);
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"stick mouseDown"}));
    // Centre (200, 700) on the stage, pushed right by 30 units of the doubled parent.
    EXPECT_DOUBLE_EQ(app->pointer().x, 260);
    EXPECT_DOUBLE_EQ(app->pointer().y, 700);

    keys->key(2, Control::up, true);
    frame();
    EXPECT_NEAR(app->pointer().x, 200 + 60 / std::sqrt(2), 1e-9);
    EXPECT_NEAR(app->pointer().y, 700 - 60 / std::sqrt(2), 1e-9);

    keys->key(3, Control::right, true);  // a second right key (D beside the arrow)
    keys->key(1, Control::right, false);
    keys->key(2, Control::up, false);
    frame();
    EXPECT_DOUBLE_EQ(app->pointer().x, 260);
    EXPECT_DOUBLE_EQ(app->pointer().y, 700);

    keys->key(3, Control::right, false);
    frame();
    // Lifted over the stick's centre, so the release reaches it.
    EXPECT_EQ(seen, (std::vector<std::string>{"stick mouseDown", "stick mouseUp", "stick tap"}));
    EXPECT_DOUBLE_EQ(app->pointer().x, 200);
}

// Up or Down alone leans toward the side the hero faces; with a sideways key the keys alone
// say where the finger goes; with no hero shown it stays straight.
TEST_F(KeyTouchesTest, UpOrDownAloneLeansTowardTheSideTheHeroFaces) {
    auto hero = rect(0, 0, 10, 10);
    hero->setName("hero");
    shown->addChild(hero);
    const double along = 60 / std::hypot(1, 0.1), aside = 0.1 * along;
    struct Case {
        double heroScale;
        Control key;
        double x, y;
    };
    for (const Case& c : {Case{1, Control::up, 200 + aside, 700 - along},
                          Case{-1, Control::up, 200 - aside, 700 - along},
                          Case{1, Control::down, 200 + aside, 700 + along},
                          Case{-1, Control::down, 200 - aside, 700 + along}}) {
        hero->setScaleX(c.heroScale);
        keys->key(1, c.key, true);
        frame();
        EXPECT_NEAR(app->pointer().x, c.x, 1e-9) << c.heroScale;
        EXPECT_NEAR(app->pointer().y, c.y, 1e-9) << c.heroScale;
        keys->key(1, c.key, false);
        frame();
    }
    hero->setScaleX(-1);
    keys->key(1, Control::up, true);
    keys->key(2, Control::right, true);
    frame();
    EXPECT_NEAR(app->pointer().x, 200 + 60 / std::sqrt(2), 1e-9);
    keys->key(2, Control::right, false);
    keys->key(1, Control::up, false);
    hero->setVisible(false);
    keys->key(1, Control::down, true);
    frame();
    EXPECT_DOUBLE_EQ(app->pointer().x, 200);
    EXPECT_DOUBLE_EQ(app->pointer().y, 760);
}

TEST_F(KeyTouchesTest, AHeldFireKeyTapsAtASteadyRate) {
    keys->key(7, Control::fire, true);
    for (int i = 0; i < 11; ++i) frame();
    keys->key(8, Control::fire, true);  // a second fire key adds no taps of its own
    keys->key(7, Control::fire, false);
    for (int i = 0; i < 4; ++i) frame();
    keys->key(8, Control::fire, false);
    for (int i = 0; i < 20; ++i) frame();
    int taps = 0;
    for (const auto& s : seen) taps += s == "button tap";
    // On the press, then after 5, 10 and 15 frames.
    EXPECT_EQ(taps, 4);
}

TEST_F(KeyTouchesTest, TheMouseKeepsThePointerAndTheFireKeyStillTaps) {
    app->touchDown(0, 200, 700);
    keys->key(7, Control::fire, true);
    keys->key(7, Control::fire, false);
    keys->key(1, Control::left, true);  // the mouse holds the stick: this finger steers nothing
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"stick mouseDown", "button tap"}));
    EXPECT_DOUBLE_EQ(app->pointer().x, 200);
}

TEST_F(KeyTouchesTest, HiddenOrMissingObjectsTakeNoTouch) {
    stick->setVisible(false);
    button->setName("elsewhere");
    keys->key(1, Control::right, true);
    keys->key(7, Control::fire, true);
    frame();
    EXPECT_TRUE(seen.empty());
    // Shown again while the key is held: the next change of direction finds it.
    stick->setVisible(true);
    keys->key(2, Control::down, true);
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"stick mouseDown"}));
}

}  // namespace
