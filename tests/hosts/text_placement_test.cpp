// Text placement: the corners of the placed, turned (and flipped) image must land where the
// field's transform puts the corners of its line box.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text_placement.h"

namespace {

// Where texel (u, v) of the image ends up, drawn the way SDL_RenderCopyEx draws it.
pf::Point texelOnCanvas(const pf::TextPlacement& p, double u, double v, int texW, int texH) {
    // The flip happens inside the destination rectangle, before the turn, so with it row 0 lands
    // at the bottom. No horizontal flip is modelled: a left to right mirror has to arrive as a
    // vertical flip plus a half turn.
    const double fx = u / texW, fy = p.flipVertical ? 1 - v / texH : v / texH;
    const double px = p.x + fx * p.width, py = p.y + fy * p.height;
    // The pivot is measured from the destination's top left corner, not from the canvas origin.
    // With y pointing down, a positive angle turns clockwise.
    const double cx = p.x + p.pivotX, cy = p.y + p.pivotY;
    const double r = p.angle * M_PI / 180, c = std::cos(r), s = std::sin(r);
    return {cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c};
}

TEST(TextPlacement, ImageCornersFollowTheFieldTransform) {
    using A = pf::TextField::Align;
    struct Case {
        const char* what;
        pf::Matrix transform;
        A align;
    };
    const std::vector<Case> cases = {
        {"plain", pf::Matrix::transform(100, 50, 1, 1, 0), A::left},
        {"centred", pf::Matrix::transform(800, 30, 1, 1, 0), A::center},
        {"right aligned and scaled", pf::Matrix::transform(10, 20, 2, 0.5, 0), A::right},
        {"turned", pf::Matrix::transform(300, 200, 1, 1, 35), A::left},
        {"turned and centred", pf::Matrix::transform(300, 200, 1.5, 1.5, -120), A::center},
        {"mirrored left to right", pf::Matrix::transform(400, 100, -1, 1, 0), A::left},
        {"mirrored top to bottom and turned", pf::Matrix::transform(400, 100, 1, -2, 60), A::right},
    };
    const int texW = 120, texH = 40, pixels = 32;
    for (const auto& c : cases) {
        pf::TextRun run;
        run.text = "x";
        run.size = 32;
        run.align = c.align;
        run.transform = c.transform;
        const pf::TextPlacement p = pf::placeText(run, pixels, texW, texH);
        // Texels are scaled back to field units. Here the run size and the pixel size are both 32,
        // so the box is 120 x 40.
        const double w = texW * run.size / pixels, h = texH * run.size / pixels;
        // The field's origin sits at the left end, middle or right end of the line, so the box
        // starts at 0, -60 or -120.
        const double left = c.align == A::left ? 0 : c.align == A::center ? -w / 2 : -w;
        for (auto [u, v] : {std::pair{0, 0}, {texW, 0}, {0, texH}, {texW, texH}}) {
            // For the centred case the bottom right texel is (-60 + 120, 40) in the field, which
            // the shift by (800, 30) takes to (860, 70).
            const pf::Point want = c.transform.apply(pf::Point{left + u * w / texW, v * h / texH});
            const pf::Point got = texelOnCanvas(p, u, v, texW, texH);
            EXPECT_NEAR(got.x, want.x, 1e-6) << c.what << " texel " << u << "," << v;
            EXPECT_NEAR(got.y, want.y, 1e-6) << c.what << " texel " << u << "," << v;
        }
    }
}

TEST(TextPlacement, PixelSizeFollowsScaleAndOutput) {
    pf::TextRun run;
    run.text = "12";
    run.size = 20;
    EXPECT_EQ(pf::textPixelSize(run, 1), 20);
    EXPECT_EQ(pf::textPixelSize(run, 1.5), 30);
    // Turning must not change the size: scale 2 at 45 degrees still gives 20 * 2 = 40.
    run.transform = pf::Matrix::transform(0, 0, 2, 2, 45);
    EXPECT_EQ(pf::textPixelSize(run, 1), 40);
    // A zero scale on one axis is enough for size 0, even though the other is 1.
    run.transform = pf::Matrix::transform(0, 0, 0, 1, 0);
    EXPECT_EQ(pf::textPixelSize(run, 1), 0);
    // The transform is reset first, so the 0 that follows can only come from the empty text.
    run.transform = {};
    run.text.clear();
    EXPECT_EQ(pf::textPixelSize(run, 1), 0);
}

}  // namespace
