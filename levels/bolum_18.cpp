// Level 18: the bomb throwers' town without a pit. Late in the fourth wave a rifleman drops
// a thousand units behind wherever the commando stands.
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// totalBarrel and totalBlock are the only values that differ from those of level 17, 1 and 19
// against 2 and 26.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 19,
    .sounds = presets::rifleSounds({LevelSound::orvelScream}),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
});

// The chain runs strictly in order, so later steps may rely on earlier spawns. whenLanded looks at
// the newest figure of its kind, and the fourth wave leans on this: its terror and kelAdam are not
// the first of their kinds in the level.
class Bolum18 : public Level {
  public:
    Bolum18() : Level(kConfig) {}

  private:
    void scenerio() override {
        spawn<bomberTerrorMc>(figures(), 1720, 450);
        spawn<terrorMc>(figures(), 1000, 170);
        // story_1.ekle_1 needs no position of its own. It waits for the chain-saw to land, so the
        // terror at x 2300 follows the landing and not his pace.
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1420),
             [this] { spawn<chainSawMc>(figures(), 1800, -50); }},
            {"story_1.ekle_1", whenLanded(*this, K::chainSaw),
             [this] { spawn<terrorMc>(figures(), 2300, -150); }},
            {"story_2", whenAtLeast(*this, 2000), [this] { spawn<deccalMc>(figures(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2580),
             [this] {
                 spawn<terrorMc>(figures(), 3550, -100);
                 spawn<terrorMc>(figures(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] {
                 // From x 3250 the flameBuba drops in from above at 850 ahead, while the kelAdam
                 // below starts in the level at y 250, 1500 ahead.
                 spawn<flameBubaMc>(figures(), 4100, -150, Facing::left);
                 spawn<kelAdamMc>(figures(), 4750, 250);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(figures(), 5333, -150); }},
            {"story_4", whenAtLeast(*this, 5700),
             [this] { spawn<terrorMc>(figures(), 7200, 350); }},
            {"story_4.ekle_1", whenLanded(*this, K::terror),
             [this] { spawn<kelAdamMc>(figures(), 7500, -50); }},
            {"story_4.ekle_2", whenLanded(*this, K::kelAdam),
             [this] {
                 // This bomber has a fixed place, but the terror on the next line is reckoned from
                 // the commando when the step fires: with him at x 6400 it drops at 5400. The
                 // minus sign in its y puts it above the view.
                 spawn<bomberTerrorMc>(figures(), 8333, 300);
                 spawn<terrorMc>(figures(), commando->x() - 1000, -100);
             }},
            {"story_4.ekle_3", whenAtLeast(*this, 8500),
             [this] {
                 // Measured from the trigger at x 8500, this lands 600 ahead and the terror below
                 // 1250 behind. After this step the only test left is the win.
                 spawn<chainSawMc>(figures(), 9100, -100);
                 spawn<terrorMc>(figures(), 7250, -100);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum18, kConfig)
