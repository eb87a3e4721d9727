// Level 3: a helicopter hunts the commando from the start; halfway the first wave is called
// off, the helicopter with it, though it flies on.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/heli_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// Sets out two swordsmen types and a helicopter at once, then leaves the rest to a chain of steps
// that are tested in order. Passing 3000 and 6100 opens the two waves. The `ek` steps between them
// wait until the figure spawned just before is in insContainer. The helicopter is kept in
// heliContainer, apart from the figures, so both the calling-off and the ending deal with it by
// name.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 4,
    .totalBlock = 30,
    .sounds = presets::rifleSounds(),
    .heliContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}),
    .hits = {.heliStep = true},
    .hooks = {.follow = CameraFollow{1200, 300}},
});

class Bolum03 : public Level {
  public:
    Bolum03() : Level(kConfig) {}

  private:
    void scenerio() override {
        spawn<kilicliSabMc>(figures(), 1160, 1370);
        spawn<kilicliSabMc>(figures(), 5730, 900);
        spawn<kilicliMc>(figures(), 3300, 1130);
        spawnAlive<heliMc>(*heliContainer, 8000, 0);
        scenario.chain({
            {"story_0", [this] { return commandoBeyond(*this, 3000); },
             [this] { spawn<terrorMc>(figures(), 4900, 1450); }},
            {"story_0.ek_1",
             [this] { return latestIn(roster[K::terror].get(), insContainer.get()); },
             [this] { spawn<chainSawMc>(figures(), 5500, 300); }},
            {"story_1", [this] { return commandoBeyond(*this, 6100); },
             [this] {
                 // A roster slot stands for the latest figure of its kind. Of the two kilicliSabMc
                 // this reaches the one from 5730, and one from 1160 that still lives goes on
                 // counting for allClear in story_2.
                 forceKill(roster[K::terror]);
                 forceKill(roster[K::kilicliSab]);
                 forceKill(roster[K::kilicli]);
                 forceKill(roster[K::heli]);
                 // Has to run before story_1.ek_1 puts a new chainSawMc at 8580 into this slot;
                 // after that the same call would hit the newcomer.
                 forceKill(roster[K::chainSaw]);
                 spawn<deccalMc>(figures(), 7850, 100);
             }},
            {"story_1.ek_1",
             [this] { return latestIn(roster[K::deccal].get(), insContainer.get()); },
             [this] { spawn<chainSawMc>(figures(), 8580, 1500); }},
            {"story_1.ek_2",
             [this] { return latestIn(roster[K::chainSaw].get(), insContainer.get()); },
             [this] { spawn<terrorSabMc>(figures(), 8770, 1310); }},
            {"story_2",
             [this] {
                 // allClear goes by the figures, so the helicopter needs a test of its own, which
                 // the forceKill in story_1 has prepared.
                 return commandoAlive(*this) && allClear(*this) && latestDead(roster[K::heli]);
             },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum03, kConfig)
