// The world step's landing and side push-out, and the bullet pass, on plain structs: the floor
// under the real passes' cost, for the benchmark to measure the display tree's share against.
#pragma once

#include <vector>

#include "runtime/world/box_index.h"

namespace bench_support {

struct FlatBox {
    double x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const FlatBox& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// A figure facing right: its boxes as offsets from its origin.
struct FlatFigure {
    double x = 0, y = 0;
    int gravity = 0;
    bool grounded = false;
    FlatBox feet, body;  // relative to (x, y)
    double bodyX = 0;    // where the body box is placed in the figure
    bool commando = false;
    FlatBox at(const FlatBox& b) const { return {x + b.x, y + b.y, b.w, b.h}; }
};

// A bullet in flight; the commando's (`mine`) hurt everyone but him, the others only him.
struct FlatBullet {
    FlatBox box;
    bool mine = false;
    int range = 0;
};

struct FlatWorld {
    std::vector<FlatBox> barrels, blocks;
    std::vector<FlatFigure> figures;
    std::vector<FlatBullet> bullets;
    // Each figure against only the obstacles its boxes overlap, asked again after it moves,
    // and against the last one, which leaves `grounded`, as the real pass does.
    void step();
    // The bullet pass's tests in its order, as plainly as they go: the obstacles one by one,
    // the figures' bodies through a grid along x; counts the bullets a test would take and
    // leaves them all in flight.
    int bulletPass() const;

  private:
    // The bullet pass's bodies and their grid, kept from pass to pass so nothing is allocated.
    mutable std::vector<FlatBox> bodies_;
    mutable std::vector<int> cellFirst_, cellMembers_, cellNext_;
    // The barrels then the blocks, built at the first step: nothing moves them.
    commando::BoxIndex obstacles_;
    bool indexed_ = false;
};

}  // namespace bench_support
