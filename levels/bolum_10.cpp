// Level 10: along the piers to the flooded channel, across it under a helicopter, which comes
// back once if it was shot down before the commando is deep in the far side.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/heli_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/sniperci_mc.h"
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

// Lays the water over the scene, sets out three enemies and runs one ordered chain along the map.
// Distances open the groups, and the steps between wait for the figure or helicopter spawned just
// before. Figures are looked up in insContainer and the helicopter in heliContainer, so the script
// has a separate test for each. The step at 8000 decides once about a second helicopter, and the
// ending asks for whichever came last.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 29,
    .sounds = presets::rifleSounds({S::splash}),
    .heliContainer = true,
    .splashContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}),
    .commandoSplashes = true,
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{180, 180}, .fallDepth = 900},
});

// The helicopter's threshold, 4540, lies a little short of this x. Moving the water alone changes
// where on his way to it the helicopter appears.
constexpr double kWaterX = 4772.45;
constexpr double kWaterY = 799.5;

class Bolum10 : public Level {
  public:
    Bolum10() : Level(kConfig) {}

  private:
    // Tells about the latest figure of the kind. Five terrorSabMc come in this level, so the test
    // belongs straight after the step that spawned the one meant; with another of the same kind
    // spawned in between, it would answer for that one.
    bool in(K kind) const { return latestIn(roster[kind].get(), insContainer.get()); }
    // Must look in heliContainer, where spawnAlive puts the helicopter. story_3.ek_0 uses it to
    // wait for the arrival, story_5 to learn whether the helicopter is still there.
    bool heliUp() const { return latestIn(roster[K::heli].get(), heliContainer.get()); }

    // Drawn over every figure, shot and effect of myBackground, from the first frame on.
    void addWater() { scenario.keepOnTop(addProp<Water>("waterMc", kWaterX, kWaterY)); }

    // The three enemies spawned here do not depend on the chain. The first threshold, 2272, is the
    // x where the rifleman is set down, so the next one comes when the commando has got past that
    // spot.
    void scenerio() override {
        addWater();
        spawn<kilicliSabMc>(figures(), 1650, 200);
        spawn<kilicliMc>(figures(), 850, 500);
        spawn<terrorSabMc>(figures(), 2272, 300);
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 2272); },
             [this] { spawn<terrorMc>(figures(), 3732, 50); }},
            {"story_1.ek_1", [this] { return in(K::terror); },
             [this] { spawn<sniperciMc>(figures(), 4260, 200, Facing::left); }},
            {"story_2", [this] { return commandoBeyond(*this, 3500); },
             [this] { spawn<terrorSabMc>(figures(), 4640, 470); }},
            {"story_2.ek_1", [this] { return in(K::terrorSab); },
             [this] { spawn<terrorMc>(figures(), 4640, 180); }},
            {"story_3", [this] { return commandoBeyond(*this, 4540); },
             [this] { spawnAlive<heliMc>(*heliContainer, 6500, -100); }},
            {"story_3.ek_0", [this] { return heliUp(); },
             [this] { spawn<chainSawMc>(figures(), 3990, -400); }},
            {"story_3.ek_1", [this] { return in(K::chainSaw); },
             [this] { spawn<terrorSabMc>(figures(), 6300, 400); }},
            {"story_3.ek_2", [this] { return in(K::terrorSab); },
             [this] { spawn<kelAdamMc>(figures(), 5900, 450); }},
            {"story_4", [this] { return commandoBeyond(*this, 5600); },
             [this] { spawn<terrorSabMc>(figures(), 6950, 200); }},
            {"story_4.ek_0", [this] { return in(K::terrorSab); },
             [this] { spawn<kilicliSabMc>(figures(), 7500, 300); }},
            {"story_4.ek_1", [this] { return commandoAtLeast(*this, 6950); },
             [this] { spawn<terrorSabMc>(figures(), 8700, -70); }},
            {"story_4.ek_2", [this] { return in(K::terrorSab); },
             [this] { spawn<kelAdamMc>(figures(), 8580, 300); }},
            // The helicopter is looked at once: one shot down later is not replaced.
            {"story_5", [this] { return commandoBeyond(*this, 8000); },
             [this] {
                 // If the first helicopter is still up at 8000, it stays the one to beat. If it is
                 // gone, another starts at 5500, well behind him, and takes over the roster slot
                 // that story_6 reads.
                 if (!heliUp()) {
                     spawnAlive<heliMc>(*heliContainer, 5500, -100);
                 }
                 // Stands outside the condition because story_5.ek_0 waits for this axe man.
                 // Spawned only along with a new helicopter, he would be missing in the other case
                 // and the chain would stop there.
                 spawn<deccalMc>(figures(), 9480, 180);
             }},
            {"story_5.ek_0", [this] { return in(K::deccal); },
             [this] { spawn<kelAdamMc>(figures(), 9100, -100); }},
            {"story_5.ek_1", [this] { return in(K::kelAdam); },
             [this] { spawn<kelAdamMc>(figures(), 6950, 200); }},
            {"story_6",
             [this] {
                 // allClear goes by the figures and says nothing of the helicopter, hence the
                 // third test. It comes after story_5 in the chain, so the slot already holds the
                 // second helicopter if there was one. The commando must be alive because his own
                 // death also thins out the container.
                 return commandoAlive(*this) && allClear(*this) && latestDead(roster[K::heli]);
             },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum10, kConfig)
