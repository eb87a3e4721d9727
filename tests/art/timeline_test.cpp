// Clips built from symbols: poses between keys, presence, frame actions, language frames.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "platform/text_field.h"
#include "tests/art/fixture_files.h"

namespace {

// Builds clips from a fixture library, moves their playheads and checks what the children look
// like on each frame. Poses and presence are tested by jumping with gotoAndStop(), while frame
// actions are tested by stepping with advance(). Where an action matters from the start,
// runPendingScript() comes before the first advance(), so that the frame the clip already stands
// on has its say. Each test has its own library.
class Timeline : public ::testing::Test {
  protected:
    pf::art::Library lib = art_test::fixtureLibrary();
};

struct PoseAt {
    int frame;
    double x, y, alpha;
};

TEST_F(Timeline, PosesBetweenKeysAreInterpolatedAndEased) {
    auto clip = lib.create("moverMc");
    auto* ball = clip->getChildByName("ball");
    ASSERT_NE(ball, nullptr);
    // 1 -> 5 linear, 5 -> 9 eased in (t squared), held after the last key.
    const PoseAt expected[] = {
        {1, 0, 7, 1},       {3, 50, 7, 0.75}, {5, 100, 7, 0.5},
        {7, 125, 7, 0.375}, {9, 200, 7, 0},   {10, 200, 7, 0},
    };
    // The ball is looked up once and read on every frame, so a jump must pose the existing child
    // and not replace it.
    for (const auto& e : expected) {
        clip->gotoAndStop(e.frame);
        EXPECT_DOUBLE_EQ(ball->x(), e.x) << "frame " << e.frame;
        EXPECT_DOUBLE_EQ(ball->y(), e.y) << "frame " << e.frame;
        EXPECT_DOUBLE_EQ(ball->alpha(), e.alpha) << "frame " << e.frame;
    }
}

TEST_F(Timeline, HoldKeepsTheValueUntilTheNextKey) {
    auto clip = lib.create("moverMc");
    auto* spinner = clip->getChildByName("spinner");
    // Interpolating from 0 on frame 1 to 90 on frame 4 would already show 30 on frame 2, so frames
    // 2 and 3 are the ones that prove the hold.
    for (int f = 1; f <= 3; ++f) {
        clip->gotoAndStop(f);
        EXPECT_EQ(spinner->rotation(), 0) << "frame " << f;
    }
    clip->gotoAndStop(4);
    EXPECT_EQ(spinner->rotation(), 90);
}

TEST_F(Timeline, ChildIsOnlyOnItsShownFrames) {
    auto clip = lib.create("moverMc");
    // The pointer is used on frames where the flag is not shown: an absent child stays in the clip
    // and is only marked, so code may hold on to it.
    auto* flag = clip->getChildByName("flag");
    const bool shown[] = {false, true, true, false, false, true, false, false, false, false};
    for (int f = 1; f <= 10; ++f) {
        clip->gotoAndStop(f);
        EXPECT_EQ(!flag->timelineAbsent(), shown[f - 1]) << "frame " << f;
    }
}

TEST_F(Timeline, AbsentChildLeavesTheBounds) {
    auto clip = lib.create("blinkerMc");
    const double open = clip->height();
    clip->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(open, 10);
    EXPECT_DOUBLE_EQ(clip->height(), 14);  // the lid is over the eye
    clip->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(clip->height(), open);
}

TEST_F(Timeline, StopActionHoldsThePlayhead) {
    auto clip = lib.create("stopperMc");
    clip->runPendingScript();
    // Two steps reach frame 3, where the stop takes hold. The other four must leave the playhead
    // there.
    for (int i = 0; i < 6; ++i) clip->advance();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    // play() has to get away from frame 3 without its stop catching the clip again, so two steps
    // give 5. Then 1, 2 and 3 follow, and the fourth step is spent resting on 3.
    clip->play();
    clip->advance();
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->advance();  // wraps; frame 1 has no action, so it plays on to 3 again
    clip->advance();
    clip->advance();
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(Timeline, StopOnFrameOneRestsTheClipAtOnce) {
    auto clip = lib.create("blinkerMc");
    // Frame 1 is never entered by a step, so its stop takes effect through this call. The
    // advance() after it must then change nothing.
    clip->runPendingScript();
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(Timeline, LoopFrameIsPassedOverWhilePlayingAndRestedOnWhenStopped) {
    auto walker = lib.create("walkerMc");
    walker->runPendingScript();
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        walker->advance();
        shown.push_back(walker->currentFrame());
    }
    // Frame 4 sends the playhead back to 1 and must never be seen while playing, so 1 follows 3
    // directly.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 2, 3}));

    walker->gotoAndStop(4);  // standing
    // This gives frame 4's action its chance to run. On a stopped clip it must not send the
    // playhead back to 1.
    walker->runPendingScript();
    EXPECT_EQ(walker->currentFrame(), 4);
    EXPECT_EQ(walker->getChildByName("foot")->x(), 5);
    walker->play();  // walking again starts the cycle over
    walker->advance();
    EXPECT_EQ(walker->currentFrame(), 1);
}

TEST_F(Timeline, LanguageFramesShowOneTextEach) {
    auto clip = lib.create("labelMc");
    const char* texts[] = {"Play", "Oyna", "Spielen", "Jouer", "Gioca", "Jugar", "Jogar", "Играть"};
    for (int f = 1; f <= 8; ++f) {
        clip->gotoAndStop(f);
        std::vector<std::string> shown;
        for (const auto& child : clip->children()) {
            auto* text = dynamic_cast<pf::TextField*>(child.get());
            // All the language texts are children of the clip at once, so only those present on
            // this frame count.
            if (text && !text->timelineAbsent()) shown.push_back(text->text);
        }
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(shown.size(), 1u) << "frame " << f;
        EXPECT_EQ(shown.front(), texts[f - 1]);
    }
}

TEST_F(Timeline, TextStyleIsCarried) {
    auto clip = lib.create("scoreMc");
    auto* text = clip->childAs<pf::TextField>("scoreText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(text->size, 40);
    EXPECT_FALSE(text->bold);
    EXPECT_EQ(text->x(), 10);
    text->setNumber(1234);
    EXPECT_EQ(text->text, "1234");
}

TEST_F(Timeline, StillChildIsLeftToTheCode) {
    // The arm is aimed by code every frame; the timeline must not put it back.
    auto clip = lib.create("figureMc");
    auto* arm = clip->getChildByName("kol");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->x(), -4);
    EXPECT_EQ(arm->y(), -40);
    arm->setRotation(-30);
    // Both the jump and the step are chances for the timeline to pose its children again. The
    // angle set above has to outlast them.
    clip->gotoAndStop(1);
    clip->advance();
    EXPECT_EQ(arm->rotation(), -30);
}

TEST_F(Timeline, PaletteNamedShapeAndLayerPaintMeet) {
    auto clip = lib.create("blinkerMc");
    auto* eye = clip->childAs<pf::Shape>("eye");
    ASSERT_NE(eye, nullptr);
    ASSERT_EQ(eye->primitives().size(), 1u);
    const auto& p = eye->primitives().front();
    EXPECT_EQ(p.kind, pf::Primitive::Kind::ellipse);
    EXPECT_TRUE(p.filled);
    EXPECT_EQ(p.fill.r, 255);  // the layer's "red" fills the named shape
    EXPECT_EQ(p.x, -5);
    EXPECT_EQ(p.w, 10);
}

}  // namespace
