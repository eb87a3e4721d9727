// Level 15: the desert town. Past the cannon's deck the last wave comes from behind, far back
// along the way he came.
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/teneke_point_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// There is no joyGate here, and no step sets a limit or swings the camera: positions and arrivals
// alone pace the level.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 20,
    .sounds = presets::rifleSounds(),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{700, 300}},
});

// Four figures stand at the start and one chain does the rest. Its steps come in two sorts, those
// that wait for him to reach an x and those that wait for the latest figure of a kind to be in,
// which spaces out the spawns inside a wave.
class Bolum15 : public Level {
  public:
    Bolum15() : Level(kConfig) {}

  private:
    // Read at the moment of the spawn, so the distance is measured from where he stands then. The
    // result is not clamped: a larger distance needs a step that comes late enough in the level.
    double behind(double distance) const { return commando->x() - distance; }

    void scenerio() override {
        spawn<kilicliSabMc>(figures(), 150, 575);
        spawn<kilicliSabMc>(figures(), 820, 530);
        spawn<bomberTerrorMc>(figures(), 1150, 680);
        spawn<flameBubaMc>(figures(), 1700, 1000, Facing::left);
        // The same kind returns several times, and each test means the newest. The chain-saw of
        // story_4.ekle_1 replaces the one sent to x 6500 as the figure story_4.ekle_2 waits for.
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 1420); },
             [this] { spawn<chainSawMc>(figures(), 1800, 0); }},
            {"story_1.ekle_1",
             [this] { return latestIn(roster[K::chainSaw].get(), insContainer.get()); },
             [this] { spawn<terrorMc>(figures(), 2600, 500); }},
            {"story_2", [this] { return commandoAtLeast(*this, 2000); },
             [this] { spawn<deccalMc>(figures(), 2850, 0); }},
            {"story_2.ekle_1",
             [this] { return latestIn(roster[K::deccal].get(), insContainer.get()); },
             [this] { spawn<chainSawMc>(figures(), 6500, 0); }},
            {"story_3", [this] { return commandoAtLeast(*this, 3500); },
             [this] { spawn<terrorMc>(figures(), 4700, 0); }},
            {"story_3.ekle_1",
             [this] { return latestIn(roster[K::terror].get(), insContainer.get()); },
             [this] { spawn<kelAdamMc>(figures(), 5200, 800); }},
            {"story_4", [this] { return commandoAtLeast(*this, 5000); },
             [this] {
                 // The cannon stands in the world layer, over the containers.
                 spawn<tenekePointMc>(*myBackground, 5582, 687);
                 // This one goes to figures(), unlike the cannon. The next step waits for the
                 // cannon in myBackground, where a test against insContainer would not look.
                 spawn<deccalMc>(figures(), 6666, 0);
             }},
            {"story_4.ekle_1",
             [this] { return latestIn(roster[K::tenekePoint].get(), myBackground.get()); },
             [this] { spawn<chainSawMc>(figures(), behind(2000), 0); }},
            {"story_4.ekle_2",
             [this] { return latestIn(roster[K::chainSaw].get(), insContainer.get()); },
             [this] { spawn<terrorMc>(figures(), 3500, 0); }},
            {"story_4.ekle_3",
             [this] { return latestIn(roster[K::terror].get(), insContainer.get()); },
             [this] {
                 // With him at x 5000, the trigger of story_4, this gives x 1000 and the line
                 // below gives x 2000. The step waits for the terror just sent to x 3500, so the
                 // three arrive from behind in two goes.
                 spawn<terrorMc>(figures(), behind(4000), 0);
                 spawn<kelAdamMc>(figures(), behind(3000), 0);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum15, kConfig)
