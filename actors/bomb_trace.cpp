/*
 * Records the bombs of a container as JSON, adding to the list `bombs` if there is one.
 */
#include "actors/bomb_trace.h"

#include "actors/bomba_mc.h"

namespace commando {

void traceBombs(const pf::Container* bombContainer, nlohmann::json& out) {
    nlohmann::json& bombs = out["bombs"];
    // Comes before the null test, so that a level without a bomb container still records an empty
    // list.
    if (!bombs.is_array()) bombs = nlohmann::json::array();
    if (!bombContainer) return;
    for (const auto& child : bombContainer->children()) {
        const auto* b = dynamic_cast<const bombaMc*>(child.get());
        if (!b) continue;
        bombs.push_back({{"x", b->x()},
                         {"y", b->y()},
                         {"force", b->force},
                         {"range", b->range},
                         {"grounded", b->grounded}});
    }
}

}  // namespace commando
