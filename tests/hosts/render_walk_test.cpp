// The display walk: what is drawn, where, how transparent, and in which order.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "platform/render.h"
#include "tests/hosts/recording_canvas.h"
#include "tests/support/app_fixture.h"

namespace {

using hosts_support::boundsOf;
using hosts_support::RecordingCanvas;
using hosts_support::totalArea;
using RenderWalkTest = testing_support::AppTest;

std::shared_ptr<pf::Shape> square(double size, pf::Color c) {
    auto s = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.w = p.h = size;
    p.fill = c;
    s->addPrimitive(p);
    return s;
}

constexpr pf::Color kRed{255, 0, 0, 255};
constexpr pf::Color kGreen{0, 255, 0, 255};
constexpr pf::Color kBlue{0, 0, 255, 255};

bool anyVertexOf(const std::vector<pf::Vertex>& v, pf::Color c) {
    for (const auto& x : v)
        if (x.color.r == c.r && x.color.g == c.g && x.color.b == c.b) return true;
    return false;
}

// One object of each kind the walk must leave out, beside one it must draw.
struct Scene {
    std::shared_ptr<pf::Container> root = std::make_shared<pf::Container>();
    std::shared_ptr<pf::Shape> shown = square(10, kRed);
    std::shared_ptr<pf::Container> hidden = std::make_shared<pf::Container>();
    std::shared_ptr<pf::Shape> absent = square(10, kGreen);
    std::shared_ptr<pf::Shape> box = square(10, kBlue);

    Scene() {
        shown->setX(100);
        hidden->setVisible(false);
        hidden->addChild(square(10, kGreen));
        auto hiddenBox = square(10, kGreen);
        hiddenBox->drawn = false;
        hidden->addChild(hiddenBox);
        absent->setTimelineAbsent(true);
        box->drawn = false;
        for (auto o : {pf::DisplayPtr(shown), pf::DisplayPtr(hidden), pf::DisplayPtr(absent),
                       pf::DisplayPtr(box)})
            root->addChild(o);
    }
};

TEST_F(RenderWalkTest, SkipsHiddenAbsentAndCollisionBoxes) {
    Scene scene;
    pf::Renderer r;
    RecordingCanvas canvas;
    r.draw(*scene.root, {}, canvas, false);
    const auto v = canvas.allVertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(anyVertexOf(v, kRed));
    EXPECT_EQ(boundsOf(v).left, 100);
}

TEST_F(RenderWalkTest, CollisionBoxesAreOutlinedWhenAsked) {
    Scene scene;
    pf::Renderer r;
    RecordingCanvas canvas;
    r.draw(*scene.root, {}, canvas, true);
    const auto v = canvas.allVertices();
    EXPECT_TRUE(anyVertexOf(v, kRed));
    EXPECT_TRUE(anyVertexOf(v, pf::kCollisionBoxColor));
    // Not filled in its own colour, and the hidden container's box stays hidden.
    EXPECT_FALSE(anyVertexOf(v, kBlue));
    EXPECT_FALSE(anyVertexOf(v, kGreen));
    std::vector<pf::Vertex> outline;
    for (const auto& x : v)
        if (x.color.g == 0 && x.color.r == 255 && x.color.b == 255) outline.push_back(x);
    const double w = pf::kCollisionBoxLine;
    EXPECT_NEAR(totalArea(outline), (10 + w) * (10 + w) - (10 - w) * (10 - w), 1e-3);
}

TEST_F(RenderWalkTest, CollisionBoxLineKeepsItsWidthInScaledClips) {
    auto parent = std::make_shared<pf::Container>();
    parent->setScaleX(10);
    parent->setScaleY(10);
    auto box = square(10, kBlue);
    box->drawn = false;
    parent->addChild(box);
    // Fully transparent: the art is gone but the box still counts in collisions.
    parent->setAlpha(0);
    pf::Renderer r;
    RecordingCanvas canvas;
    r.draw(*parent, parent->localMatrix(), canvas, true);
    const double w = pf::kCollisionBoxLine;
    EXPECT_NEAR(totalArea(canvas.allVertices()), (100 + w) * (100 + w) - (100 - w) * (100 - w),
                1e-2);
}

TEST_F(RenderWalkTest, AlphaMultipliesDownTheTree) {
    auto outer = std::make_shared<pf::Container>();
    auto inner = std::make_shared<pf::Container>();
    auto s = square(10, {10, 20, 30, 200});
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    outer->addChild(inner);
    inner->addChild(s);
    pf::Renderer r;
    RecordingCanvas canvas;
    r.draw(*outer, {}, canvas, false);
    const auto v = canvas.allVertices();
    ASSERT_FALSE(v.empty());
    for (const auto& x : v) EXPECT_EQ(x.color.a, 50);
}

// The triangles must land where the display tree's own geometry says the shape is.
TEST_F(RenderWalkTest, NestedTransformsMatchTheTreeBounds) {
    auto a = std::make_shared<pf::Container>();
    auto b = std::make_shared<pf::Container>();
    auto s = square(40, kRed);
    a->setPosition(300, 200);
    a->setRotation(30);
    a->setScaleX(2);
    b->setPosition(50, -20);
    b->setRotation(-75);
    b->setScaleY(-1.5);
    s->setPosition(5, 5);
    stage().addChild(a);
    a->addChild(b);
    b->addChild(s);
    pf::Renderer r;
    RecordingCanvas canvas;
    r.drawStage(*app, canvas);
    const pf::Rect drawn = boundsOf(canvas.allVertices());
    const pf::Rect expected = s->getBounds(nullptr);
    EXPECT_NEAR(drawn.left, expected.left, 1e-3);
    EXPECT_NEAR(drawn.top, expected.top, 1e-3);
    EXPECT_NEAR(drawn.right, expected.right, 1e-3);
    EXPECT_NEAR(drawn.bottom, expected.bottom, 1e-3);
}

TEST_F(RenderWalkTest, TextKeepsItsPlaceBetweenShapes) {
    auto root = std::make_shared<pf::Container>();
    auto t = std::make_shared<pf::TextField>();
    t->text = "Skor 120";
    t->size = 40;
    t->color = {255, 255, 0, 255};
    t->align = pf::TextField::Align::center;
    t->setPosition(800, 30);
    t->setAlpha(0.5);
    root->addChild(square(10, kRed));
    root->addChild(t);
    root->addChild(square(10, kGreen));
    pf::Renderer r;
    RecordingCanvas canvas;
    r.draw(*root, {}, canvas, false);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_TRUE(anyVertexOf(std::get<0>(canvas.calls[0]), kRed));
    EXPECT_TRUE(anyVertexOf(std::get<0>(canvas.calls[2]), kGreen));
    const auto& run = std::get<pf::TextRun>(canvas.calls[1]);
    EXPECT_EQ(run.text, "Skor 120");
    EXPECT_EQ(run.size, 40);
    EXPECT_EQ(run.align, pf::TextField::Align::center);
    EXPECT_EQ(run.color.a, 128);
    EXPECT_EQ(run.transform.tx, 800);
    EXPECT_EQ(run.transform.ty, 30);
}

TEST_F(RenderWalkTest, ChangedPrimitivesAreRedrawnNotServedFromTheCache) {
    auto s = square(10, kRed);
    pf::Renderer r;
    RecordingCanvas first, second;
    r.draw(*s, {}, first, false);
    EXPECT_EQ(r.cachedShapes(), 1u);
    auto changed = s->primitives();
    changed[0].w = 30;
    changed[0].fill = kGreen;
    s->setPrimitives(changed);
    r.draw(*s, {}, second, false);
    const auto v = second.allVertices();
    EXPECT_EQ(boundsOf(v).right, 30);
    EXPECT_TRUE(anyVertexOf(v, kGreen));

    // Grown after it was drawn: the cache must not take the grown geometry for what it drew.
    pf::Primitive wider = changed[0];
    wider.w = 50;
    s->addPrimitive(wider);
    RecordingCanvas third;
    r.draw(*s, {}, third, false);
    EXPECT_EQ(boundsOf(third.allVertices()).right, 50);
}

// With output pixels, slanted edges get a one-pixel fringe that fades out, drawn right after
// its own primitive and before the next; the level and upright edges of a box get none.
TEST_F(RenderWalkTest, FringeFadesOutOnePixelBeyondSlantedEdges) {
    auto s = std::make_shared<pf::Shape>();
    pf::Primitive diamond;
    diamond.kind = pf::Primitive::Kind::polygon;
    diamond.points = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    diamond.fill = kRed;
    s->addPrimitive(diamond);
    pf::Primitive top;
    top.x = top.y = 4;
    top.w = top.h = 2;
    top.fill = kBlue;
    s->addPrimitive(top);
    auto parent = std::make_shared<pf::Container>();
    parent->setScaleX(3);
    parent->setScaleY(3);
    parent->addChild(s);
    pf::Renderer r;
    RecordingCanvas canvas;
    canvas.pixel = 0.5;
    r.draw(*parent, parent->localMatrix(), canvas, false);
    const auto v = canvas.allVertices();
    std::vector<pf::Vertex> solid, faded;
    size_t lastRed = 0, firstBlue = v.size();
    bool blueFaded = false;
    for (size_t i = 0; i < v.size(); ++i) {
        (v[i].color.a == 0 ? faded : solid).push_back(v[i]);
        if (v[i].color.r == 255) lastRed = i;
        if (v[i].color.b == 255 && i < firstBlue) firstBlue = i;
        if (v[i].color.b == 255 && v[i].color.a == 0) blueFaded = true;
    }
    // The fill stays where it was; the fringe is half a canvas unit at any scale (a little
    // more at the mitred corners).
    const pf::Rect inner = boundsOf(solid), outer = boundsOf(faded);
    EXPECT_NEAR(inner.left, 0, 1e-4);
    EXPECT_NEAR(inner.right, 30, 1e-4);
    EXPECT_NEAR(outer.left, -0.5 * std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(outer.bottom, 30 + 0.5 * std::sqrt(2.0), 1e-4);
    EXPECT_LT(lastRed, firstBlue);
    EXPECT_FALSE(blueFaded);
}

// A shape that keeps its place keeps its fringe; whatever changes in between (a move, a fade,
// one that fades it out, a move back), each frame hands over what a fresh renderer would.
TEST_F(RenderWalkTest, KeptFringeMatchesAFreshOneFrameForFrame) {
    auto s = std::make_shared<pf::Shape>();
    pf::Primitive diamond;
    diamond.kind = pf::Primitive::Kind::polygon;
    diamond.points = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    diamond.fill = {200, 10, 10, 180};
    s->addPrimitive(diamond);
    auto parent = std::make_shared<pf::Container>();
    parent->addChild(s);
    auto bytes = [](const std::vector<pf::Vertex>& v) {
        std::vector<std::tuple<float, float, int, int, int, int>> out;
        for (const auto& x : v)
            out.emplace_back(x.x, x.y, x.color.r, x.color.g, x.color.b, x.color.a);
        return out;
    };
    pf::Renderer kept;
    const struct {
        double x, alpha;
    } frames[] = {{0, 1}, {0, 1}, {3.25, 1}, {3.25, 0.5}, {3.25, 0.001}, {0, 0.3}, {0, 1}};
    for (const auto& f : frames) {
        s->setX(f.x);
        s->setAlpha(f.alpha);
        RecordingCanvas a, b;
        a.pixel = b.pixel = 0.5;
        kept.draw(*parent, {}, a, false);
        pf::Renderer fresh;
        fresh.draw(*parent, {}, b, false);
        EXPECT_EQ(bytes(a.allVertices()), bytes(b.allVertices())) << f.x << " " << f.alpha;
    }
}

// The stage leaves out a shape only when nothing it draws, fringe and stroke corners
// included, can reach onto the stage; any other canvas gets everything.
TEST_F(RenderWalkTest, TheStageLeavesOutOnlyWhatLiesWhollyOffIt) {
    struct Case {
        const char* what;
        double x, y;
        bool shows;
    };
    const Case cases[] = {
        {"on the stage", 100, 100, true},
        {"across the left edge", -25, 100, true},
        {"half a pixel left of it, within a fringe's reach", -50.5, 100, true},
        {"left of it", -60, 100, false},
        {"above it", 100, -60, false},
        {"right of it", 1610, 100, false},
        {"below it", 100, 910, false},
        {"across the bottom right corner", 1580, 880, true},
    };
    for (const Case& c : cases) {
        stage().removeChildren();
        auto world = std::make_shared<pf::Container>();
        world->setPosition(c.x - 1000, c.y);
        auto s = square(50, kRed);
        s->setX(1000);
        world->addChild(s);
        stage().addChild(world);
        pf::Renderer r;
        RecordingCanvas onStage, anywhere;
        onStage.pixel = 1;
        r.drawStage(*app, onStage);
        r.draw(stage(), stage().localMatrix(), anywhere, false);
        EXPECT_EQ(anyVertexOf(onStage.allVertices(), kRed), c.shows) << c.what;
        EXPECT_TRUE(anyVertexOf(anywhere.allVertices(), kRed)) << c.what;
    }

    // A thick line off the left edge whose sharp corner's mitre reaches onto the stage,
    // though its bounds end short of it.
    stage().removeChildren();
    auto line = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.kind = pf::Primitive::Kind::polyline;
    p.filled = false;
    p.points = {{-80, 120}, {-30, 140}, {-80, 160}};
    p.strokeWidth = 40;
    p.stroke = kBlue;
    line->addPrimitive(p);
    stage().addChild(line);
    ASSERT_LT(line->getBounds(nullptr).right, -4);
    pf::Renderer r;
    RecordingCanvas canvas;
    r.drawStage(*app, canvas);
    const auto v = canvas.allVertices();
    ASSERT_TRUE(anyVertexOf(v, kBlue));
    EXPECT_GT(boundsOf(v).right, 0);
}

}  // namespace
