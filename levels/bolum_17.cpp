// Level 17: the bomb throwers' town, longer. Bald gunmen come at his back twice, the stake pit
// lies late on the road, and the win test waits until he has walked on past x 10500.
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

// Apart from totalBlock, 26 against 25, these values match level 16; a change meant for the town
// as a whole has to be made in each file.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 2,
    .totalBlock = 26,
    .sounds = presets::rifleSounds({LevelSound::orvelScream}),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
});

// One chain from the first wave to the win. Tests by position and tests by arrival are mixed in
// the fourth wave, where whenLanded always means the newest figure of its kind: kelAdam has come
// twice before, but story_4.ekle_2 follows the one sent to x 7300.
class Bolum17 : public Level {
  public:
    Bolum17() : Level(kConfig) {}

  private:
    void scenerio() override {
        spawn<bomberTerrorMc>(figures(), 1670, 200);
        spawn<terrorMc>(figures(), 1270, 250);
        // story_1.ekle_1 waits for x 2230 and sends a figure 540 behind that point. story_2 asks
        // only for x 2000, which he has then passed, so its deccal follows directly. Swapping the
        // two steps would bring the deccal 230 units sooner.
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1470),
             [this] { spawn<kelAdamMc>(figures(), 2400, -100); }},
            {"story_1.ekle_1", whenAtLeast(*this, 2230),
             [this] { spawn<kelAdamMc>(figures(), 1690, -100); }},
            {"story_2", whenAtLeast(*this, 2000), [this] { spawn<deccalMc>(figures(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2580),
             [this] {
                 // Of this pair one drops 970 ahead of the trigger at x 2580 and the other 830
                 // behind it.
                 spawn<terrorMc>(figures(), 3550, -100);
                 spawn<terrorMc>(figures(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] {
                 spawn<flameBubaMc>(figures(), 4100, -150, Facing::left);
                 spawn<terrorMc>(figures(), 4550, 300);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(figures(), 5430, -150); }},
            {"story_4", whenAtLeast(*this, 5700), [this] { spawn<deccalMc>(figures(), 6666, 0); }},
            {"story_4.ekle_1", whenLanded(*this, K::deccal),
             [this] { spawn<kelAdamMc>(figures(), 7300, 300); }},
            {"story_4.ekle_2", whenLanded(*this, K::kelAdam),
             [this] { spawn<bomberTerrorMc>(figures(), 9450, 450); }},
            {"story_4.ekle_3", whenAtLeast(*this, 10000),
             [this] {
                 // From x 10000 this lands 700 ahead and the kelAdam below 2100 ahead. The step
                 // after them waits for x 10500 and drops one more at 9550, 950 behind, so he is
                 // caught between the two sides.
                 spawn<chainSawMc>(figures(), 10700, -100);
                 spawn<kelAdamMc>(figures(), 12100, 0);
             }},
            {"story_4.ekle_4", whenAtLeast(*this, 10500),
             [this] { spawn<kelAdamMc>(figures(), 9550, -150); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum17, kConfig)
