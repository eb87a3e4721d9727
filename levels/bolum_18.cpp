// Level 18: the bomb throwers' town without a pit. Late in the fourth wave a rifleman drops
// a thousand units behind wherever the commando stands.
#include <functional>

#include "actors/bomber_terror_mc.h"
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

class Bolum18 : public Level {
  public:
    Bolum18() : Level(levelConfig(18)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    std::function<bool()> reached(double x) {
        return [this, x] { return commandoAtLeast(*this, x); };
    }
    std::function<bool()> landed(const FigurePtr& latest) {
        return [this, &latest] { return latestIn(latest.get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<bomberTerrorMc>(bomberTerror, ins(), 1720, 450);
        spawn<terrorMc>(terror, ins(), 1000, 170);
        scenario.chain({
            {"story_1", reached(1420), [this] { spawn<chainSawMc>(chainSaw, ins(), 1800, -50); }},
            {"story_1.ekle_1", landed(chainSaw),
             [this] { spawn<terrorMc>(terror, ins(), 2300, -150); }},
            {"story_2", reached(2000), [this] { spawn<deccalMc>(deccal, ins(), 2850, 0); }},
            {"story_2.ekle_1", reached(2580),
             [this] {
                 spawn<terrorMc>(terror, ins(), 3550, -100);
                 spawn<terrorMc>(terror, ins(), 1750, -150);
             }},
            {"story_3", reached(3250),
             [this] {
                 spawn<flameBubaMc>(flameBuba, ins(), 4100, -150, Facing::left);
                 spawn<kelAdamMc>(kelAdam, ins(), 4750, 250);
             }},
            {"story_3.ekle_1", reached(4580),
             [this] { spawn<bomberTerrorMc>(bomberTerror, ins(), 5333, -150); }},
            {"story_4", reached(5700), [this] { spawn<terrorMc>(terror, ins(), 7200, 350); }},
            {"story_4.ekle_1", landed(terror),
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 7500, -50); }},
            {"story_4.ekle_2", landed(kelAdam),
             [this] {
                 spawn<bomberTerrorMc>(bomberTerror, ins(), 8333, 300);
                 spawn<terrorMc>(terror, ins(), commando->x() - 1000, -100);
             }},
            {"story_4.ekle_3", reached(8500),
             [this] {
                 spawn<chainSawMc>(chainSaw, ins(), 9100, -100);
                 spawn<terrorMc>(terror, ins(), 7250, -100);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum18)
