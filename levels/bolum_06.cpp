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
#include "platform/module.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

class Bolum06 : public Level {
  public:
    Bolum06() : Level(levelConfig(6)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    std::function<bool()> beyond(double x) {
        return [this, x] { return commandoBeyond(*this, x); };
    }
    std::function<bool()> in(const FigurePtr& latest) {
        return [this, &latest] { return latestIn(latest.get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<kilicliMc>(kilicli, ins(), 2000, 550);
        spawn<kilicliSabMc>(kilicliSab, ins(), 2290, 400);
        scenario.chain({
            {"story_1", beyond(2300), [this] { spawn<terrorMc>(terror, ins(), 3333, 120); }},
            {"story_1.ek_1", in(terror), [this] { spawn<kelAdamMc>(kelAdam, ins(), 4000, 120); }},
            {"story_1.ek_2", in(kelAdam),
             [this] { spawn<flameBubaMc>(flameBuba, ins(), 4333, 300, Facing::left); }},
            {"story_2", beyond(4100),
             [this] { spawn<sniperciMc>(sniperci, ins(), 6700, 100, Facing::left); }},
            {"story_2.ek_1", in(sniperci),
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 5280, 420); }},
            {"story_2.ek_2", in(terrorSab),
             [this] { spawn<kilicliSabMc>(kilicliSab, ins(), 6000, 400); }},
            {"story_3", beyond(6700), [this] { spawn<terrorMc>(terror, ins(), 8000, 200); }},
            {"story_3.ek_1", in(terror), [this] { spawn<chainSawMc>(chainSaw, ins(), 8400, 200); }},
            {"story_3.ek_2", in(chainSaw),
             [this] { spawn<flameBubaMc>(flameBuba, ins(), 8750, 300, Facing::left); }},
            {"story_4", beyond(9500), [this] { spawn<kelAdamMc>(kelAdam, ins(), 11250, 300); }},
            {"story_5", beyond(10500), [this] { spawn<kelAdamMc>(kelAdam, ins(), 12400, 500); }},
            {"story_5.ek_1", in(kelAdam),
             [this] { spawn<chainSawMc>(chainSaw, ins(), 12000, 120); }},
            {"story_5.ek_2", in(chainSaw),
             [this] { spawn<kilicliMc>(kilicli, ins(), 12100, 400); }},
            // Behind him: he has passed 10500 by now.
            {"story_5.ek_3", in(kilicli), [this] { spawn<deccalMc>(deccal, ins(), 9250, 400); }},
            {"story_6", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum06)
