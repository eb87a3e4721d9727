// Level 19: the bomb throwers' town again, now with the minigun, the jet-packs and the men who
// blow themselves up. Its barrels sit up on the beams, out of the gunfire along the road.
#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/mini_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;
using S = LevelSound;

// bombali, jet and mini join the volume kinds of level 18, in step with the new figures this level
// spawns.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 6,
    .totalBlock = 18,
    .sounds = presets::rifleSounds({S::orvelScream}),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab,
                                         K::bomberTerror, K::bombali, K::jet, K::mini}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
});

// Two figures stand at the start and a single chain brings the others. Arrivals drive the inside
// of a wave, and positions mostly open the next one, so running ahead does not skip a wave: its
// steps still fire in order, one after the other.
class Bolum19 : public Level {
  public:
    Bolum19() : Level(kConfig) {}

  private:
    void scenerio() override {
        spawn<bomberTerrorMc>(figures(), 1260, 600);
        spawn<miniMc>(figures(), 1100, 170);
        // Kinds come back often here, and whenLanded means the newest. Two jets have been sent
        // before the fourth wave, at x 2500 and x 1750, but story_4.ekle_2 waits for the third,
        // sent to x 6700.
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1420),
             [this] { spawn<bombaliMc>(figures(), 1800, -50); }},
            {"story_1.ekle_1", whenLanded(*this, K::bombali),
             [this] {
                 spawn<terrorMc>(figures(), 2000, -150);
                 spawn<jetMc>(figures(), 2500, 0);
             }},
            {"story_2", whenAtLeast(*this, 2000),
             [this] { spawn<chainSawMc>(figures(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2500),
             [this] {
                 // The terror drops 1050 ahead of the trigger at x 2500 and the jet 750 behind it.
                 spawn<terrorMc>(figures(), 3550, -100);
                 spawn<jetMc>(figures(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] { spawn<flameBubaMc>(figures(), 4100, -150, Facing::left); }},
            {"story_3.ekle", whenLanded(*this, K::flameBuba),
             [this] {
                 // This step waits for the flameBuba to land, not for a position. Its terror at x
                 // 2330 is 920 behind the x 3250 that started the wave, and the kelAdam is 1500
                 // ahead of it.
                 spawn<kelAdamMc>(figures(), 4750, 250);
                 spawn<terrorMc>(figures(), 2330, 0);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(figures(), 5225, -50); }},
            {"story_4", whenAtLeast(*this, 5400), [this] { spawn<terrorMc>(figures(), 6550, 0); }},
            {"story_4.ekle_1", whenLanded(*this, K::terror),
             [this] { spawn<jetMc>(figures(), 6700, 600); }},
            {"story_4.ekle_2", whenLanded(*this, K::jet),
             [this] {
                 // x 4400 is 1000 behind the trigger of story_4, while the mini at x 8000 stands
                 // just short of the 8100 that the next step waits for, so he meets it before the
                 // last pair comes.
                 spawn<bombaliMc>(figures(), 4400, 0);
                 spawn<miniMc>(figures(), 8000, 600);
             }},
            {"story_4.ekle_3", whenAtLeast(*this, 8100),
             [this] {
                 // The chain-saw lands 750 ahead of x 8100 and the bombali 1000 behind. The win
                 // step comes after both, and it tests that he is alive as well, so a clear field
                 // alone is not enough.
                 spawn<chainSawMc>(figures(), 8850, -100);
                 spawn<bombaliMc>(figures(), 7100, 0);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum19, kConfig)
