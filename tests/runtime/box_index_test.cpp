// The x buckets of the hit passes find exactly the boxes a plain test of every box finds, in
// the same order, on the layouts where bucketing goes wrong: edges on bucket edges, boxes
// spanning many buckets, far outliers, empty, infinite and zero-width boxes.
#include "runtime/world/box_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

using commando::BoxIndex;
using Boxes = std::vector<pf::Rect>;

pf::Rect at(double x, double y, double w, double h) {
    return pf::Rect::ofSize(x, y, w, h);
}

// The reference answer: box numbers in ascending order, each at most once. Comparing whole vectors
// with it also checks the order and the absence of duplicates.
std::vector<int> everyBoxTested(const Boxes& boxes, const pf::Rect& q) {
    std::vector<int> found;
    for (int n = 0; n < static_cast<int>(boxes.size()); ++n)
        if (boxes[n].intersects(q)) found.push_back(n);
    return found;
}

// Each box itself, the boxes beside it that only touch its edges, the ones a step into them,
// a sweep of small and wide boxes over the whole layout, and some at random.
Boxes queriesFor(const Boxes& boxes) {
    Boxes q;
    for (const pf::Rect& b : boxes) {
        if (b.empty()) continue;
        // An infinite box gets neighbours 10 wide instead of endless ones, and a zero-width box
        // still gets neighbours at least 1 wide.
        const double w = std::isfinite(b.width()) ? std::max(b.width(), 1.0) : 10;
        const double h = std::isfinite(b.height()) ? std::max(b.height(), 1.0) : 10;
        q.push_back(b);
        q.push_back({b.right, b.top, b.right + w, b.bottom});
        q.push_back({b.left - w, b.top, b.left, b.bottom});
        q.push_back({b.left, b.bottom, b.right, b.bottom + h});
        // One representable double past the edge is the smallest overlap there can be, so rounding
        // in the choice of bucket would show here.
        q.push_back({std::nextafter(b.right, -INFINITY), b.top, b.right + w, b.bottom});
        q.push_back({b.left - w, b.top, std::nextafter(b.left, INFINITY), b.bottom});
    }
    // Steps of 5 hit the edges of a grid of tens as well as the middles of its boxes; width 0 asks
    // about a single x.
    for (double x = -100; x <= 1100; x += 5) {
        for (const double w : {0.0, 5.0, 10.0, 25.0, 400.0}) q.push_back(at(x, 0, w, 10));
    }
    // The fixed seed repeats the same queries on each run. Sizes come out between 0 and 70: a draw
    // of -200 gives 0, one of 1200 gives 70.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coord(-200, 1200);
    for (int i = 0; i < 200; ++i) {
        const double x = coord(random), y = coord(random) / 10;
        q.push_back(at(x, y, coord(random) / 20 + 10, coord(random) / 20 + 10));
    }
    q.push_back({-INFINITY, 0, INFINITY, 10});
    q.push_back({});
    return q;
}

struct Layout {
    const char* title;
    std::function<Boxes()> boxes;
};

// GoogleTest finds this by argument-dependent lookup and shows the title for the parameter.
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.title;
}

class BoxIndexTest : public testing::TestWithParam<Layout> {};

TEST_P(BoxIndexTest, FindsWhatTestingEveryBoxFinds) {
    const Boxes boxes = GetParam().boxes();
    BoxIndex index;
    index.assign(boxes);
    // Shared by all the queries on purpose: a call that appended to the last result instead of
    // replacing it would fail the comparison.
    std::vector<int> found;
    for (const pf::Rect& q : queriesFor(boxes)) {
        index.overlapping(q, found);
        ASSERT_EQ(found, everyBoxTested(boxes, q))
            << "query " << q.left << " " << q.top << " " << q.right << " " << q.bottom;
    }
}

// Box k starts at k * step. A width equal to the step makes neighbours touch, a larger one makes
// them overlap, a smaller one leaves gaps.
Boxes grid(int count, double step, double w) {
    Boxes b;
    for (int k = 0; k < count; ++k) b.push_back(at(k * step, 0, w, 10));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BoxIndexTest,
    testing::Values(Layout{"touching neighbours whose edges are the buckets' edges",
                           [] { return grid(100, 10, 10); }},
                    Layout{"boxes overlapping their neighbours, numbered right to left",
                           [] {
                               // At 15 apart and 40 wide, each box overlaps the next two.
                               // Reversed, box 0 is the rightmost, at 885, so results gathered
                               // from left to right would come out in the wrong order.
                               Boxes b = grid(60, 15, 40);
                               return Boxes(b.rbegin(), b.rend());
                           }},
                    Layout{"a wide box among narrow ones",
                           [] {
                               Boxes b = grid(40, 25, 10);
                               // The wide box takes number 20, in the middle of the narrow ones,
                               // so it has to be reported between them and not first or last.
                               b.insert(b.begin() + 20, at(0, 0, 1000, 10));
                               return b;
                           }},
                    Layout{"a far outlier",
                           [] {
                               Boxes b = grid(40, 25, 20);
                               // The other boxes lie within 0 to 995; these two stretch the whole
                               // span to about 2e9.
                               b.push_back(at(1e9, 0, 20, 10));
                               b.push_back(at(-1e9, 0, 20, 10));
                               return b;
                           }},
                    Layout{"empty and infinite boxes",
                           [] {
                               Boxes b = grid(30, 30, 20);
                               // The empty box holds number 3, so each later grid box is numbered
                               // one higher than its place in the grid. Dropping the empty one
                               // without keeping its number would shift the results.
                               b.insert(b.begin() + 3, pf::Rect{});
                               b.push_back({-INFINITY, 0, INFINITY, 10});
                               b.push_back({-INFINITY, 0, 50, 10});
                               b.push_back({700, 0, INFINITY, 10});
                               return b;
                           }},
                    Layout{"finite boxes whose span is not",
                           [] {
                               Boxes b = grid(20, 25, 20);
                               // Each edge is finite, but the distance from -1.7e308 to 1.6e308 is
                               // beyond the largest double, about 1.8e308, and overflows to
                               // infinity when computed.
                               b.push_back(at(1.6e308, 0, 1e300, 10));
                               b.push_back(at(-1.7e308, 0, 1e300, 10));
                               return b;
                           }},
                    Layout{"zero-width boxes", [] { return grid(50, 20, 0); }},
                    Layout{"all in one place", [] { return Boxes(20, at(300, 0, 30, 10)); }},
                    Layout{"one box", [] { return Boxes{at(500, 0, 30, 10)}; }},
                    Layout{"no box", [] { return Boxes{}; }},
                    Layout{"rows at different heights",
                           [] {
                               Boxes b;
                               // Neighbours share x but not height: box 0 covers x 0 to 20 and y 0
                               // to 10, box 1 covers x 12.5 to 32.5 and y 10 to 20. A match in x
                               // alone is therefore not enough.
                               for (int k = 0; k < 80; ++k)
                                   b.push_back(at(k * 12.5, (k % 4) * 10, 20, 10));
                               return b;
                           }},
                    Layout{"a random crowd", [] {
                               std::mt19937 random(3);
                               std::uniform_real_distribution<double> x(0, 1000), w(0, 60);
                               Boxes b;
                               // With widths averaging 30 over a stretch of 1000, about nine boxes
                               // lie over a typical x.
                               for (int k = 0; k < 300; ++k)
                                   b.push_back(at(x(random), x(random) / 100, w(random), 8));
                               return b;
                           }}));

TEST(BoxIndexReuse, ANewAssignForgetsTheOldBoxes) {
    BoxIndex index;
    index.assign(grid(50, 10, 10));
    // Fewer boxes, and far from the old ones: anything left of the first set, which covered 0 to
    // 500, would turn up in the first query. The second query shows that numbering starts again at
    // 0.
    index.assign({at(5000, 0, 10, 10)});
    std::vector<int> found;
    index.overlapping(at(0, 0, 1000, 10), found);
    EXPECT_TRUE(found.empty());
    index.overlapping(at(5005, 0, 1, 1), found);
    EXPECT_EQ(found, std::vector<int>{0});
}

}  // namespace
