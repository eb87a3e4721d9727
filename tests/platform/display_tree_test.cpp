// Transforms, bounds, child lists and display lifecycle events.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/app_fixture.h"
#include "tests/support/shapes.h"

namespace {

using testing_support::AppTest;

using testing_support::rect;

using DisplayTreeTest = AppTest;

// A turn is kept above -180 and up to 180: 188.5 loses a full turn and reads -171.5, -181 gains
// one and reads 179, and 540 lands on 180, not on -180. One object takes all the values, so each
// result must come from the new value alone.
TEST_F(DisplayTreeTest, RotationIsBroughtIntoPlusMinus180) {
    const std::vector<std::pair<double, double>> cases = {
        {188.5, -171.5}, {360, 0}, {-360, 0}, {180, 180}, {-181, 179}, {540, 180}, {-35, -35}};
    pf::DisplayObject o;
    for (auto [set, expect] : cases) {
        o.setRotation(set);
        EXPECT_DOUBLE_EQ(o.rotation(), expect) << "set " << set;
    }
}

TEST_F(DisplayTreeTest, BoundsTable) {
    // A row builds its tree only when the loop calls make, so the checks inside a builder run
    // then. The expected sizes belong to the returned container, not to a child.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<pf::Container>()> make;
        double width, height;
    };
    const std::vector<Case> cases = {
        {"plain child",
         [] {
             auto c = std::make_shared<pf::Container>();
             c->addChild(rect(0, 0, 100, 50));
             return c;
         },
         100, 50},
        {"hidden child still counts",
         [] {
             auto c = std::make_shared<pf::Container>();
             auto b = rect(0, 0, 100, 50);
             // Hiding does not shrink the box; leaving it takes removal or one of the states tried
             // further down, timeline-absent or unmeasured.
             b->setVisible(false);
             c->addChild(b);
             return c;
         },
         100, 50},
        {"rotated child extends the box",
         [] {
             auto c = std::make_shared<pf::Container>();
             // A box without height still counts. Turned by 90 degrees its far corner (100, 0)
             // goes to (0, 100), so it gives the height of 100 and the second child gives the
             // width of 10.
             auto b = rect(0, 0, 100, 0);
             b->setRotation(90);
             c->addChild(b);
             c->addChild(rect(0, 0, 10, 10));
             return c;
         },
         10, 100},
        {"empty marker with one flash",
         [] {
             auto marker = std::make_shared<pf::Container>();
             // The box runs from -5 to 25, so the width is the full 30, not the 25 right of the
             // origin.
             marker->addChild(rect(-5, -5, 30, 10));
             return marker;
         },
         30, 10},
        {"child added then removed",
         [] {
             auto c = std::make_shared<pf::Container>();
             c->addChild(rect(0, 0, 10, 10));
             auto far = rect(500, 0, 10, 10);
             c->addChild(far);
             c->removeChild(far.get());
             return c;
         },
         10, 10},
        {"timeline-absent child does not count",
         [] {
             auto c = std::make_shared<pf::Container>();
             c->addChild(rect(0, 0, 10, 10));
             auto gone = rect(500, 0, 10, 10);
             // Still a child, but left out of the box; counted, it would make the width 510.
             gone->setTimelineAbsent(true);
             c->addChild(gone);
             return c;
         },
         10, 10},
        {"unmeasured child, also once the parent was measured",
         [] {
             auto c = std::make_shared<pf::Container>();
             c->addChild(rect(0, 0, 10, 10));
             auto skirt = rect(10, 0, 500, 40);
             c->addChild(skirt);
             // Measured before the change, so a 510 kept by the parent has to be dropped when the
             // skirt goes unmeasured. The skirt still answers 500 for itself, while the parent
             // falls back to 10 by 10.
             EXPECT_EQ(c->width(), 510);
             skirt->setMeasured(false);
             EXPECT_EQ(skirt->width(), 500);
             return c;
         },
         10, 10},
    };
    for (const auto& k : cases) {
        auto c = k.make();
        EXPECT_NEAR(c->width(), k.width, 1e-9) << k.what;
        EXPECT_NEAR(c->height(), k.height, 1e-9) << k.what;
    }
}

TEST_F(DisplayTreeTest, MirroredFigureKeepsChildMeasuresAndFlipsItsBoxInStageSpace) {
    auto figure = std::make_shared<pf::Container>();
    // The offset of 10 is part of the drawing, not of the position, so x() answers 0 below.
    auto ghost = rect(10, -100, 40, 100);
    figure->addChild(ghost);
    figure->setPosition(500, 300);
    // The mirror turns the local span 10 to 50 into -50 to -10, and the position moves it to 450
    // to 490, with left still the smaller edge. Both widths stay 40: the ghost's is taken in the
    // figure's space, where the flip does not show.
    figure->setScaleX(-1);
    EXPECT_EQ(ghost->x(), 0);
    EXPECT_DOUBLE_EQ(ghost->width(), 40);
    EXPECT_DOUBLE_EQ(figure->width(), 40);
    const pf::Rect r = ghost->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.left, 500 - 50);
    EXPECT_DOUBLE_EQ(r.right, 500 - 10);
}

TEST_F(DisplayTreeTest, OverlapIgnoresVisibilityAndWorksOffTheDisplay) {
    auto root = std::make_shared<pf::Container>();
    auto a = rect(0, 0, 10, 10);
    auto b = rect(5, 5, 10, 10);
    // Starts at x = 10, just where a ends: a shared edge without common area is no hit, whereas a
    // and b share the square from 5 to 10.
    auto touching = rect(10, 0, 10, 10);
    b->setVisible(false);
    root->addChild(a);
    root->addChild(b);
    root->addChild(touching);
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*touching));
}

TEST_F(DisplayTreeTest, RemovalWhileIteratingByIndexSkipsTheNextChild) {
    auto c = std::make_shared<pf::Container>();
    std::vector<std::string> visited;
    for (const char* n : {"A", "B", "C"}) {
        auto o = std::make_shared<pf::Container>();
        o->setName(n);
        c->addChild(o);
    }
    for (int i = 0; i < c->numChildren(); ++i) {
        visited.push_back(c->getChildAt(i)->name());
        // When A leaves index 0, B slides into its place at once, and the loop steps on to index
        // 1, where C now is.
        if (c->getChildAt(i)->name() == "A") c->removeChildAt(i);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "C"}));
}

TEST_F(DisplayTreeTest, ContainsIsDeepAndRootFindsTheModuleRootOffTheDisplay) {
    auto level = std::make_shared<pf::Container>();
    level->setIsRoot(true);
    auto world = std::make_shared<pf::Container>();
    auto figure = std::make_shared<pf::Container>();
    level->addChild(world);
    world->addChild(figure);
    EXPECT_TRUE(level->contains(figure.get()));
    EXPECT_EQ(figure->root(), level.get());
    world->removeChild(figure.get());
    EXPECT_FALSE(level->contains(figure.get()));
    // Now the level lies two steps below the stage, and root() must still stop at the object
    // marked as root, not climb on to the holder or the stage.
    auto holder = std::make_shared<pf::Container>();
    stage().addChild(holder);
    holder->addChild(level);
    EXPECT_EQ(world->root(), level.get());
}

TEST_F(DisplayTreeTest, DefaultNamesNeverMeetGameNames) {
    std::set<std::string> game = {"comBullet", "heliBullet", "commando", "terror",
                                  "kelAdam",   "kilicli",    "chainSaw", "deccal",
                                  "jet",       "mini",       "tank"};
    for (int i = 0; i < 10000; ++i) {
        pf::DisplayObject o;
        // ASSERT ends the test at the first clash instead of reporting one per object.
        ASSERT_EQ(game.count(o.name()), 0u);
    }
}

// Joining a parent off the stage fires only added. When that parent reaches the stage,
// addedToStage runs on the actor and then on inner, before addChild returns, and the handler sees
// the x of 42 set in between.
TEST_F(DisplayTreeTest, AddedToStageRunsInsideAddChildForEveryDescendant) {
    auto container = std::make_shared<pf::Container>();
    auto actor = std::make_shared<pf::Container>();
    auto inner = std::make_shared<pf::Container>();
    actor->addChild(inner);
    std::vector<std::string> log;
    actor->addEventListener(pf::ev::added, "a", [&](pf::Event&) { log.push_back("added"); });
    actor->addEventListener(pf::ev::addedToStage, "s", [&](pf::Event&) {
        log.push_back("stage x=" + std::to_string(static_cast<int>(actor->x())));
    });
    inner->addEventListener(pf::ev::addedToStage, "s", [&](pf::Event&) { log.push_back("inner"); });
    container->addChild(actor);  // off the display: only "added"
    actor->setX(42);
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
    stage().addChild(container);
    EXPECT_EQ(log, (std::vector<std::string>{"added", "stage x=42", "inner"}));
    log.clear();
    actor->addEventListener(pf::ev::removedFromStage, "r",
                            [&](pf::Event&) { log.push_back("left"); });
    // Both handlers are named "r" and both run, so a name does not replace the same name under
    // another event type.
    actor->addEventListener(pf::ev::removed, "r", [&](pf::Event&) { log.push_back("removed"); });
    container->removeChild(actor.get());
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "left"}));
}

TEST_F(DisplayTreeTest, NamedFieldSurvivesReparenting) {
    auto world = std::make_shared<pf::Container>();
    auto ins = std::make_shared<pf::Container>();
    auto commando = std::make_shared<pf::Container>();
    commando->setName("commando");
    world->addChild(commando);
    world->addChild(ins);
    pf::DisplayObject* field = world->getChildByName("commando");
    commando->setX(300);
    // Adding to a new parent takes the child out of the old one, so ins moves up from index 1 to
    // 0. The object itself and its x are kept.
    ins->addChild(commando);
    EXPECT_EQ(field, commando.get());
    EXPECT_EQ(world->getChildByName("commando"), nullptr);
    EXPECT_EQ(commando->x(), 300);
    EXPECT_EQ(world->getChildIndex(ins.get()), 0);
}

TEST_F(DisplayTreeTest, LocalAndGlobalPointsRoundTripThroughRotation) {
    auto joystick = std::make_shared<pf::Container>();
    joystick->setPosition(200, 700);
    joystick->setRotation(90);
    stage().addChild(joystick);
    // The quarter turn takes (30, 0) to (0, 30), and the position adds (200, 700).
    const pf::Point g = joystick->localToGlobal({30, 0});
    EXPECT_NEAR(g.x, 200, 1e-9);
    EXPECT_NEAR(g.y, 730, 1e-9);
    const pf::Point l = joystick->globalToLocal(g);
    EXPECT_NEAR(l.x, 30, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
}

TEST_F(DisplayTreeTest, NumbersShowAsPlainDecimals) {
    pf::TextField t;
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"}, {150, "150"}, {-20, "-20"}};
    for (auto [v, s] : cases) {
        t.setNumber(v);
        EXPECT_EQ(t.text, s);
    }
}

// The same number again formats nothing, but text written since is put back.
TEST_F(DisplayTreeTest, ASameNumberStillShowsOverOtherText) {
    pf::TextField t;
    t.setNumber(42);
    t.setNumber(42);
    EXPECT_EQ(t.text, "42");
    // Written past setNumber, so comparing only with the last number would leave this word
    // standing.
    t.text = "kaybettin";
    t.setNumber(42);
    EXPECT_EQ(t.text, "42");
    t.setNumber(-0.0);
    EXPECT_EQ(t.text, "-0");
    // 0 and -0.0 are equal under ==, yet their texts differ, so skipping on plain equality would
    // leave "-0" on show.
    t.setNumber(0);
    EXPECT_EQ(t.text, "0");
}

}  // namespace
