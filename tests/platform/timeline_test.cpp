// Playheads: when frames move, and when frame scripts run.
#include <gtest/gtest.h>

#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppTest;

// Puts clips of a known length on the stage, ticks the app and compares the frame shown with a
// count done by hand. The tests expect a new clip to show frame 1 until the next tick, and a
// playing clip to take one step per tick and run the script of the frame it lands on at its turn.
// A frame reached by a goto, or shown when the clip is first placed, has its script run in the
// next script phase instead. The last table checks how these rules hold when one clip's script
// changes another clip in the middle of a pass.
std::shared_ptr<pf::Clip> clipOf(int frames) {
    auto c = std::make_shared<pf::Clip>();
    c->setTotalFrames(frames);
    return c;
}

using TimelineTest = AppTest;

TEST_F(TimelineTest, NewClipShowsFrameOneUntilTheNextFrame) {
    auto c = clipOf(30);
    stage().addChild(c);
    EXPECT_EQ(c->currentFrame(), 1);
    app->tick();
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(TimelineTest, ClipMadeInAHandlerShowsFrameOneForTheRestOfThatFrame) {
    std::shared_ptr<pf::Clip> made;
    int seenAfterAdvance = 0;
    auto host = std::make_shared<pf::Container>();
    stage().addChild(host);
    host->onFrame("make", [&] {
        // The first call makes the clip and the second looks at it. Zero can mean "not looked yet"
        // because frames count from 1.
        if (!made) {
            made = clipOf(10);
            host->addChild(made);
        } else if (!seenAfterAdvance) {
            seenAfterAdvance = made->currentFrame();
        }
    });
    app->tick();
    EXPECT_EQ(made->currentFrame(), 1);
    app->tick();
    EXPECT_EQ(seenAfterAdvance, 2);
}

TEST_F(TimelineTest, PlayAndGotoTable) {
    struct Case {
        const char* what;
        std::function<void(pf::Clip&)> act;
        // The frame straight after act, before any tick; next is the frame one tick later. Equal
        // values mean that the clip holds, while 30 and then 1 means that it wrapped.
        int now;
        int next;
    };
    const std::vector<Case> cases = {
        {"gotoAndPlay shows the frame now and the one after next",
         [](pf::Clip& c) { c.gotoAndPlay(21); }, 21, 22},
        {"play never moves the frame at once",
         [](pf::Clip& c) {
             c.gotoAndStop(24);
             c.play();
         },
         24, 25},
        {"gotoAndStop holds", [](pf::Clip& c) { c.gotoAndStop(2); }, 2, 2},
        {"nextFrame steps and holds",
         [](pf::Clip& c) {
             c.gotoAndStop(3);
             c.nextFrame();
         },
         4, 4},
        {"nextFrame at the end stays",
         [](pf::Clip& c) {
             c.gotoAndStop(30);
             c.nextFrame();
         },
         30, 30},
        {"last frame wraps to one", [](pf::Clip& c) { c.gotoAndPlay(30); }, 30, 1},
        {"goto beyond the end clamps", [](pf::Clip& c) { c.gotoAndStop(99); }, 30, 30},
    };
    for (const auto& k : cases) {
        // A new clip for each case, so that no play state or frame carries over from the one
        // before.
        auto c = clipOf(30);
        stage().addChild(c);
        k.act(*c);
        EXPECT_EQ(c->currentFrame(), k.now) << k.what;
        app->tick();
        EXPECT_EQ(c->currentFrame(), k.next) << k.what;
        stage().removeChild(c.get());
    }
}

TEST_F(TimelineTest, ClipOffTheDisplayKeepsItsFrame) {
    auto c = clipOf(10);
    ticks(3);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(TimelineTest, StopOnLastFrameIsReachedAfterTotalMinusOneFrames) {
    auto c = clipOf(30);
    // The script captures a raw pointer because the clip keeps the script: a shared_ptr in it
    // would make the clip own itself and never be freed.
    c->addFrameScript(30, [raw = c.get()] { raw->stop(); });
    stage().addChild(c);
    // Frame 1 shows before any tick, so 28 ticks lead to frame 29 and the 29th to frame 30.
    ticks(28);
    EXPECT_NE(c->currentFrame(), c->totalFrames());
    ticks(1);
    EXPECT_EQ(c->currentFrame(), c->totalFrames());
    ticks(5);
    EXPECT_EQ(c->currentFrame(), 30);
}

TEST_F(TimelineTest, FrameOneScriptRunsBeforeTheFirstAdvanceAndAgainOnWrap) {
    // A saw that rests on frame 1 until told to swing, then comes back and rests again.
    auto c = clipOf(4);
    int restings = 0;
    c->addFrameScript(1, [&, raw = c.get()] {
        ++restings;
        raw->stop();
    });
    stage().addChild(c);
    // The frame 1 script stops the clip before its first step, so both ticks leave it on 1.
    ticks(2);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(restings, 1);
    // play() does not run the resting script again: three ticks go from 1 to 4, and the fourth
    // wraps to 1, where the script runs a second time.
    c->play();
    ticks(3);
    EXPECT_EQ(c->currentFrame(), 4);
    ticks(1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(restings, 2);
    ticks(2);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(TimelineTest, GotoToTheFrameShownRunsNoScript) {
    auto c = clipOf(5);
    int runs = 0;
    c->addFrameScript(1, [&, raw = c.get()] {
        ++runs;
        // If a goto to the frame already shown called for its script again, the script would keep
        // calling itself up tick after tick and runs would pass 1.
        raw->gotoAndStop(1);
    });
    stage().addChild(c);
    ticks(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimelineTest, ScriptOfAFrameReachedByGotoRunsInTheNextScriptPhase) {
    auto c = clipOf(30);
    std::vector<int> log;
    c->addFrameScript(20, [&, raw = c.get()] {
        log.push_back(raw->currentFrame());
        raw->gotoAndPlay(21);
    });
    stage().addChild(c);
    c->gotoAndPlay(19);
    app->tick();  // advances onto 20: its script sends it to 21
    EXPECT_EQ(log, (std::vector<int>{20}));
    EXPECT_EQ(c->currentFrame(), 21);
    app->tick();
    EXPECT_EQ(c->currentFrame(), 22);
}

TEST_F(TimelineTest, TracksPlaceChildrenPerFrameAndStillChildrenAreLeftToCode) {
    auto c = clipOf(3);
    auto moving = std::make_shared<pf::Shape>();
    auto still = std::make_shared<pf::Shape>();
    c->addChild(moving);
    c->addChild(still);
    // One entry per frame: present or not, then x and y. Frame 2 puts the shape at x 10, and frame
    // 3 marks it absent.
    c->addTrack(moving.get(), {{true, 0, 0}, {true, 10, 0}, {false, 20, 0}});
    // The same entry in all three frames, so the timeline has nothing to move here and the
    // rotation set by code survives the tick.
    c->addTrack(still.get(), {{true, 5, 5}, {true, 5, 5}, {true, 5, 5}});
    stage().addChild(c);
    still->setRotation(30);  // an arm aimed by code
    app->tick();
    EXPECT_EQ(moving->x(), 10);
    EXPECT_EQ(still->rotation(), 30);
    app->tick();
    EXPECT_TRUE(moving->timelineAbsent());
}

// A script that changes other clips in the middle of the pass: the pass goes by the clips
// on the stage when it began, in their order then, each doing what it has to at its turn.
TEST_F(TimelineTest, ScriptThatChangesOtherClipsMidPassTable) {
    struct Clips {
        std::shared_ptr<pf::Container> host;
        std::shared_ptr<pf::Clip> a, b, made;
    };
    struct Case {
        const char* what;
        // Puts b ahead of a among the children, so b's turn in the pass is already over when a's
        // script runs.
        bool bFirst;
        bool bStopped;
        std::function<void(Clips&)> act;  // a's script on its frame 3, in the second frame
        // b's frame and the runs of its frame-3 script after that frame, and after the next.
        std::vector<int> seen;
    };
    // In the first case a lands on frame 3 in the second tick and starts b, whose turn is still to
    // come: b steps from 1 to 2. In the third tick b reaches 3 and its script runs, which gives
    // {2, 0, 3, 1}. With b in front its turn has passed, so the same steps come one tick later:
    // {1, 0, 2, 0}.
    const std::vector<Case> cases = {
        {"a stopped clip started after the script's own plays now",
         false,
         true,
         [](Clips& k) { k.b->play(); },
         {2, 0, 3, 1}},
        {"a stopped clip started before it waits a frame",
         true,
         true,
         [](Clips& k) { k.b->play(); },
         {1, 0, 2, 0}},
        {"a clip taken off misses its step",
         false,
         false,
         [](Clips& k) { k.host->removeChild(k.b.get()); },
         {2, 0, 2, 0}},
        {"a clip moved in front still steps in the old order",
         false,
         false,
         [](Clips& k) { k.host->setChildIndex(k.b.get(), 0); },
         {3, 1, 1, 1}},
        {"a clip taken off and put back steps",
         false,
         false,
         [](Clips& k) {
             k.host->removeChild(k.b.get());
             k.host->addChild(k.b);
         },
         {3, 1, 1, 1}},
        {"a goto on a stopped clip runs its script in the next script phase",
         false,
         true,
         [](Clips& k) { k.b->gotoAndStop(3); },
         {3, 0, 3, 1}},
        {"a clip put on the stage waits for the next frame",
         false,
         false,
         [](Clips& k) {
             k.made = clipOf(3);
             k.host->addChild(k.made);
         },
         {3, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        Clips k{std::make_shared<pf::Container>(), clipOf(3), clipOf(3), nullptr};
        int bScripts = 0;
        k.b->addFrameScript(3, [&] { ++bScripts; });
        k.host->addChild(c.bFirst ? k.b : k.a);
        k.host->addChild(c.bFirst ? k.a : k.b);
        if (c.bStopped) k.b->stop();
        // a needs two ticks to reach frame 3 and wraps on the third, so act runs once per case.
        k.a->addFrameScript(3, [&] { c.act(k); });
        stage().addChild(k.host);
        std::vector<int> seen, made;
        for (int frame = 0; frame < 3; ++frame) {
            app->tick();
            // After the first tick a's script has not run yet, so there is nothing to compare. The
            // two later ticks add one pair each.
            if (frame == 0) continue;
            seen.insert(seen.end(), {k.b->currentFrame(), bScripts});
            if (k.made) made.push_back(k.made->currentFrame());
        }
        EXPECT_EQ(seen, c.seen) << c.what;
        if (k.made) {
            // The clip made in the second tick still shows 1 at its end and takes its first step
            // in the third.
            EXPECT_EQ(made, (std::vector<int>{1, 2})) << c.what;
        }
        // The scripts hold references to this round's k and bScripts, so the clips have to leave
        // the stage before those go out of scope.
        stage().removeChildren();
    }
}

}  // namespace
