// What the bullet pass tests a bullet against: the world's barrels and blocks, whose kept
// boxes it shares with the figures' passes, and the figures, boxed on the stage the first
// time a bullet of a pass asks, so that a bullet is tested only against what its box
// overlaps. A hit changes the world, and the pass has everything checked again after it.
#pragma once

#include <vector>

#include "runtime/world/box_index.h"
#include "runtime/world/figure_casts.h"
#include "runtime/world/world_obstacles.h"

namespace commando {

class Bullet;
class Level;

class BulletTargets {
  public:
    BulletTargets(const Level& level, WorldObstacles& obstacles)
        : level_(level), obstacles_(obstacles) {}

    // The bullet the next questions are about.
    void aim(const Bullet& bullet);
    // A new pass, or the world has changed: what is asked next is measured again.
    void forget();

    // Numbers from 1, ascending, of the barrels ("barrel_" plus the number) and of the blocks
    // whose boxes the bullet's may overlap.
    const std::vector<int>& barrels();
    const std::vector<int>& blocks();
    // Indices in insContainer, ascending, of the figures whose ghost the bullet's box may
    // overlap, among those on the other side of the friend/foe rule from the bullet.
    const std::vector<int>& figures();

    // Barrel or block number n, from 1, as the world finds it by name now.
    pf::DisplayObject* barrel(int n) { return obstacles_.at(n - 1); }
    pf::DisplayObject* block(int n) { return obstacles_.at(obstacles_.barrels() + n - 1); }

  private:
    void measureFigures();
    const std::vector<int>& obstaclesNear();

    const Level& level_;
    WorldObstacles& obstacles_;
    // The bullet's box in the world's space, for the obstacles, and on the stage, as the
    // figures are measured, for one pass, in the space of the tests themselves.
    pf::Rect bullet_, bulletOnStage_;
    bool mine_ = false;
    // What the aimed bullet's box meets of the obstacles, asked once a bullet.
    bool nearFresh_ = false;
    std::vector<int> near_;
    FigureCasts casts_;
    BoxIndex figures_;
    bool figuresFresh_ = false;
    // Per child of insContainer: whether it is the commando.
    std::vector<bool> commando_;
    // The figures' boxes as indexed, and as measured for this pass.
    std::vector<pf::Rect> indexed_, boxes_;
    std::vector<int> found_;
};

}  // namespace commando
