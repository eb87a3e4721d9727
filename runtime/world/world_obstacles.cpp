#include "runtime/world/world_obstacles.h"

#include <algorithm>

#include "runtime/level.h"

namespace commando {
namespace {

// Boxes in the world's space and the stage's differ by rounding alone; a query this much
// wider finds every obstacle the stage-space tests can, at any coordinate a map may hold.
constexpr double kSlack = 1e-3;

bool moves(const pf::Matrix& m) {
    return !(m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0);
}

// The box that takes in `r` carried through `m`: two corners where nothing turns.
pf::Rect through(const pf::Matrix& m, const pf::Rect& r) {
    if (r.empty() || m.b != 0 || m.c != 0) return m.apply(r);
    const double x1 = m.a * r.left + m.tx, x2 = m.a * r.right + m.tx;
    const double y1 = m.d * r.top + m.ty, y2 = m.d * r.bottom + m.ty;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

WorldObstacles::WorldObstacles(const Level& level)
    : level_(level), totalBarrel_(level.total_barrel), totalBlock_(level.total_block) {}

void WorldObstacles::findAgain() {
    world_ = level_.myBackground.get();
    const pf::Container& world = *world_;
    objects_.clear();
    for (int n = 1; n <= level_.total_barrel; ++n)
        objects_.push_back(world.getChildByName(level_.barrelName(n)));
    for (int n = 1; n <= level_.total_block; ++n)
        objects_.push_back(world.getChildByName(level_.blockName(n)));
    namesVersion_ = world.namesVersion();
    checked_ = false;
}

// Each obstacle's own box is kept by the display tree until it or something under it changes,
// so the check is a few comparisons an obstacle; the index is built again only for a new box.
void WorldObstacles::check() {
    if (stale()) findAgain();
    const int n = count();
    bool same = static_cast<int>(boxes_.size()) == n;
    boxes_.resize(n);
    for (int i = 0; i < n; ++i) {
        const pf::Rect box = objects_[i] ? objects_[i]->boundsInParent() : pf::Rect{};
        if (!pf::sameBits(box, boxes_[i])) {
            boxes_[i] = box;
            same = false;
        }
    }
    if (!same) index_.assign(boxes_);
    checked_ = true;
}

const std::vector<int>& WorldObstacles::near(const pf::Rect& box) {
    if (!checked_) check();
    index_.overlapping(box, near_);
    return near_;
}

pf::Rect WorldObstacles::inWorld(const pf::DisplayObject& o,
                                 const pf::DisplayObject* beside) const {
    if (beside && beside->parent() != o.parent()) {
        pf::Rect box = inWorld(o);
        box.add(inWorld(*beside));
        return box;
    }
    pf::Rect box = o.boundsInParent();
    if (beside) box.add(beside->boundsInParent());
    const pf::DisplayObject* world = level_.myBackground.get();
    const pf::DisplayObject* p = o.parent();
    for (; p && p != world; p = p->parent())
        if (moves(p->localMatrix())) box = through(p->localMatrix(), box);
    if (!p) {
        // Not under the world after all: measured the long way.
        box = o.getBounds(world);
        if (beside) box.add(beside->getBounds(world));
    }
    if (box.empty()) return box;
    return {box.left - kSlack, box.top - kSlack, box.right + kSlack, box.bottom + kSlack};
}

}  // namespace commando
