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

class Bolum17 : public Level {
  public:
    Bolum17() : Level(kConfig) {}

  private:
    pf::Container& ins() { return *insContainer; }

    void scenerio() override {
        spawn<bomberTerrorMc>(ins(), 1670, 200);
        spawn<terrorMc>(ins(), 1270, 250);
        scenario.chain({
            {"story_1", whenAtLeast(*this, 1470), [this] { spawn<kelAdamMc>(ins(), 2400, -100); }},
            {"story_1.ekle_1", whenAtLeast(*this, 2230),
             [this] { spawn<kelAdamMc>(ins(), 1690, -100); }},
            {"story_2", whenAtLeast(*this, 2000), [this] { spawn<deccalMc>(ins(), 2850, 0); }},
            {"story_2.ekle_1", whenAtLeast(*this, 2580),
             [this] {
                 spawn<terrorMc>(ins(), 3550, -100);
                 spawn<terrorMc>(ins(), 1750, -150);
             }},
            {"story_3", whenAtLeast(*this, 3250),
             [this] {
                 spawn<flameBubaMc>(ins(), 4100, -150, Facing::left);
                 spawn<terrorMc>(ins(), 4550, 300);
             }},
            {"story_3.ekle_1", whenAtLeast(*this, 4580),
             [this] { spawn<bomberTerrorMc>(ins(), 5430, -150); }},
            {"story_4", whenAtLeast(*this, 5700), [this] { spawn<deccalMc>(ins(), 6666, 0); }},
            {"story_4.ekle_1", whenLanded(*this, K::deccal),
             [this] { spawn<kelAdamMc>(ins(), 7300, 300); }},
            {"story_4.ekle_2", whenLanded(*this, K::kelAdam),
             [this] { spawn<bomberTerrorMc>(ins(), 9450, 450); }},
            {"story_4.ekle_3", whenAtLeast(*this, 10000),
             [this] {
                 spawn<chainSawMc>(ins(), 10700, -100);
                 spawn<kelAdamMc>(ins(), 12100, 0);
             }},
            {"story_4.ekle_4", whenAtLeast(*this, 10500),
             [this] { spawn<kelAdamMc>(ins(), 9550, -150); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum17, kConfig)
