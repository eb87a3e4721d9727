// Headless pictures: the stage and the contact sheet of a clip, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/headless/screenshot.h"
#include "platform/render.h"
#include "tests/hosts/png_pixels.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shapes.h"

namespace {

using hosts_support::describe;
using hosts_support::fileBytes;
using hosts_support::near;
using hosts_support::PngPixels;

constexpr pf::Color kBackdrop{20, 40, 60, 255};
constexpr pf::Color kRed{255, 0, 0, 255};
constexpr pf::Color kGreen{0, 255, 0, 255};
constexpr pf::Color kBlue{0, 0, 255, 255};

using testing_support::rect;

class ScreenshotTest : public testing_support::AppTest {
  protected:
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }

    // A backdrop, a red square, half-transparent white over part of it, text and a box.
    void buildScene() {
        stage().addChild(rect(0, 0, 1600, 900, kBackdrop));
        stage().addChild(rect(100, 100, 200, 200, kRed));
        auto veil = rect(200, 100, 100, 200, {255, 255, 255, 255});
        veil->setAlpha(0.5);
        stage().addChild(veil);
        auto text = std::make_shared<pf::TextField>();
        text->text = "Bölüm 3";
        text->size = 48;
        text->setPosition(800, 400);
        stage().addChild(text);
        auto box = rect(1000, 500, 200, 100, kBlue);
        box->drawn = false;
        stage().addChild(box);
    }

    testing_support::ScratchFolder dir{"shots"};
};

TEST_F(ScreenshotTest, SameSceneSameBytes) {
    buildScene();
    ASSERT_EQ(pf::saveScreenshot(*app, path("a.png")), "");
    ASSERT_EQ(pf::saveScreenshot(*app, path("b.png")), "");
    const std::string a = fileBytes(path("a.png"));
    EXPECT_GT(a.size(), 100u);
    EXPECT_EQ(a, fileBytes(path("b.png")));
}

TEST_F(ScreenshotTest, PixelsShowTheScene) {
    buildScene();
    ASSERT_EQ(pf::saveScreenshot(*app, path("scene.png")), "");
    PngPixels png(path("scene.png"));
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.width(), 1600);
    EXPECT_EQ(png.height(), 900);
    struct Probe {
        int x, y;
        pf::Color expected;
    };
    const std::vector<Probe> probes = {
        {150, 200, kRed},       {250, 200, {255, 128, 128, 255}},  // white at half alpha over red
        {1500, 800, kBackdrop}, {1100, 550, kBackdrop},  // a collision box is not drawn by default
        {1000, 550, kBackdrop},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(png.at(p.x, p.y), p.expected, 2))
            << p.x << "," << p.y << " is " << describe(png.at(p.x, p.y));
    // Some of the text's white lands in its line box.
    bool white = false;
    for (int y = 400; y < 460 && !white; ++y)
        for (int x = 800; x < 1050 && !white; ++x)
            white = near(png.at(x, y), {255, 255, 255, 255}, 0);
    EXPECT_TRUE(white);
}

// A disc over the backdrop: its rim blends the two colours, and no pixel is translucent
// (blending rounds the destination alpha down a step on some pixels).
TEST_F(ScreenshotTest, EdgesBlendAndEveryPixelIsOpaque) {
    buildScene();
    auto disc = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.kind = pf::Primitive::Kind::ellipse;
    p.x = 1200;
    p.y = 100;
    p.w = p.h = 200;
    p.fill = {250, 250, 250, 255};
    disc->addPrimitive(p);
    stage().addChild(disc);
    ASSERT_EQ(pf::saveScreenshot(*app, path("edges.png")), "");
    PngPixels png(path("edges.png"));
    ASSERT_TRUE(png.loaded());
    int translucent = 0, blended = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const pf::Color c = png.at(x, y);
            if (c.a != 255) ++translucent;
            const bool rim = std::abs(std::hypot(x + 0.5 - 1300, y + 0.5 - 200) - 100) < 1.5;
            if (rim && c.r > kBackdrop.r + 20 && c.r < 230) ++blended;
        }
    EXPECT_EQ(translucent, 0);
    // Most of the rim's pixels are in between: a hard edge would give almost none.
    EXPECT_GT(blended, 2 * 3.14159 * 100 * 0.5);
}

TEST_F(ScreenshotTest, CollisionBoxesShowWhenTheAppAsks) {
    buildScene();
    app->showCollisionBoxes = true;
    ASSERT_EQ(pf::saveScreenshot(*app, path("boxes.png")), "");
    PngPixels png(path("boxes.png"));
    ASSERT_TRUE(png.loaded());
    EXPECT_TRUE(near(png.at(1000, 550), pf::kCollisionBoxColor, 2)) << describe(png.at(1000, 550));
    EXPECT_TRUE(near(png.at(1100, 550), kBackdrop, 2));  // outlined, not filled
}

// Three frames, each showing one colour; the same collision box on all of them.
pf::ClipPtr threeFrameClip() {
    auto clip = std::make_shared<pf::Clip>();
    clip->setTotalFrames(3);
    const pf::Color colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        auto s = rect(0, 0, 100, 100, colours[i]);
        clip->addChild(s);
        std::vector<pf::ChildPose> poses(3);
        for (int f = 0; f < 3; ++f) poses[f].present = f == i;
        clip->addTrack(s.get(), poses);
    }
    auto box = rect(20, 20, 60, 60, {0, 0, 0, 255});
    box->drawn = false;
    clip->addChild(box);
    return clip;
}

TEST_F(ScreenshotTest, ContactSheetShowsEachFrameInItsOwnCell) {
    auto clip = threeFrameClip();
    clip->gotoAndStop(2);
    ASSERT_EQ(pf::saveContactSheet(*clip, path("sheet.png"), "sheet"), "");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());

    PngPixels png(path("sheet.png"));
    ASSERT_TRUE(png.loaded());
    // Where each colour lies on the sheet, on average.
    const pf::Color colours[] = {kRed, kGreen, kBlue, pf::kCollisionBoxColor};
    double sx[4] = {}, sy[4] = {}, n[4] = {};
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            for (int c = 0; c < 4; ++c)
                if (near(png.at(x, y), colours[c], 0)) {
                    sx[c] += x;
                    sy[c] += y;
                    ++n[c];
                }
    for (int c = 0; c < 4; ++c) ASSERT_GT(n[c], 0) << "colour " << c;
    const double midX = png.width() / 2.0, midY = png.height() / 2.0;
    // Frame 1 top left, frame 2 top right, frame 3 bottom left; boxes in all three.
    EXPECT_LT(sx[0] / n[0], midX);
    EXPECT_LT(sy[0] / n[0], midY);
    EXPECT_GT(sx[1] / n[1], midX);
    EXPECT_LT(sy[1] / n[1], midY);
    EXPECT_LT(sx[2] / n[2], midX);
    EXPECT_GT(sy[2] / n[2], midY);
    EXPECT_NEAR(n[0], n[1], n[0] * 0.01);
    EXPECT_GT(n[3], 3 * 60 * 4 * pf::kCollisionBoxLine * 0.9);
}

}  // namespace
