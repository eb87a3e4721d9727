// Level 7: two waves on the world the endless run is fought on. The first wave is there from
// the start; once it is gone the second drops in over four frames.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/terror_mc.h"
#include "platform/module.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

class Bolum07 : public Level {
  public:
    Bolum07() : Level(levelConfig(7)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    std::function<bool()> in(const FigurePtr& latest) {
        return [this, &latest] { return latestIn(latest.get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<terrorMc>(terror, ins(), 3333, 150);
        spawn<kelAdamMc>(kelAdam, ins(), 4800, 200);
        spawn<flameBubaMc>(flameBuba, ins(), 2550, 300, Facing::right);
        spawn<chainSawMc>(chainSaw, ins(), 850, 1230);
        scenario.chain({
            // No test of the commando: a dead one has left the container, so one enemy left
            // counts as clear too, and the wave comes behind the lost panel.
            {"story_1", [this] { return allClear(*this); },
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 4800, -140); }},
            {"story_1.ek_1", in(kelAdam), [this] { spawn<terrorMc>(terror, ins(), 2000, -140); }},
            {"story_1.ek_2", in(terror), [this] { spawn<deccalMc>(deccal, ins(), 1620, -400); }},
            {"story_1.ek_3", in(deccal),
             [this] {
                 spawn<kelAdamMc>(kelAdam, ins(), 3000, 0);
                 spawn<terrorMc>(terror, ins(), 3750, -130);
             }},
            {"story_2", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum07)
