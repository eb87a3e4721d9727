// What a headless run records of the level every frame.
#include <nlohmann/json.hpp>

#include "actors/actor_trace.h"
#include "actors/bomb_trace.h"
#include "platform/app.h"
#include "runtime/level.h"

namespace commando {
namespace {

// Used for the commando and for the insContainer list alike, so both have the same fields.
nlohmann::json figureTrace(const Figure& f) {
    return {{"name", f.name()},
            {"x", f.x()},
            {"y", f.y()},
            {"gravity", f.gravity},
            {"grounded", f.grounded},
            {"isDead", f.isDead},
            {"visible", f.visible()}};
}

}  // namespace

void Level::addTracer() {
    pf::App::get().addTracer(ownKey_, [this](nlohmann::json& out) {
        nlohmann::json level;
        level["commando"] = commando ? figureTrace(*commando) : nlohmann::json();
        nlohmann::json figures = nlohmann::json::array();
        for (const auto& child : insContainer->children()) {
            // Other children are skipped, so a figure's place in the list can differ from its
            // child index.
            if (const auto* f = dynamic_cast<const Figure*>(child.get())) {
                figures.push_back(figureTrace(*f));
            }
        }
        level["insContainer"] = std::move(figures);
        level["youWon"] = youWon;
        level["youLost"] = youLost;
        level["allowWalking"] = controls.allowWalking;
        level["gameClosed"] = gameClosed;
        // Both arms must be json for the conditional to have one type; the default one is null, so
        // no blast cannot be taken for a frame number.
        level["boom"] = slots.boom ? nlohmann::json(slots.boom->currentFrame()) : nlohmann::json();
        // Assigned, not appended: when two levels trace into the same frame, the later one's state
        // stands.
        out["level"] = std::move(level);
        // Appended to: a level being replaced may still be tracing its own.
        nlohmann::json& actors = out["actors"];
        // The first level to trace finds null here and makes the array; the next one adds to it.
        if (!actors.is_array()) actors = nlohmann::json::array();
        traceActorsIn(insContainer.get(), actors);
        traceActorsIn(heliContainer.get(), actors);
        if (myBackground) traceActorsIn(myBackground.get(), actors);
        traceBombs(bombContainer.get(), out);
    });
}

}  // namespace commando
