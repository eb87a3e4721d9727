// Tweens and timers on the virtual clock.
#include <gtest/gtest.h>

#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppTest;
using TweenTest = AppTest;

// Checks the easing curves, then tweens and timers, by ticking the app and comparing values on
// exact frames. A tick is a thirtieth of a second, so a 0.4 s tween ends on the 12th tick and a
// 1000 ms timer fires on the 30th. Making a tween or starting a timer changes nothing by itself;
// the ticks that follow do the work and run the callbacks.
TEST_F(TweenTest, CurvesStartAtZeroAndEndAtOne) {
    for (pf::Ease e :
         {pf::Ease::standard, pf::Ease::backOut, pf::Ease::bounceOut, pf::Ease::elasticOut}) {
        EXPECT_DOUBLE_EQ(pf::ease(e, 0), 0);
        EXPECT_DOUBLE_EQ(pf::ease(e, 1), 1);
    }
    EXPECT_GT(pf::ease(pf::Ease::backOut, 0.7), 1);  // overshoots, then settles
    // At 1 / 2.75 the curve touches its end value for the first time, before the smaller bounces.
    EXPECT_NEAR(pf::ease(pf::Ease::bounceOut, 1 / 2.75), 1, 1e-12);
}

TEST_F(TweenTest, NothingMovesBeforeTheFirstUpdateAndTheEndIsExact) {
    auto o = std::make_shared<pf::Container>();
    o->setY(500);
    int done = 0;
    pf::tween(*o, 0.4, {{pf::Prop::y, 300}}, pf::Ease::standard, [&] { ++done; });
    EXPECT_EQ(o->y(), 500);
    ticks(11);
    EXPECT_LT(o->y(), 500);
    EXPECT_GT(o->y(), 300);
    EXPECT_EQ(done, 0);
    ticks(1);  // 12 frames = 0.4 s
    EXPECT_DOUBLE_EQ(o->y(), 300);
    EXPECT_EQ(done, 1);
    ticks(5);
    EXPECT_EQ(done, 1);
}

// On the frame clock 0.2 s is six frames whenever the tween starts, though the difference of
// two frame times is seldom exactly 0.2.
TEST_F(TweenTest, ATweenEndsOnItsLastFrameWhateverFrameItStartsIn) {
    auto o = std::make_shared<pf::Container>();
    // A round takes seven ticks, so 300 rounds spread their starts over 2,100 frames. start is
    // also the target, so x must end on a new value from the second round on.
    for (double start = 0; start < 300; ++start) {
        int done = 0;
        pf::tween(*o, 0.2, {{pf::Prop::x, start}}, pf::Ease::standard, [&] { ++done; });
        ticks(5);
        EXPECT_EQ(done, 0) << "started on frame " << app->frame() - 5;
        ticks(1);
        EXPECT_EQ(done, 1) << "started on frame " << app->frame() - 6;
        EXPECT_EQ(o->x(), start);
        ticks(1);  // the next start one frame further on
    }
}

TEST_F(TweenTest, TwoTweensMadeInTheSameGapShareTheirStart) {
    auto o = std::make_shared<pf::Container>();
    o->setY(500);
    pf::tween(*o, 0.4, {{pf::Prop::y, o->y() - 200}});
    // The first tween has not moved y yet, so this target is also 500 - 200 = 300. Any earlier
    // movement would lower it.
    pf::tween(*o, 0.4, {{pf::Prop::y, o->y() - 200}});
    ticks(12);
    EXPECT_DOUBLE_EQ(o->y(), 300);
}

TEST_F(TweenTest, NewerTweenTakesThePropertyOverAndTheOlderNeverCompletes) {
    auto o = std::make_shared<pf::Container>();
    bool olderDone = false;
    pf::tween(*o, 1.0, {{pf::Prop::x, 1000}, {pf::Prop::alpha, 0}}, pf::Ease::standard,
              [&] { olderDone = true; });
    ticks(5);
    // This one takes over x alone and ends on tick 5 + 15 = 20. The older keeps alpha until tick
    // 30 and then runs its callback, so after 35 ticks both are finished.
    pf::tween(*o, 0.5, {{pf::Prop::x, -100}});
    ticks(30);
    EXPECT_DOUBLE_EQ(o->x(), -100);
    EXPECT_DOUBLE_EQ(o->alpha(), 0);  // the older one kept what it still owned
    EXPECT_TRUE(olderDone);
}

TEST_F(TweenTest, TweenWritesOverWhatOtherCodeChangedAndRotationEndsNormalised) {
    auto o = std::make_shared<pf::Container>();
    pf::tween(*o, 0.5, {{pf::Prop::rotation, 360}, {pf::Prop::scaleX, 0.25}});
    ticks(3);
    o->setScaleX(7);
    // 0.5 s is 15 ticks, so 3 + 15 passes the end. The 7 written in between is lost because the
    // tween goes on to its own end value.
    ticks(15);
    EXPECT_DOUBLE_EQ(o->rotation(), 0);
    EXPECT_DOUBLE_EQ(o->scaleX(), 0.25);
}

TEST_F(TweenTest, ExplicitStartValue) {
    auto o = std::make_shared<pf::Container>();
    o->setAlpha(0.5);
    // The third value is the start: alpha begins at 0, not at its present 0.5, so one tick leaves
    // it still below 0.5.
    pf::tween(*o, 1.0, {{pf::Prop::alpha, 1, 0.0}});
    ticks(1);
    EXPECT_LT(o->alpha(), 0.5);
}

using TimerTest = AppTest;

TEST_F(TimerTest, OneSecondTimerTicksThenCompletesOnFrameThirty) {
    auto t = std::make_shared<pf::Timer>(1000, 1);
    std::vector<std::string> log;
    t->addEventListener(pf::ev::timer, "t",
                        [&](pf::Event&) { log.push_back("tick@" + std::to_string(app->frame())); });
    t->addEventListener(pf::ev::timerComplete, "c",
                        [&](pf::Event&) { log.push_back("done@" + std::to_string(app->frame())); });
    t->start();
    ticks(29);
    EXPECT_TRUE(log.empty());
    ticks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@30", "done@30"}));
    ticks(60);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(t->running());
}

TEST_F(TimerTest, StoppedTimerFiresNothing) {
    auto t = std::make_shared<pf::Timer>(100, 0);
    int n = 0;
    t->addEventListener(pf::ev::timer, "t", [&](pf::Event&) { ++n; });
    t->start();
    // 100 ms is three ticks, so nine ticks fire the timer three times.
    ticks(9);
    EXPECT_EQ(n, 3);
    t->stop();
    ticks(9);
    EXPECT_EQ(n, 3);
}

}  // namespace
