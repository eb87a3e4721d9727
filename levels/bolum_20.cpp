// Level 20, the last: the road of level 19 run once more and further. He starts right under the
// first bomb thrower's nose, where its bombs fly over him, and a last wave past 10500 must be
// cleared before the end.
#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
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

// Fields not named here keep the defaults of LevelConfig. The named ones must stay in the order in
// which the struct declares them, or the designated initialisers do not compile.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 25,
    .sounds = presets::rifleSounds({S::orvelScream}),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab,
                                         K::bomberTerror, K::bombali, K::jet, K::mini}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
});

class Bolum20 : public Level {
  public:
    Bolum20() : Level(kConfig) {}

  private:
    // The first two figures are spawned at once, with no condition; all later ones belong to a
    // step of the chain, which pairs a name and a condition with an action. The spelling of the
    // name is that of the base class, and override makes the compiler refuse a change made only
    // here.
    void scenerio() override {
        spawn<bomberTerrorMc>(figures(), 835, 480);
        spawn<miniMc>(figures(), 1860, 700);
        // The actions capture this, so they must not outlive the level. whenLanded is given a kind
        // and not a figure: several steps spawn a jet, and K::jet alone does not say which one is
        // meant. The last step asks for a living commando as well as a clear field, so a clear
        // field alone does not win.
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1420),
             [this] { spawn<bombaliMc>(figures(), 1800, -50); }},
            {"story_1.ekle_1", whenLanded(*this, K::bombali),
             [this] {
                 spawn<terrorMc>(figures(), 2000, -150);
                 spawn<jetMc>(figures(), 2500, 0);
             }},
            {"story_2", whenAtLeast(*this, 2000),
             [this] {
                 // Measured from the mark of 2000 this step waits for, the saw starts 850 ahead
                 // and the terror 1000 behind, so the two come from opposite sides.
                 spawn<chainSawMc>(figures(), 2850, 0);
                 spawn<terrorMc>(figures(), 1000, -150);
             }},
            {"story_2.ekle_1", whenAtLeast(*this, 2500),
             [this] {
                 spawn<terrorMc>(figures(), 3550, -100);
                 spawn<jetMc>(figures(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3520),
             [this] { spawn<chainSawMc>(figures(), 4700, 600); }},
            {"story_3.ekle", whenLanded(*this, K::chainSaw),
             [this] {
                 spawn<kelAdamMc>(figures(), 4750, 250);
                 spawn<terrorMc>(figures(), 2330, 0);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(figures(), 5225, -50); }},
            {"story_4", whenAtLeast(*this, 5400),
             [this] { spawn<terrorMc>(figures(), 6550, -50); }},
            {"story_4.ekle_1", whenLanded(*this, K::terror),
             [this] { spawn<jetMc>(figures(), 7600, 500); }},
            {"story_4.ekle_2", whenLanded(*this, K::jet),
             [this] {
                 spawn<bombaliMc>(figures(), 4400, 0);
                 spawn<miniMc>(figures(), 8000, 600);
             }},
            {"story_4.ekle_3", whenAtLeast(*this, 8800),
             [this] {
                 spawn<terrorMc>(figures(), 9660, -50);
                 spawn<kelAdamMc>(figures(), 10300, 120);
             }},
            {"story_5", whenAtLeast(*this, 10500),
             [this] { spawn<miniMc>(figures(), 12200, 500); }},
            {"story_5.ekle_1", whenLanded(*this, K::mini),
             [this] { spawn<jetMc>(figures(), 8650, 600); }},
            {"story_5.ekle_2", whenLanded(*this, K::jet),
             [this] { spawn<bombaliMc>(figures(), 11000, -100); }},
            {"story_6", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

// Stands outside the unnamed namespace but can still name what is inside it. It gets the same
// kConfig that the constructor hands to Level, so both work from one set of values.
COMMANDO_LEVEL(Bolum20, kConfig)
