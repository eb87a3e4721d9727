// What the bullet pass tests a bullet against, measured once for the pass: the barrels, the
// blocks and the figures, each boxed in top-of-tree space the first time a bullet asks, so
// that a bullet is tested only against what its box overlaps. A hit changes the world, and
// the pass has everything measured again after it.
#pragma once

#include <vector>

#include "platform/name.h"
#include "runtime/world/box_index.h"

namespace pf {
class DisplayObject;
}

namespace commando {

class Bullet;
class Level;

// The name of obstacle n of one kind (Level::barrelName, Level::blockName).
using ObstacleName = const pf::Name& (Level::*)(int) const;

class BulletTargets {
  public:
    explicit BulletTargets(const Level& level) : level_(level) {}

    // The bullet the next questions are about.
    void aim(const Bullet& bullet);
    // The world has changed: what is asked next is measured again.
    void forget();

    // Numbers from 1, ascending, of the barrels ("barrel_" plus the number) and of the blocks
    // whose boxes the bullet's overlaps.
    const std::vector<int>& barrels();
    const std::vector<int>& blocks();
    // Indices in insContainer, ascending, of the figures whose ghost the bullet's box
    // overlaps, among those on the other side of the friend/foe rule from the bullet.
    const std::vector<int>& figures();

  private:
    struct Measured {
        BoxIndex index;
        bool fresh = false;
    };
    void measureObstacles(Measured& into, ObstacleName name, int count);
    const std::vector<int>& obstacles(Measured& m, ObstacleName name, int count);
    void measureFigures();

    const Level& level_;
    pf::Rect bullet_;
    bool mine_ = false;
    Measured barrels_, blocks_, figures_;
    // Per child of insContainer: whether it is the commando.
    std::vector<bool> commando_;
    std::vector<int> found_;
};

}  // namespace commando
