// The per-frame event: snapshot rules, order, and who receives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppTest;

// Handlers made by record write their name into calls, and takeCalls hands the list over and
// empties it, so a check sees only the ticks since the last one. None of the tests puts obj on the
// display, yet its handlers run.
class FrameLoopTest : public AppTest {
  protected:
    std::vector<std::string> calls;
    std::shared_ptr<pf::Container> obj = std::make_shared<pf::Container>();
    std::function<void()> record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
};

TEST_F(FrameLoopTest, AddedDuringDeliveryWaitsRemovedStillRunsDuplicateKeepsPlace) {
    obj->onFrame("A", [this] {
        calls.push_back("A");
        // A frame runs the handlers registered when it starts. B joins during the first frame and
        // waits; C is taken off but still runs that once. On the second frame A registers B again,
        // which neither doubles nor moves it.
        obj->onFrame("B", record("B"));
        obj->offFrame("C");
    });
    obj->onFrame("C", record("C"));
    obj->onFrame("A", record("never"));  // already there: changes nothing
    app->tick();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"A", "C"}));
    app->tick();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(FrameLoopTest, HandlerRegisteredAnewGoesLast) {
    obj->onFrame("first", record("first"));
    obj->onFrame("second", record("second"));
    obj->offFrame("first");
    obj->onFrame("first", record("first"));
    app->tick();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"second", "first"}));
}

TEST_F(FrameLoopTest, PassThatTakesItselfOffSkipsExactlyOneFrame) {
    // A world step re-arms a pass every frame; the pass removes itself when it consumes.
    int frame = 0;
    std::vector<int> passFrames;
    obj->onFrame("world", [&] {
        ++frame;
        // On frame 1 the pass is added too late to run. On frame 2 this call finds it still
        // registered and changes nothing; the pass runs and leaves. Frame 3 adds it again, for
        // frame 4.
        obj->onFrame("pass", [&] {
            passFrames.push_back(frame);
            obj->offFrame("pass");
        });
    });
    ticks(6);
    EXPECT_EQ(passFrames, (std::vector<int>{2, 4, 6}));
}

TEST_F(FrameLoopTest, ObjectsOffTheDisplayAndHiddenObjectsStillGetFrames) {
    auto hidden = std::make_shared<pf::Clip>();
    hidden->setVisible(false);
    stage().addChild(hidden);
    int detached = 0, invisible = 0;
    obj->onFrame("h", [&] { ++detached; });
    hidden->onFrame("h", [&] { ++invisible; });
    ticks(3);
    EXPECT_EQ(detached, 3);
    EXPECT_EQ(invisible, 3);
}

TEST_F(FrameLoopTest, RegisteredObjectStaysAliveUntilItsHandlerGoes) {
    std::weak_ptr<pf::Container> weak;
    int runs = 0;
    {
        auto temp = std::make_shared<pf::Container>();
        weak = temp;
        // The capture is a raw pointer, so it is the registration that keeps temp alive once the
        // block ends. The third tick finds nothing to run, and runs stays at 2.
        temp->onFrame("run", [&runs, raw = temp.get()] {
            if (++runs == 2) raw->offFrame("run");
        });
    }
    ticks(1);
    EXPECT_FALSE(weak.expired());
    ticks(2);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(FrameLoopTest, QueuedInputRunsBeforeTheFrameAndItsHandlersJoinThatFrame) {
    auto button = std::make_shared<pf::Shape>();
    pf::Primitive face;
    face.w = 100;
    face.h = 100;
    button->addPrimitive(face);
    stage().addChild(button);
    button->addEventListener(pf::ev::tap, "tap", [this](pf::Event&) {
        calls.push_back("tap");
        obj->onFrame("mover", record("mover"));
    });
    app->touchDown(1, 50, 50);
    app->touchUp(1, 50, 50);
    // Touches wait until tick, which delivers them before it settles which handlers the frame
    // runs; mover, registered by the tap, therefore runs in this tick and not one later.
    app->tick();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"tap", "mover"}));
}

}  // namespace
