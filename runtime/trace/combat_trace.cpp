/*
 * Registers a tracer that writes the level's combat state under `combat` in each frame's JSON. The
 * helpers turn a missing container, an empty slot or an absent panel into null, or into an empty
 * list for the bullets, so the same keys appear in every frame. The tracer holds the level by
 * reference, so a CombatTrace must be destroyed before its level is.
 */
#include "runtime/trace/combat_trace.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "actors/bullet.h"
#include "actors/chain_saw_mc.h"
#include "platform/app.h"
#include "runtime/level.h"

namespace commando {
namespace {

struct Slot {
    const char* name;
    const char* clip;
    // A pointer to member, so that one constant table serves whichever level is traced.
    pf::ClipPtr EffectSlots::*field;
};

constexpr Slot kSlots[] = {
    {"spare", "spareMc", &EffectSlots::spare},
    {"boom", "boomMc", &EffectSlots::boom},
    {"kan", "kanMc", &EffectSlots::kan},
    {"kanEffect", "kanEffectMc", &EffectSlots::kanEffect},
    {"kemikEffect", "kemikEffectMc", &EffectSlots::kemikEffect},
    {"chainDie", "chainDieMc", &EffectSlots::chainDie},
    {"kilicliDie", "kilicliDieMc", &EffectSlots::kilicliDie},
    {"deccalDie", "deccalDieMc", &EffectSlots::deccalDie},
    {"qvJump", "qvJumpMc", &EffectSlots::qvJump},
    {"holo", "holoMc", &EffectSlots::holo},
    {"puf", "pufMc", &EffectSlots::puf},
};

nlohmann::json slotTrace(const char* clip, const pf::ClipPtr& held) {
    if (!held) return nullptr;
    return {{"clip", clip}, {"frame", held->currentFrame()}};
}

nlohmann::json countOf(const pf::ContainerPtr& container) {
    if (!container) return nullptr;
    return container->numChildren();
}

// Every bullet in flight, in its container's order.
nlohmann::json bulletList(const pf::ContainerPtr& container) {
    nlohmann::json list = nlohmann::json::array();
    if (!container) return list;
    for (const auto& child : container->children()) {
        // Children that are not a Bullet are left out here but still counted in `bullets`, so the
        // two can differ.
        if (const auto* b = dynamic_cast<const Bullet*>(child.get())) {
            list.push_back(
                {{"name", b->name()}, {"x", b->x()}, {"y", b->y()}, {"range", b->range}});
        }
    }
    return list;
}

nlohmann::json panelShown(const Level& level) {
    // The win panel is looked up first, so it is the one reported if both are present.
    for (const char* panel : {"youWinMc", "youLoseMc"}) {
        if (level.getChildByName(panel)) return panel;
    }
    return nullptr;
}

}  // namespace

// The level's address in the key keeps two levels that are alive at once from sharing one.
CombatTrace::CombatTrace(Level& level)
    : key_("combat@" + std::to_string(reinterpret_cast<uintptr_t>(&level))) {
    pf::App::get().addTracer(key_, [&level](nlohmann::json& out) {
        nlohmann::json combat;
        combat["bullets"] = countOf(level.bulletContainer);
        combat["bulletList"] = bulletList(level.bulletContainer);
        combat["bombs"] = countOf(level.bombContainer);
        nlohmann::json slots;
        for (const Slot& s : kSlots) slots[s.name] = slotTrace(s.clip, level.slots.*s.field);
        slots["chainSawBlood"] = slotTrace("bloodMc", chainSawMc::blood(level.arenaClasses()));
        combat["slots"] = std::move(slots);
        combat["panel"] = panelShown(level);
        out["combat"] = std::move(combat);
    });
}

CombatTrace::~CombatTrace() {
    // With no App left there is no tracer to remove, so the key is simply dropped.
    if (pf::App::exists()) pf::App::get().removeTracer(key_);
}

}  // namespace commando
