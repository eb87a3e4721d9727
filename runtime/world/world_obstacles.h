// The barrels and then the blocks of the world, as the world finds them by name, boxed in the
// world's own space. The camera moves none of them, so the boxes and the index over them hold
// until an obstacle itself changes; the figures' passes and the bullet pass share them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/container.h"
#include "platform/geometry.h"
#include "runtime/world/box_index.h"

namespace commando {

class Level;

class WorldObstacles {
  public:
    explicit WorldObstacles(const Level& level);

    // Something may have moved an obstacle: the boxes are checked before the next question.
    void forget() { checked_ = false; }

    // Obstacle i in the passes' order, numbered from 0 (barrel n is n - 1, block n is
    // total_barrel + n - 1), as the world's getChildByName finds it now; null where none is.
    pf::DisplayObject* at(int i) {
        if (stale()) findAgain();
        return objects_[i];
    }
    int barrels() const { return std::max(totalBarrel_, 0); }
    int count() const { return barrels() + std::max(totalBlock_, 0); }

    // The obstacles, ascending, whose boxes `box` (from inWorld) may overlap: every one that
    // does in the stage's space, and maybe a few beside them, which the real tests reject.
    const std::vector<int>& near(const pf::Rect& box);

    // The box of `o` (and of `beside` with it), descendants of the world, in the world's space
    // and a hair wider: each transform on the way up applied to the box below it, so it takes
    // in the exact box, and the stage's box too, whatever the rounding.
    pf::Rect inWorld(const pf::DisplayObject& o, const pf::DisplayObject* beside = nullptr) const;

  private:
    bool stale() const {
        return !world_ || world_->childrenVersion() != childrenVersion_ ||
               static_cast<int>(objects_.size()) != count();
    }
    void findAgain();
    void check();

    const Level& level_;
    // The level's counts, held here so that at() needs nothing more of the level.
    const int& totalBarrel_;
    const int& totalBlock_;
    // The world as last looked up by name, and what it found.
    const pf::Container* world_ = nullptr;
    uint64_t childrenVersion_ = 0;
    std::vector<pf::DisplayObject*> objects_;
    std::vector<pf::Rect> boxes_;
    BoxIndex index_;
    bool checked_ = false;
    std::vector<int> near_;
};

}  // namespace commando
