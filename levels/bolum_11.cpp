// Level 11: the piers again, now under bombs; a helicopter comes once over the channel and
// stays down when shot, and a jet-pack gunman waits at the far end.
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/heli_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/props/water.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;
using S = LevelSound;

// One constant serves both the Level constructor and the COMMANDO_LEVEL line at the end, so the
// two cannot disagree. Designated initializers must keep the field order of the struct they fill
// or the code will not compile; a field left out keeps its default. heliContainer has to stay on,
// because story_3 dereferences that container to spawn the helicopter.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 2,
    .totalBlock = 24,
    .sounds = presets::rifleSounds({S::splash}),
    .heliContainer = true,
    .bombContainer = true,
    .splashContainer = true,
    .volumeKinds = presets::volumeKinds(
        {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror, K::terrorSab, K::jet}),
    .wholeDistance = true,
    .removesAfterLoss = true,
    .commandoSplashes = true,
    .controls = {.scrollAnchor = 550, .wholeAim = true},
    .hits = {.heliStep = true, .heliHitByOwnBullets = true},
    .hooks = {.follow = CameraFollow{200, 200}, .fallDepth = 900},
});

// The channel of the coast levels, where level 10 has it.
constexpr double kWaterX = 4772.45;
// y grows downwards, so fallDepth at 900 lies 100.5 below this. Level 12 keeps the same gap with
// 1232 and 1131.5; shift both values together if the channel moves.
constexpr double kWaterY = 799.5;

// The level is one ordered list of steps, each with a name, a test and an action. A test counts
// only once the steps before it have fired, which is why the position triggers rise from 2200 to
// 8000 and why a test on a figure follows the step that spawned it.
class Bolum11 : public Level {
  public:
    Bolum11() : Level(kConfig) {}

  private:
    // The roster has one entry per kind, so this asks about the latest figure only. After the
    // bombers at x 1460 and x 3666, story_1.ek waits for the second.
    bool in(K kind) const { return latestIn(roster[kind].get(), insContainer.get()); }

    // Drawn over every figure, shot and effect of myBackground, from the first frame on.
    void addWater() { scenario.keepOnTop(addProp<Water>("waterMc", kWaterX, kWaterY)); }

    void scenerio() override {
        addWater();
        spawn<kilicliMc>(figures(), 1000, 200);
        spawn<bomberTerrorMc>(figures(), 1460, 200);
        spawn<terrorSabMc>(figures(), 2272, 300);
        // The helicopter goes into heliContainer, so story_3.ek_1 has to look there and cannot use
        // in().
        scenario.chain({
            {"story_1", [this] { return commandoAtLeast(*this, 2200); },
             [this] { spawn<bomberTerrorMc>(figures(), 3666, 500); }},
            {"story_1.ek", [this] { return in(K::bomberTerror); },
             [this] { spawn<terrorMc>(figures(), 3890, 50); }},
            {"story_2", [this] { return commandoAtLeast(*this, 3170); },
             [this] { spawn<terrorMc>(figures(), 4680, 20); }},
            // The only helicopter: one shot down is not replaced.
            {"story_3", [this] { return commandoAtLeast(*this, 3700); },
             [this] { spawnAlive<heliMc>(*heliContainer, 6500, -100); }},
            {"story_3.ek_1",
             [this] { return latestIn(roster[K::heli].get(), heliContainer.get()); },
             [this] { spawn<kelAdamMc>(figures(), 5320, 300); }},
            {"story_4", [this] { return commandoAtLeast(*this, 4520); },
             [this] { spawn<bomberTerrorMc>(figures(), 5720, 120); }},
            {"story_5", [this] { return commandoAtLeast(*this, 4700); },
             [this] { spawn<chainSawMc>(figures(), 6330, 400, Facing::left); }},
            {"story_6", [this] { return commandoAtLeast(*this, 4900); },
             [this] { spawn<terrorSabMc>(figures(), 5530, -500); }},
            {"story_6.ek_1", [this] { return in(K::terrorSab); },
             [this] { spawn<terrorSabMc>(figures(), 5530, -800); }},
            {"story_7", [this] { return commandoAtLeast(*this, 5600); },
             [this] { spawn<terrorSabMc>(figures(), 6970, 470); }},
            {"story_8", [this] { return commandoAtLeast(*this, 6000); },
             [this] { spawn<terrorSabMc>(figures(), 7400, 200); }},
            {"story_9", [this] { return commandoAtLeast(*this, 8000); },
             [this] { spawn<jetMc>(figures(), 9100, 350); }},
            {"story_9.ek_3", [this] { return in(K::jet); },
             [this] { spawn<terrorSabMc>(figures(), 9480, 150); }},
            {"story_10",
             [this] {
                 // The helicopter has its own test beside allClear. story_3 lies earlier in the
                 // chain, so it has been sent by the time this is asked, and being last keeps a
                 // lull between waves from winning the level.
                 return commandoAlive(*this) && allClear(*this) && latestDead(roster[K::heli]);
             },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

// The class and kConfig are still visible here, outside the unnamed namespace, while each level
// file keeps its own kConfig without a clash.
COMMANDO_LEVEL(Bolum11, kConfig)
