/*
 * Turns the actors among a container's direct children into JSON records, passing over other
 * children; a null container adds nothing.
 */
#include "actors/actor_trace.h"

#include "actors/actor.h"

namespace commando {
namespace {

nlohmann::json frameOf(const pf::Clip* clip) {
    // A missing clip becomes JSON null, so the entries keep the same keys: an actor whose weapon()
    // is nullptr records "weapon" as null.
    return clip ? nlohmann::json(clip->currentFrame()) : nlohmann::json();
}

}  // namespace

void traceActorsIn(const pf::Container* container, nlohmann::json& actors) {
    if (!container) return;
    for (const auto& child : container->children()) {
        const auto* a = dynamic_cast<const Actor*>(child.get());
        if (!a) continue;
        actors.push_back({{"kind", a->symbol()},
                          {"name", a->name()},
                          {"x", a->x()},
                          {"y", a->y()},
                          {"scaleX", a->scaleX()},
                          {"isDead", a->isDead},
                          {"health", frameOf(a->health)},
                          {"weapon", frameOf(a->weapon())}});
    }
}

}  // namespace commando
