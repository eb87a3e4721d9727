// The shell's fields in the per-frame trace of headless runs.
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "platform/app.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"
#include "shell/save_defaults.h"

namespace commando {
namespace {

// The record's seven keys as they stand, written or not; null for one absent or null.
nlohmann::json saveTrace(const pf::SharedObject& record) {
    nlohmann::json save;
    for (const auto& [key, fallback] : saveDefaults()) {
        const pf::StoreValue* value = record.get(key);
        nlohmann::json& field = save[key];
        if (!value) continue;
        std::visit(
            [&field](const auto& v) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) field = v;
            },
            *value);
    }
    return save;
}

}  // namespace

void Bolum00::addTrace() {
    pf::App::get().addTracer("shell", [this](nlohmann::json& out) {
        nlohmann::json armedCards = nlohmann::json::array();
        for (int n = 1; n <= kLevelCount; ++n)
            if (const pf::Clip* c = card(n); c && armed(*c)) armedCards.push_back(n);
        out["bolumNo"] = readBolumNo();
        out["simdikiBolum"] = sharedData->getText("simdikiBolum", "");
        out["stripX"] = backgroundMc->x();
        out["armedCards"] = armedCards;
        out["bolumAcik"] = bolumAcik;
        out["loading"] = loadingClipShown();
        out["save"] = saveTrace(*sharedData);
    });
}

}  // namespace commando
