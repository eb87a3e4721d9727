// Level 3: a helicopter hunts the commando from the start; halfway the first wave is called
// off, the helicopter with it, though it flies on.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/heli_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "platform/module.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

class Bolum03 : public Level {
  public:
    Bolum03() : Level(levelConfig(3)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }

    void scenerio() override {
        spawn<kilicliSabMc>(kilicliSab, ins(), 1160, 1370);
        spawn<kilicliSabMc>(kilicliSab, ins(), 5730, 900);
        spawn<kilicliMc>(kilicli, ins(), 3300, 1130);
        spawnAlive<heliMc>(heli, *heliContainer, 8000, 0);
        scenario.chain({
            {"story_0", [this] { return commandoBeyond(*this, 3000); },
             [this] { spawn<terrorMc>(terror, ins(), 4900, 1450); }},
            {"story_0.ek_1", [this] { return latestIn(terror.get(), insContainer.get()); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 5500, 300); }},
            {"story_1", [this] { return commandoBeyond(*this, 6100); },
             [this] {
                 forceKill(terror);
                 forceKill(kilicliSab);
                 forceKill(kilicli);
                 forceKill(heli);
                 forceKill(chainSaw);
                 spawn<deccalMc>(deccal, ins(), 7850, 100);
             }},
            {"story_1.ek_1", [this] { return latestIn(deccal.get(), insContainer.get()); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 8580, 1500); }},
            {"story_1.ek_2", [this] { return latestIn(chainSaw.get(), insContainer.get()); },
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 8770, 1310); }},
            {"story_2",
             [this] { return commandoAlive(*this) && allClear(*this) && latestDead(heli); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum03)
