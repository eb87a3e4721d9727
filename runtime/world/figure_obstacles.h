// What a figure's pass tests the figure against, measured once for the world step: the
// barrels and then the blocks, boxed in top-of-tree space, so that a figure is tested only
// against the obstacles its boxes overlap. The boxes hold while the world and everything above
// it keep their transforms and no obstacle moves: a move of the world (the camera follow) has
// them measured again, and whatever moves an obstacle says so (forget).
#pragma once

#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "runtime/world/box_index.h"

namespace pf {
class DisplayObject;
}

namespace commando {

class Figure;
class Level;

class FigureObstacles {
  public:
    explicit FigureObstacles(const Level& level) : level_(level) {}

    // What is asked next is measured again.
    void forget() { fresh_ = false; }

    // The obstacles in the pass's order, numbered from 0 (barrel n is n - 1, block n is
    // total_barrel + n - 1): ascending, those whose box overlaps the figure's body or feet
    // box as they are now, and maybe a few more beside them.
    const std::vector<int>& near(const Figure& figure);

  private:
    bool worldKept() const;
    void measure();

    const Level& level_;
    BoxIndex index_;
    // The boxes the index holds, and this step's, numbered as near() numbers them.
    std::vector<pf::Rect> indexed_, measured_;
    bool fresh_ = false;
    // The world and its ancestors with their transforms, as measured.
    std::vector<std::pair<const pf::DisplayObject*, pf::Matrix>> chain_;
    std::vector<int> found_;
};

}  // namespace commando
