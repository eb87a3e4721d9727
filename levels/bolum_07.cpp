// Level 7: two waves on the world the endless run is fought on. The first wave is there from
// the start; once it is gone the second drops in over four frames.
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
    .totalBlock = 29,
    .sounds = presets::rifleSounds(),
    .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
    .clamps = {.top = true, .bottom = true, .left = true},
    .hooks = {.follow = CameraFollow{1080, 300}},
});

class Bolum07 : public Level {
  public:
    Bolum07() : Level(kConfig) {}

  private:
    std::function<bool()> in(Kind kind) {
        return [this, kind] { return latestIn(roster[kind].get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<terrorMc>(figures(), 3333, 150);
        spawn<kelAdamMc>(figures(), 4800, 200);
        spawn<flameBubaMc>(figures(), 2550, 300, Facing::right);
        spawn<chainSawMc>(figures(), 850, 1230);
        scenario.chain({
            // No test of the commando: a dead one has left the container, so one enemy left
            // counts as clear too, and the wave comes behind the lost panel.
            {"story_1", [this] { return allClear(*this); },
             [this] { spawn<kelAdamMc>(figures(), 4800, -140); }},
            {"story_1.ek_1", in(K::kelAdam), [this] { spawn<terrorMc>(figures(), 2000, -140); }},
            {"story_1.ek_2", in(K::terror), [this] { spawn<deccalMc>(figures(), 1620, -400); }},
            {"story_1.ek_3", in(K::deccal),
             [this] {
                 spawn<kelAdamMc>(figures(), 3000, 0);
                 spawn<terrorMc>(figures(), 3750, -130);
             }},
            {"story_2", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum07, kConfig)
