// Level 17: the bomb throwers' town, longer. Bald gunmen come at his back twice, the stake pit
// lies late on the road, and the win test waits until he has walked on past x 10500.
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

class Bolum17 : public Level {
  public:
    Bolum17() : Level(levelConfig(17)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    std::function<bool()> reached(double x) {
        return [this, x] { return commandoAtLeast(*this, x); };
    }
    std::function<bool()> landed(const FigurePtr& latest) {
        return [this, &latest] { return latestIn(latest.get(), insContainer.get()); };
    }

    void scenerio() override {
        spawn<bomberTerrorMc>(bomberTerror, ins(), 1670, 200);
        spawn<terrorMc>(terror, ins(), 1270, 250);
        scenario.chain({
            {"story_1", reached(1470), [this] { spawn<kelAdamMc>(kelAdam, ins(), 2400, -100); }},
            {"story_1.ekle_1", reached(2230),
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 1690, -100); }},
            {"story_2", reached(2000), [this] { spawn<deccalMc>(deccal, ins(), 2850, 0); }},
            {"story_2.ekle_1", reached(2580),
             [this] {
                 spawn<terrorMc>(terror, ins(), 3550, -100);
                 spawn<terrorMc>(terror, ins(), 1750, -150);
             }},
            {"story_3", reached(3250),
             [this] {
                 spawn<flameBubaMc>(flameBuba, ins(), 4100, -150, Facing::left);
                 spawn<terrorMc>(terror, ins(), 4550, 300);
             }},
            {"story_3.ekle_1", reached(4580),
             [this] { spawn<bomberTerrorMc>(bomberTerror, ins(), 5430, -150); }},
            {"story_4", reached(5700), [this] { spawn<deccalMc>(deccal, ins(), 6666, 0); }},
            {"story_4.ekle_1", landed(deccal),
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 7300, 300); }},
            {"story_4.ekle_2", landed(kelAdam),
             [this] { spawn<bomberTerrorMc>(bomberTerror, ins(), 9450, 450); }},
            {"story_4.ekle_3", reached(10000),
             [this] {
                 spawn<chainSawMc>(chainSaw, ins(), 10700, -100);
                 spawn<kelAdamMc>(kelAdam, ins(), 12100, 0);
             }},
            {"story_4.ekle_4", reached(10500),
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 9550, -150); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum17)
