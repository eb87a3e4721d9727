// Level 10: along the piers to the flooded channel, across it under a helicopter, which comes
// back once if it was shot down before the commando is deep in the far side.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/heli_mc.h"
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
#include "runtime/water.h"

namespace {

using namespace commando;

constexpr double kWaterX = 4772.45;
constexpr double kWaterY = 799.5;

class Bolum10 : public Level {
  public:
    Bolum10() : Level(levelConfig(10)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    bool in(const FigurePtr& latest) const { return latestIn(latest.get(), insContainer.get()); }

    void scenerio() override {
        addWater(*this, kWaterX, kWaterY);
        spawn<kilicliSabMc>(kilicliSab, ins(), 1650, 200);
        spawn<kilicliMc>(kilicli, ins(), 850, 500);
        spawn<terrorSabMc>(terrorSab, ins(), 2272, 300);
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 2272); },
             [this] { spawn<terrorMc>(terror, ins(), 3732, 50); }},
            {"story_1.ek_1", [this] { return in(terror); },
             [this] { spawn<sniperciMc>(sniperci, ins(), 4260, 200, Facing::left); }},
            {"story_2", [this] { return commandoBeyond(*this, 3500); },
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 4640, 470); }},
            {"story_2.ek_1", [this] { return in(terrorSab); },
             [this] { spawn<terrorMc>(terror, ins(), 4640, 180); }},
            {"story_3", [this] { return commandoBeyond(*this, 4540); },
             [this] { spawnAlive<heliMc>(heli, *heliContainer, 6500, -100); }},
            {"story_3.ek_0", [this] { return latestIn(heli.get(), heliContainer.get()); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 3990, -400); }},
            {"story_3.ek_1", [this] { return in(chainSaw); },
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 6300, 400); }},
            {"story_3.ek_2", [this] { return in(terrorSab); },
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 5900, 450); }},
            {"story_4", [this] { return commandoBeyond(*this, 5600); },
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 6950, 200); }},
            {"story_4.ek_0", [this] { return in(terrorSab); },
             [this] { spawn<kilicliSabMc>(kilicliSab, ins(), 7500, 300); }},
            {"story_4.ek_1", [this] { return commandoAtLeast(*this, 6950); },
             [this] { spawn<terrorSabMc>(terrorSab, ins(), 8700, -70); }},
            {"story_4.ek_2", [this] { return in(terrorSab); },
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 8580, 300); }},
            // The helicopter is looked at once: one shot down later is not replaced.
            {"story_5", [this] { return commandoBeyond(*this, 8000); },
             [this] {
                 if (!latestIn(heli.get(), heliContainer.get())) {
                     spawnAlive<heliMc>(heli, *heliContainer, 5500, -100);
                 }
                 spawn<deccalMc>(deccal, ins(), 9480, 180);
             }},
            {"story_5.ek_0", [this] { return in(deccal); },
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 9100, -100); }},
            {"story_5.ek_1", [this] { return in(kelAdam); },
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 6950, 200); }},
            {"story_6",
             [this] { return commandoAlive(*this) && allClear(*this) && latestDead(heli); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum10)
