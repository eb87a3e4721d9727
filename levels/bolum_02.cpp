// Level 2: two switches open the gate, the first wave is called off behind it, and a
// helicopter waits at the end.
#include <nlohmann/json.hpp>

#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/heli_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/props/gate_switch.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;

using K = Kind;

// The story_2.ek_1 step dereferences heliContainer, so this level cannot do without that
// container.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 5,
    .totalBlock = 29,
    .sounds = presets::rifleSounds({LevelSound::gate}),
    .heliContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{1080, 300}},
});

// The gate and its two switches are props of the map (runtime/props/gate.h, gate_switch.h).
class Bolum02 : public Level {
  public:
    Bolum02() : Level(kConfig) {}

    // Both switches are looked up afresh at each call, so the trace shows their state at that
    // moment.
    void traceScript(nlohmann::json& script) const override {
        script["gate1_allow"] = allows("dm1");
        script["gate2_allow"] = allows("dm2");
    }

  private:
    // True until the switch has opened the gate.
    bool allows(const char* name) const {
        // A null lever reads as true, the same as a switch that has not yet been used.
        const auto* lever = myBackground->childAs<GateSwitch>(name);
        return !lever || lever->allow;
    }

    // Four figures are spawned at once, outside the chain; the others wait for their step. Later
    // steps find figures through the roster, which holds the latest of each kind: ek_1 asks after
    // the deccal in insContainer, and ek_2 after the helicopter in heliContainer.
    void scenerio() override {
        spawn<kilicliSabMc>(figures(), 1670, 1200);
        spawn<kilicliMc>(figures(), 2510, 1170);
        spawn<kilicliMc>(figures(), 3550, 1200);
        spawn<flameBubaMc>(figures(), 4150, 300, Facing::left);
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 2510); },
             [this] {
                 // With the trigger at 2510, these three stand 823, 2290 and 5490 ahead of it.
                 spawn<terrorMc>(figures(), 3333, 0);
                 spawn<kelAdamMc>(figures(), 4800, -140);
                 spawn<chainSawMc>(figures(), 8000, 1230);
             }},
            {"story_2", [this] { return commandoBeyond(*this, 7950); },
             [this] {
                 // One roster field means one figure, so these calls reach at most four. The
                 // kilicli kind is not called off, nor is the chainSawMc placed at 8000, just past
                 // this step's trigger at 7950.
                 forceKill(roster[K::terror]);
                 forceKill(roster[K::kelAdam]);
                 forceKill(roster[K::kilicliSab]);
                 forceKill(roster[K::flameBuba]);
                 // The next step's condition reads this figure through roster[K::deccal], so the
                 // spawn has to go through the roster too.
                 spawn<deccalMc>(figures(), 9070, 500);
             }},
            {"story_2.ek_1",
             [this] { return latestIn(roster[K::deccal].get(), insContainer.get()); },
             [this] { spawnAlive<heliMc>(*heliContainer, 9650, 200); }},
            {"story_2.ek_2",
             [this] { return latestIn(roster[K::heli].get(), heliContainer.get()); },
             [this] { spawn<chainSawMc>(figures(), 9900, 1290); }},
            {"story_3",
             [this] {
                 // The helicopter is asked about by itself, next to allClear; it was spawned into
                 // heliContainer, while the other figures went to figures().
                 return commandoAlive(*this) && allClear(*this) && latestDead(roster[K::heli]);
             },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

// Registration and constructor share one kConfig, so the settings cannot drift apart.
COMMANDO_LEVEL(Bolum02, kConfig)
