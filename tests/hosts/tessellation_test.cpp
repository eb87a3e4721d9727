// Triangles of each primitive: they must cover exactly the shape's area and stay inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ear_clipping.h"
#include "platform/tessellate.h"
#include "tests/hosts/recording_canvas.h"

namespace {

using hosts_support::boundsOf;
using hosts_support::totalArea;
using K = pf::Primitive::Kind;

constexpr pf::Color kRed{255, 0, 0, 255};

// For an ellipse, x, y, w and h are its bounding box: 200 x 100 means radii of 100 and 50. The
// radius argument matters only to round rects.
pf::Primitive box(K kind, double x, double y, double w, double h, double radius = 0) {
    pf::Primitive p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.radius = radius;
    p.fill = kRed;
    return p;
}

// Only polygons are filled. A polyline from here has neither fill nor a stroke set, so it draws
// nothing until outlined() gives it a width, and one of the empty cases relies on that.
pf::Primitive poly(K kind, std::vector<pf::Point> pts) {
    pf::Primitive p;
    p.kind = kind;
    p.points = std::move(pts);
    p.fill = kRed;
    p.filled = kind == K::polygon;
    return p;
}

// The primitive is taken by value, so the caller's copy keeps its fill. Turning the fill off
// leaves the stroke as the only area to measure.
pf::Primitive outlined(pf::Primitive p, double width) {
    p.filled = false;
    p.strokeWidth = width;
    p.stroke = kRed;
    return p;
}

// The same outline walked the other way round, for checking that the result does not depend on
// winding.
std::vector<pf::Point> reversed(std::vector<pf::Point> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// The area is 100 * 30 for the bar plus 30 * 70 for the leg, 5100 in all. The inward corner is at
// (30, 30).
const std::vector<pf::Point> kL = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};

std::vector<pf::Point> star() {
    std::vector<pf::Point> s;
    for (int i = 0; i < 10; ++i) {
        // Points alternate between radius 100 and 40 in steps of 36 degrees, so every second
        // corner is concave. The leftmost tip, at 144 degrees, has x = 100 * cos 144° = -80.9,
        // which is the bound in the table.
        const double r = i % 2 ? 40 : 100, t = M_PI * i / 5;
        s.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return s;
}

struct Case {
    std::string what;
    pf::Primitive primitive;
    double area;
    double areaTolerance;  // relative
    pf::Rect bounds;
    double boundsTolerance;  // units
};

TEST(Tessellation, AreaAndBoundsTable) {
    // Rounding takes (4 - pi) * r * r off the full rectangle: 6000 - 85.8, about 5914.2.
    const double roundRectArea = 100 * 60 - (4 - M_PI) * 10 * 10;
    // Curved shapes get looser area tolerances because straight chords cut a little off each arc.
    // With a height of 20, a radius of 50 is expected to be limited to 10. Strokes are centred on
    // the path, so the 10 wide outline of a 100 x 50 rect spans 110 x 60 around a 90 x 40 gap, an
    // area of 3000.
    const std::vector<Case> cases = {
        {"rect", box(K::rect, 10, 20, 100, 50), 5000, 1e-9, {10, 20, 110, 70}, 1e-4},
        {"ellipse", box(K::ellipse, 0, 0, 200, 100), M_PI * 100 * 50, 0.005, {0, 0, 200, 100}, 0.5},
        {"round rect",
         box(K::roundRect, 0, 0, 100, 60, 10),
         roundRectArea,
         0.005,
         {0, 0, 100, 60},
         1e-4},
        {"round rect, radius past half the height",
         box(K::roundRect, 0, 0, 100, 20, 50),
         100 * 20 - (4 - M_PI) * 10 * 10,
         0.01,
         {0, 0, 100, 20},
         1e-4},
        {"concave L", poly(K::polygon, kL), 5100, 1e-9, {0, 0, 100, 100}, 1e-4},
        {"concave L, other winding",
         poly(K::polygon, reversed(kL)),
         5100,
         1e-9,
         {0, 0, 100, 100},
         1e-4},
        {"star",
         poly(K::polygon, star()),
         pf::polygonArea(star()),
         1e-6,
         {-80.9, -95.1, 100, 95.1},
         0.1},
        {"repeated and collinear points",
         poly(K::polygon, {{0, 0}, {50, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}),
         10000,
         1e-9,
         {0, 0, 100, 100},
         1e-4},
        {"rect outline",
         outlined(box(K::rect, 0, 0, 100, 50), 10),
         110 * 60 - 90 * 40,
         1e-6,
         {-5, -5, 105, 55},
         1e-4},
        {"straight line",
         outlined(poly(K::polyline, {{0, 0}, {100, 0}}), 4),
         400,
         1e-6,
         {0, -2, 100, 2},
         1e-4},
        // A mitred right angle gains at the outer corner what it loses at the inner one.
        {"mitred corner",
         outlined(poly(K::polyline, {{0, 0}, {100, 0}, {100, 100}}), 10),
         2000,
         1e-6,
         {0, -5, 105, 100},
         1e-4},
    };
    for (const auto& c : cases) {
        std::vector<pf::Vertex> v;
        pf::tessellate(c.primitive, v);
        // The output is a plain list of triangles, three vertices each with nothing shared, so any
        // remainder means a broken triangle.
        ASSERT_EQ(v.size() % 3, 0u) << c.what;
        EXPECT_NEAR(totalArea(v), c.area, c.area * c.areaTolerance) << c.what;
        const pf::Rect b = boundsOf(v);
        EXPECT_NEAR(b.left, c.bounds.left, c.boundsTolerance) << c.what;
        EXPECT_NEAR(b.top, c.bounds.top, c.boundsTolerance) << c.what;
        EXPECT_NEAR(b.right, c.bounds.right, c.boundsTolerance) << c.what;
        EXPECT_NEAR(b.bottom, c.bounds.bottom, c.boundsTolerance) << c.what;
    }
}

// Summed areas alone would not see a triangle that pokes out while another one overlaps.
TEST(Tessellation, ConcaveFillStaysInside) {
    for (const auto& pts : {kL, reversed(kL), star()}) {
        const auto p = poly(K::polygon, pts);
        std::vector<pf::Vertex> v;
        pf::tessellate(p, v);
        for (size_t i = 0; i < v.size(); i += 3) {
            // A triangle's centroid is always inside it, so one filling the notch is found out:
            // (100, 30), (30, 30), (30, 100) has its centroid at (53.3, 53.3), outside the L.
            const pf::Point centroid{(v[i].x + v[i + 1].x + v[i + 2].x) / 3.0,
                                     (v[i].y + v[i + 1].y + v[i + 2].y) / 3.0};
            EXPECT_TRUE(p.hits(centroid)) << centroid.x << "," << centroid.y;
        }
    }
}

TEST(Tessellation, FillAndOutlineTakeTheirOwnColours) {
    auto p = box(K::rect, 0, 0, 10, 10);
    p.strokeWidth = 2;
    p.stroke = {0, 0, 255, 255};
    std::vector<pf::Vertex> v;
    pf::tessellate(p, v);
    // The order matters as well as the count: the fill's 6 vertices come first, so the stroke's 4
    // * 6 are painted over it. The loop below tells them apart by blue, 0 in the fill and 255 in
    // the stroke.
    ASSERT_EQ(v.size(), 6u + 24u);  // two fill triangles, then a quad per side
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].color.b, i < 6 ? 0 : 255) << i;
}

TEST(Tessellation, SharpTurnIsBevelledNotSpiked) {
    // Nearly straight back: a mitre would reach far past the turning point.
    const auto p = outlined(poly(K::polyline, {{0, 0}, {100, 0}, {0, 10}}), 10);
    std::vector<pf::Vertex> v;
    pf::tessellate(p, v);
    ASSERT_FALSE(v.empty());
    // The two legs are about 5.7 degrees apart, so a mitre would stretch 5 / sin(2.85°), roughly
    // 100 units, past the corner. A bevel stays within half the stroke width, 5, of the turning
    // point.
    EXPECT_LE(boundsOf(v).right, 100 + 5 + 1e-3);
}

TEST(Tessellation, NothingForEmptyOrInvisiblePrimitives) {
    auto transparent = box(K::rect, 0, 0, 10, 10);
    // Its geometry is sound, so only the zero alpha can be the reason for getting no triangles.
    transparent.fill.a = 0;
    const std::vector<std::pair<std::string, pf::Primitive>> cases = {
        {"zero width rect", box(K::rect, 0, 0, 0, 10)},
        {"transparent fill", transparent},
        {"polygon of two points", poly(K::polygon, {{0, 0}, {10, 10}})},
        {"polygon on one line", poly(K::polygon, {{0, 0}, {5, 5}, {10, 10}})},
        {"polyline without stroke", poly(K::polyline, {{0, 0}, {10, 10}})},
        {"polyline of one point", outlined(poly(K::polyline, {{3, 3}, {3, 3}}), 4)},
    };
    // Nothing may be added at all, not even triangles of zero area. Points on one line enclose
    // nothing, and a polyline that repeats one point has no direction to widen.
    for (const auto& [what, p] : cases) {
        std::vector<pf::Vertex> v;
        pf::tessellate(p, v);
        EXPECT_TRUE(v.empty()) << what;
    }
}

TEST(EarClipping, SelfCrossingOutlineEndsWithTriangles) {
    // The edge from (0, 0) to (100, 100) crosses the one from (100, 0) to (0, 50) at about (33,
    // 33), so no clean triangulation exists. The clipper must still stop and return something.
    const std::vector<pf::Point> bowTie = {{0, 0}, {100, 100}, {100, 0}, {0, 50}};
    const auto tris = pf::earClip(bowTie);
    EXPECT_FALSE(tris.empty());
    // A simple polygon of n points splits into n - 2 triangles, here 2, and a crossing outline may
    // not exceed that.
    EXPECT_LE(tris.size(), bowTie.size() - 2);
}

}  // namespace

namespace {

// Every faded corner of the fringe of a 10 x 10 square, whichever way it winds, lies one unit
// outside it; a hole's fringe lies inside its loop.
TEST(EdgeFringeTest, FadesAwayFromTheArea) {
    const std::vector<pf::Point> cw = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<pf::Point> ccw(cw.rbegin(), cw.rend());
    struct Case {
        const std::vector<pf::Point>* loop;
        bool hole;
        double left, right;  // the faded vertices' extent
    };
    // The hole flag alone picks the side, so both windings share their numbers. Outwards the band
    // is 12 * 12 - 10 * 10 = 44; inwards it is 10 * 10 - 8 * 8 = 36.
    for (const Case& c : {Case{&cw, false, -1, 11}, Case{&ccw, false, -1, 11},
                          Case{&cw, true, 1, 9}, Case{&ccw, true, 1, 9}}) {
        std::vector<pf::Vertex> out;
        pf::edgeFringe(*c.loop, c.hole, 1, kRed, out);
        // One quad of two triangles per side, with the mitred corners adding no triangles of their
        // own.
        ASSERT_EQ(out.size(), 4u * 6u);
        std::vector<pf::Vertex> faded;
        // The band runs from full colour on the loop to alpha 0 at its far edge, so filtering on
        // alpha leaves just the far edge.
        for (const auto& v : out)
            if (v.color.a == 0) faded.push_back(v);
        const pf::Rect r = boundsOf(faded);
        EXPECT_NEAR(r.left, c.left, 1e-4);
        EXPECT_NEAR(r.right, c.right, 1e-4);
        // A one-unit band along four sides of ten (the mitred corners add their squares).
        EXPECT_NEAR(totalArea(out), c.hole ? 36 : 44, 1e-3);
    }
}

// A closed outline is a ring: the fringe goes out from its outer edge and into the hole.
TEST(EdgeFringeTest, ClosedStrokesHaveAnOuterEdgeAndAHole) {
    pf::Primitive p = box(K::rect, 0, 0, 10, 10);
    p.filled = false;
    p.strokeWidth = 2;
    p.stroke = kRed;
    const auto loops = pf::edgesOf(p);
    // A stroke of width 2 reaches one unit to either side of the path, giving an outer loop from
    // -1 to 11 and an inner one from 1 to 9.
    ASSERT_EQ(loops.size(), 2u);
    int holes = 0;
    for (const auto& loop : loops) {
        std::vector<pf::Vertex> out;
        pf::edgeFringe(loop.points, loop.hole, 1, kRed, out);
        // These bounds cover the whole band, not just the faded vertices. The hole's band starts
        // at its loop, 1, and fades inwards; the outer one starts at -1 and fades out to -2.
        const pf::Rect r = boundsOf(out);
        if (loop.hole) {
            ++holes;
            EXPECT_NEAR(r.left, 1, 1e-4);
        } else {
            EXPECT_NEAR(r.left, -2, 1e-4);
        }
    }
    EXPECT_EQ(holes, 1);
}

}  // namespace
