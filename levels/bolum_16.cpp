// Level 16: the bomb throwers' town. Most of each wave drops in from above the view; a stake
// pit cuts the road, and the riflemen left behind him must be hunted down before the end.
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

// bombContainer is on for a level whose bomber appears at the start and twice more in the chain;
// fallDepth is the same 900 as in levels 17 and 18.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 2,
    .totalBlock = 25,
    .sounds = presets::rifleSounds({LevelSound::orvelScream}),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
});

// whenAtLeast and whenLanded build the tests that the earlier levels write out as lambdas.
// Everything hangs on one chain, so a step whose x he has already passed fires as soon as its turn
// comes.
class Bolum16 : public Level {
  public:
    Bolum16() : Level(kConfig) {}

  private:
    // A negative y starts a figure above the view, since y grows downwards; those with a positive
    // y start inside the level.
    void scenerio() override {
        spawn<bomberTerrorMc>(figures(), 1670, 200);
        spawn<terrorMc>(figures(), 200, 40);
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1420),
             [this] { spawn<chainSawMc>(figures(), 1800, -50); }},
            {"story_1.ekle_1", whenLanded(*this, K::chainSaw),
             [this] { spawn<terrorMc>(figures(), 2300, -150); }},
            {"story_2", whenAtLeast(*this, 2000), [this] { spawn<deccalMc>(figures(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2580),
             [this] {
                 // The trigger is x 2580, so one comes down 970 ahead and the other, on the next
                 // line, 830 behind.
                 spawn<terrorMc>(figures(), 3550, -100);
                 spawn<terrorMc>(figures(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] {
                 // From x 3250 this is 850 ahead, the same lead as that of the deccal in story_2
                 // and the bomber in story_3.ekle_1.
                 spawn<flameBubaMc>(figures(), 4100, -150, Facing::left);
                 spawn<terrorMc>(figures(), 4330, 500);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(figures(), 5430, -150); }},
            {"story_4", whenAtLeast(*this, 5700), [this] { spawn<deccalMc>(figures(), 6666, 0); }},
            {"story_4.ekle_1", whenLanded(*this, K::deccal),
             [this] { spawn<kelAdamMc>(figures(), 7500, 500); }},
            {"story_4.ekle_2", whenLanded(*this, K::kelAdam),
             [this] { spawn<bomberTerrorMc>(figures(), 8333, 450); }},
            {"story_4.ekle_3", whenAtLeast(*this, 8650),
             [this] {
                 // The chain-saw drops 640 ahead of the trigger at x 8650, while the terror below
                 // starts 1380 behind it. allClear is asked only after this step, so the win waits
                 // for the figures behind him too.
                 spawn<chainSawMc>(figures(), 9290, -100);
                 spawn<terrorMc>(figures(), 7270, 250);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum16, kConfig)
