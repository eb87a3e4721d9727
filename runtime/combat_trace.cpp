/*
 * Publishes a level's combat state as JSON under "combat" through a tracer registered with the
 * app. The constructor adds a callback that reads the level afresh each time it runs, and the
 * destructor removes it by the same key. What the level does not hold is written as null.
 */
#include "runtime/combat_trace.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "actors/chain_saw_mc.h"
#include "platform/app.h"
#include "runtime/level.h"

namespace commando {
namespace {

struct Slot {
    const char* name;
    const char* clip;
    // A member pointer, so one constant table serves any level and the slot is read at trace time.
    pf::ClipPtr Level::*field;
};

constexpr Slot kSlots[] = {
    {"spare", "spareMc", &Level::spare},
    {"boom", "boomMc", &Level::boom},
    {"kan", "kanMc", &Level::kan},
    {"kanEffect", "kanEffectMc", &Level::kanEffect},
    {"kemikEffect", "kemikEffectMc", &Level::kemikEffect},
    {"chainDie", "chainDieMc", &Level::chainDie},
    {"kilicliDie", "kilicliDieMc", &Level::kilicliDie},
    {"deccalDie", "deccalDieMc", &Level::deccalDie},
    {"qvJump", "qvJumpMc", &Level::qvJump},
    {"holo", "holoMc", &Level::holo},
    {"puf", "pufMc", &Level::puf},
};

nlohmann::json slotTrace(const char* clip, const pf::ClipPtr& held) {
    if (!held) return nullptr;
    return {{"clip", clip}, {"frame", held->currentFrame()}};
}

// Null means no container, while 0 means an empty one.
nlohmann::json countOf(const pf::ContainerPtr& container) {
    if (!container) return nullptr;
    return container->numChildren();
}

nlohmann::json panelShown(const Level& level) {
    for (const char* panel : {"youWinMc", "youLoseMc"}) {
        if (level.getChildByName(panel)) return panel;
    }
    return nullptr;
}

}  // namespace

// The level's address keeps the keys of two live levels apart. The callback holds the level by
// reference, so the level must outlive this object.
CombatTrace::CombatTrace(Level& level)
    : key_("combat@" + std::to_string(reinterpret_cast<uintptr_t>(&level))) {
    pf::App::get().addTracer(key_, [&level](nlohmann::json& out) {
        nlohmann::json combat;
        combat["bullets"] = countOf(level.bulletContainer);
        combat["bombs"] = countOf(level.bombContainer);
        nlohmann::json slots;
        for (const Slot& s : kSlots) slots[s.name] = slotTrace(s.clip, level.*s.field);
        slots["chainSawBlood"] = slotTrace("bloodMc", chainSawMc::blood(level));
        combat["slots"] = std::move(slots);
        combat["panel"] = panelShown(level);
        out["combat"] = std::move(combat);
    });
}

CombatTrace::~CombatTrace() {
    if (pf::App::exists()) pf::App::get().removeTracer(key_);
}

}  // namespace commando
