// The shell's fields in the per-frame trace of headless runs.
#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"

namespace commando {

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
    });
}

}  // namespace commando
