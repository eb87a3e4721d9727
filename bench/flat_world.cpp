/*
 * Runs two passes over plain boxes: bulletPass counts the bullets that would be taken out, and
 * step moves the figures and resolves them against barrels and blocks. Each narrows its candidates
 * first, bulletPass with a grid of columns over the figures' bodies and step with a BoxIndex over
 * the obstacles, then applies the exact overlap tests. bulletPass removes nothing.
 */
#include "bench/flat_world.h"

#include <algorithm>

#include "runtime/world/box_index.h"

namespace bench_support {
namespace {

// Splits ground from wall: a box whose top is more than 50 below the figure's y can be landed on,
// one less than 50 below pushes sideways, and at exactly 50 neither happens.
constexpr double kLandingBand = 50;
constexpr int kBulletRange = 20;

void landOn(FlatFigure& f, const FlatBox& o) {
    if (o.overlaps(f.at(f.feet)) && o.y > f.y + kLandingBand) {
        f.y = o.y - f.feet.h / 2;
        f.gravity = 0;
        f.grounded = true;
    } else {
        // A miss clears the flag, so grounded tells only of the last obstacle tested.
        f.grounded = false;
    }
}

void pushOutOf(FlatFigure& f, const FlatBox& o) {
    if (!o.overlaps(f.at(f.body)) || !(o.y < f.y + kLandingBand)) return;
    // The side depends on the figure's x, not on its speed. With a body 40 wide and an obstacle
    // starting at 100, x = 90 becomes 80. When x lies within the obstacle's span, nothing moves.
    if (o.x > f.x) {
        f.x = o.x - f.body.w / 2;
    } else if (o.x + o.w < f.x) {
        f.x = o.x + o.w + f.bodyX + f.body.w / 2;
    }
}

pf::Rect rect(const FlatBox& b) {
    return pf::Rect::ofSize(b.x, b.y, b.w, b.h);
}

commando::BoxIndex indexOf(const std::vector<FlatBox>& boxes) {
    std::vector<pf::Rect> rects;
    for (const FlatBox& b : boxes) rects.push_back(rect(b));
    commando::BoxIndex index;
    index.assign(std::move(rects));
    return index;
}

}  // namespace

int FlatWorld::bulletPass() const {
    // Bodies measured once a pass, as the real pass measures its targets; a cell about as
    // wide as a figure.
    constexpr double kCell = 128;
    bodies_.clear();
    double left = 0, right = 0;
    for (const FlatFigure& f : figures) {
        const FlatBox body = f.at(f.body);
        left = bodies_.empty() ? body.x : std::min(left, body.x);
        right = bodies_.empty() ? body.x + body.w : std::max(right, body.x + body.w);
        bodies_.push_back(body);
    }
    // The extra one leaves at least one cell even without figures, which the clamp below needs.
    const int cells = static_cast<int>((right - left) / kCell) + 1;
    auto cellOf = [left, cells](double x) {
        // A bullet beyond the outermost bodies falls into an end cell; the exact overlap test then
        // rejects it.
        return std::clamp(static_cast<int>((x - left) / kCell), 0, cells - 1);
    };
    cellFirst_.assign(cells + 1, 0);
    for (const FlatBox& body : bodies_)
        for (int c = cellOf(body.x), to = cellOf(body.x + body.w); c <= to; ++c)
            ++cellFirst_[c + 1];
    // Running sums turn counts into starts: counts 2, 0, 1 become 0, 2, 2, 3, and cell c owns the
    // members from cellFirst_[c] up to cellFirst_[c + 1].
    for (int c = 0; c < cells; ++c) cellFirst_[c + 1] += cellFirst_[c];
    cellMembers_.resize(cellFirst_.back());
    // A separate write cursor per cell, so that filling leaves the starts intact.
    cellNext_.assign(cellFirst_.begin(), cellFirst_.end() - 1);
    for (int n = 0; n < static_cast<int>(bodies_.size()); ++n)
        for (int c = cellOf(bodies_[n].x), to = cellOf(bodies_[n].x + bodies_[n].w); c <= to; ++c)
            cellMembers_[cellNext_[c]++] = n;

    auto anyOf = [](const std::vector<FlatBox>& boxes, const FlatBox& box) {
        for (const FlatBox& o : boxes)
            if (o.overlaps(box)) return true;
        return false;
    };
    int taken = 0;
    for (const FlatBullet& b : bullets) {
        bool hit = b.range >= kBulletRange || anyOf(barrels, b.box) || anyOf(blocks, b.box);
        for (int c = cellOf(b.box.x), to = cellOf(b.box.x + b.box.w); !hit && c <= to; ++c) {
            for (int m = cellFirst_[c]; !hit && m < cellFirst_[c + 1]; ++m) {
                const int n = cellMembers_[m];
                // A body listed in several cells may be tested twice, but the loops end at the
                // first hit, so a bullet counts once.
                hit = bodies_[n].overlaps(b.box) && figures[n].commando != b.mine;
            }
        }
        taken += hit ? 1 : 0;
    }
    return taken;
}

void FlatWorld::step() {
    // Built on the first step only, so barrels and blocks must not change afterwards. Barrels come
    // first, the numbering that obstacle() decodes.
    if (!indexed_) {
        std::vector<FlatBox> all = barrels;
        all.insert(all.end(), blocks.begin(), blocks.end());
        obstacles_ = indexOf(all);
        indexed_ = true;
    }
    const int count = static_cast<int>(barrels.size() + blocks.size());
    auto obstacle = [this](int n) -> const FlatBox& {
        const int b = static_cast<int>(barrels.size());
        return n < b ? barrels[n] : blocks[n - b];
    };
    std::vector<int> found;
    for (FlatFigure& f : figures) {
        f.y += f.gravity;
        f.gravity = f.grounded ? 0 : f.gravity + 1;
        int tested = -1;
        // A move changes what the figure overlaps, so the index is asked again. Skipping numbers
        // up to tested keeps the order of one pass through the list and ends the loop: after
        // obstacle 3 moves the figure, only 4 and up are tried.
        for (bool moved = true; moved;) {
            moved = false;
            pf::Rect box = rect(f.at(f.body));
            box.add(rect(f.at(f.feet)));
            obstacles_.overlapping(box, found);
            for (const int n : found) {
                if (n <= tested) continue;
                // Relies on found being in ascending order; the last obstacle is left for after
                // the loop.
                if (n >= count - 1) break;
                const double x = f.x, y = f.y;
                landOn(f, obstacle(n));
                pushOutOf(f, obstacle(n));
                tested = n;
                moved = x != f.x || y != f.y;
                if (moved) break;
            }
        }
        // Tested even without overlap: a skipped obstacle could only have cleared grounded, and
        // this final test settles that flag as a walk through all of them would.
        if (count > 0) {
            landOn(f, obstacle(count - 1));
            pushOutOf(f, obstacle(count - 1));
        }
    }
}

}  // namespace bench_support
