// The steps some levels add to each figure's pass of the world step, where they differ only
// in values. Doors, gates, stakes and water are props (runtime/props/prop.h).
#pragma once

#include <optional>

namespace commando {

// While the commando's world y is above `limit` and he lives, the world is moved up or down
// so that he shows at stage y `anchor`.
struct CameraFollow {
    double limit;
    double anchor;

    bool operator==(const CameraFollow&) const = default;
};

struct PhysicsHooks {
    std::optional<CameraFollow> follow{};
    // A figure whose y passes this depth is marked dead.
    std::optional<double> fallDepth{};

    bool operator==(const PhysicsHooks&) const = default;
};

}  // namespace commando
