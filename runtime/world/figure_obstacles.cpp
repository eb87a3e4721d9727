#include "runtime/world/figure_obstacles.h"

#include <algorithm>

#include "runtime/level.h"

namespace commando {
namespace {

pf::Rect boxOf(const pf::DisplayObject* o) {
    return o ? o->getBounds(nullptr) : pf::Rect{};
}

bool sameBoxes(const std::vector<pf::Rect>& a, const std::vector<pf::Rect>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const pf::Rect& p, const pf::Rect& q) {
                          return pf::sameBits(p.left, q.left) && pf::sameBits(p.top, q.top) &&
                                 pf::sameBits(p.right, q.right) && pf::sameBits(p.bottom, q.bottom);
                      });
}

}  // namespace

// Bit for bit the transforms the obstacles' boxes were measured through.
bool FigureObstacles::worldKept() const {
    const pf::DisplayObject* o = level_.myBackground.get();
    for (const auto& [was, local] : chain_) {
        if (o != was || !o->localMatrix().same(local)) return false;
        o = o->parent();
    }
    return o == nullptr;
}

void FigureObstacles::measure() {
    const pf::Container& world = *level_.myBackground;
    measured_.clear();
    for (int n = 1; n <= level_.total_barrel; ++n)
        measured_.push_back(boxOf(world.getChildByName(level_.barrelName(n))));
    for (int n = 1; n <= level_.total_block; ++n)
        measured_.push_back(boxOf(world.getChildByName(level_.blockName(n))));
    // Most steps find the boxes the last one did: the index built for them stands.
    if (!sameBoxes(measured_, indexed_)) {
        indexed_ = measured_;
        index_.assign(measured_);
    }
    chain_.clear();
    for (const pf::DisplayObject* o = &world; o; o = o->parent())
        chain_.emplace_back(o, o->localMatrix());
    fresh_ = true;
}

const std::vector<int>& FigureObstacles::near(const Figure& figure) {
    if (!fresh_ || !worldKept()) measure();
    // One box over both: an obstacle it takes in beside them meets neither, which the real
    // tests find.
    pf::Rect box = boxOf(figure.ghost);
    box.add(boxOf(figure.ghostBottom));
    index_.overlapping(box, found_);
    return found_;
}

}  // namespace commando
