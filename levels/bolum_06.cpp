// Level 6: the long walk through the town. Each threshold the commando passes brings a group
// out one figure a frame; the next threshold counts only once a group is out, and the last
// group sends the axe man in behind him.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// Spawns two swordsmen at the start and the other enemies from one chain, tested step by step in
// order. beyond() and in() build the tests: the first opens a group when the commando has walked
// far enough, the second lets the next figure follow once the previous one is in insContainer.
// Nobody is called off along the way, so the last step waits for all who are still standing.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 4,
    .totalBlock = 28,
    .sounds = presets::rifleSounds(),
    .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}),
    .wholeDistance = true,
    .clamps = {.top = true},
    .controls = {.scrollAnchor = 450, .stagePoint = StagePoint::local},
});

class Bolum06 : public Level {
  public:
    Bolum06() : Level(kConfig) {}

  private:
    // Returns a test to be run later, so x is captured by value: the parameter is gone by the time
    // the chain asks. A threshold is looked at when its turn comes. If he is already at 5000 when
    // story_2 is reached, beyond(4100) holds at the first asking.
    std::function<bool()> beyond(double x) {
        return [this, x] { return commandoBeyond(*this, x); };
    }
    // The roster is read when the test runs, not when the chain is built, and so the same test can
    // serve twice. in(K::terror) means the rifleman from 3333 in story_1.ek_1 and the one from
    // 8000 in story_3.ek_1. Reading the slot here, outside the lambda, would fix it to what it
    // held before the chain began.
    std::function<bool()> in(Kind kind) {
        return [this, kind] { return latestIn(roster[kind].get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<kilicliMc>(figures(), 2000, 550);
        spawn<kilicliSabMc>(figures(), 2290, 400);
        scenario.chain({
            {"story_1", beyond(2300), [this] { spawn<terrorMc>(figures(), 3333, 120); }},
            {"story_1.ek_1", in(K::terror), [this] { spawn<kelAdamMc>(figures(), 4000, 120); }},
            {"story_1.ek_2", in(K::kelAdam),
             [this] { spawn<flameBubaMc>(figures(), 4333, 300, Facing::left); }},
            {"story_2", beyond(4100),
             [this] { spawn<sniperciMc>(figures(), 6700, 100, Facing::left); }},
            {"story_2.ek_1", in(K::sniperci), [this] { spawn<terrorSabMc>(figures(), 5280, 420); }},
            {"story_2.ek_2", in(K::terrorSab),
             [this] { spawn<kilicliSabMc>(figures(), 6000, 400); }},
            {"story_3", beyond(6700), [this] { spawn<terrorMc>(figures(), 8000, 200); }},
            {"story_3.ek_1", in(K::terror), [this] { spawn<chainSawMc>(figures(), 8400, 200); }},
            {"story_3.ek_2", in(K::chainSaw),
             [this] { spawn<flameBubaMc>(figures(), 8750, 300, Facing::left); }},
            {"story_4", beyond(9500), [this] { spawn<kelAdamMc>(figures(), 11250, 300); }},
            {"story_5", beyond(10500), [this] { spawn<kelAdamMc>(figures(), 12400, 500); }},
            {"story_5.ek_1", in(K::kelAdam), [this] { spawn<chainSawMc>(figures(), 12000, 120); }},
            {"story_5.ek_2", in(K::chainSaw), [this] { spawn<kilicliMc>(figures(), 12100, 400); }},
            // Behind him: he has passed 10500 by now.
            {"story_5.ek_3", in(K::kilicli), [this] { spawn<deccalMc>(figures(), 9250, 400); }},
            {"story_6", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum06, kConfig)
