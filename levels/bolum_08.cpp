// Level 8: down a canyon of rock shelves with a grenade launcher, over two stake pits, in
// waves that open when given enemies are dead.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "platform/module.h"
#include "runtime/grenade_launcher.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

class Bolum08 : public LauncherLevel {
  public:
    Bolum08() : LauncherLevel(levelConfig(8)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    bool in(const FigurePtr& latest) const { return latestIn(latest.get(), insContainer.get()); }

    void scenerio() override {
        spawn<flameBubaMc>(flameBuba, ins(), 1428, 2000, Facing::right);
        spawn<kilicliSabMc>(kilicliSab, ins(), 1400, 2500);
        scenario.chain({
            {"story_1", [this] { return commandoAtLeast(*this, 2100); },
             [this] { spawn<deccalMc>(deccal, ins(), 2990, 2000); }},
            {"story_1.ek_1", [this] { return in(deccal); },
             [this] { spawn<kilicliMc>(kilicli, ins(), 6500, 2300); }},
            {"story_1.ek_2", [this] { return in(kilicli); },
             [this] { spawn<kilicliSabMc>(kilicliSab, ins(), 3290, 1700); }},
            {"story_2", [this] { return commandoAtLeast(*this, 3500); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 6000, 1700); }},
            {"story_2.ek_1", [this] { return in(chainSaw); },
             [this] { spawn<kilicliSabMc>(kilicliSab, ins(), 4250, 2000); }},
            // Only the latest swordsman and chainsaw man hold this wave back; the flame-thrower
            // and the axe man are called off whether they still stand or not.
            {"story_3", [this] { return latestDead(kilicliSab) && latestDead(chainSaw); },
             [this] {
                 forceKill(flameBuba);
                 forceKill(deccal);
                 spawn<terrorMc>(terror, ins(), 9310, 1490);
             }},
            {"story_3.ek_1", [this] { return in(terror); },
             [this] {
                 spawn<kilicliMc>(kilicli, ins(), 3880, 1230);
                 spawn<kilicliMc>(kilicli, ins(), 6800, 1230);
             }},
            {"story_4", [this] { return latestDead(kilicli) && latestDead(terror); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 9310, 1490); }},
            {"story_4.ek_1", [this] { return in(chainSaw); },
             [this] { spawn<deccalMc>(deccal, ins(), 6800, 1230); }},
            {"story_4.ek_2", [this] { return in(deccal); },
             [this] { spawn<terrorMc>(terror, ins(), 3880, 1230); }},
            {"story_4.ek_3", [this] { return in(terror); },
             [this] { spawn<kilicliMc>(kilicli, ins(), 6000, 1230); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum08)
