// The steps some levels add to each figure's pass of the world step, where they differ only
// in values. The door of level 4 and the gate switches of level 2 are their modules' own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace commando {

// While the commando's world y is above `limit` and he lives, the world is moved up or down
// so that he shows at stage y `anchor`.
struct CameraFollow {
    double limit;
    double anchor;
};

struct PhysicsHooks {
    std::optional<CameraFollow> follow;
    // A figure whose y passes this depth is marked dead.
    std::optional<double> fallDepth;
    // Stake pits of myBackground that kill the commando falling onto them, in testing order.
    std::vector<std::string> stakes;
    // Figures splash on entering the level's water.
    bool splash = false;
};

// Levels 1 ... 20; any other number (the endless mode) gets none.
const PhysicsHooks& physicsHooks(int levelNumber);

}  // namespace commando
