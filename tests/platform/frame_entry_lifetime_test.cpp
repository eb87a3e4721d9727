// Objects kept alive only by their frame handlers die cleanly when the handlers go.
#include <gtest/gtest.h>

#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppTest;

// Its destructor drops its own handlers, as every event target does.
struct SelfRegistering : pf::Container {
    explicit SelfRegistering(int* alive) : alive_(alive) { ++*alive_; }
    ~SelfRegistering() override { --*alive_; }
    int* alive_;
};

class FrameEntryLifetimeTest : public AppTest {
  protected:
    int alive = 0;
    void spawn(int n) {
        for (int i = 0; i < n; ++i) {
            auto o = std::make_shared<SelfRegistering>(&alive);
            o->onFrame("a", [] {});
            o->onFrame("b", [] {});
        }
    }
};

TEST_F(FrameEntryLifetimeTest, OffFrameOfTheLastHandlerReleasesTheObject) {
    auto o = std::make_shared<SelfRegistering>(&alive);
    o->onFrame("only", [] {});
    pf::EventTarget* raw = o.get();
    o.reset();
    ticks(2);
    EXPECT_EQ(alive, 1);
    raw->offFrame("only");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(app->frameHandlerCount(), 0u);
}

TEST_F(FrameEntryLifetimeTest, ShutdownReleasesObjectsHeldOnlyByHandlers) {
    spawn(50);
    ticks(1);
    EXPECT_EQ(alive, 50);
    app.reset();  // the app's destructor clears the list that keeps them
    EXPECT_EQ(alive, 0);
}

}  // namespace
