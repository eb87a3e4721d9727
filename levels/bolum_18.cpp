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

class Bolum18 : public Level {
  public:
    Bolum18() : Level(kConfig) {}

  private:
    pf::Container& ins() { return *insContainer; }

    void scenerio() override {
        spawn<bomberTerrorMc>(ins(), 1720, 450);
        spawn<terrorMc>(ins(), 1000, 170);
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1420), [this] { spawn<chainSawMc>(ins(), 1800, -50); }},
            {"story_1.ekle_1", whenLanded(*this, K::chainSaw),
             [this] { spawn<terrorMc>(ins(), 2300, -150); }},
            {"story_2", whenAtLeast(*this, 2000), [this] { spawn<deccalMc>(ins(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2580),
             [this] {
                 spawn<terrorMc>(ins(), 3550, -100);
                 spawn<terrorMc>(ins(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] {
                 spawn<flameBubaMc>(ins(), 4100, -150, Facing::left);
                 spawn<kelAdamMc>(ins(), 4750, 250);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(ins(), 5333, -150); }},
            {"story_4", whenAtLeast(*this, 5700), [this] { spawn<terrorMc>(ins(), 7200, 350); }},
            {"story_4.ekle_1", whenLanded(*this, K::terror),
             [this] { spawn<kelAdamMc>(ins(), 7500, -50); }},
            {"story_4.ekle_2", whenLanded(*this, K::kelAdam),
             [this] {
                 spawn<bomberTerrorMc>(ins(), 8333, 300);
                 spawn<terrorMc>(ins(), commando->x() - 1000, -100);
             }},
            {"story_4.ekle_3", whenAtLeast(*this, 8500),
             [this] {
                 spawn<chainSawMc>(ins(), 9100, -100);
                 spawn<terrorMc>(ins(), 7250, -100);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum18, kConfig)
