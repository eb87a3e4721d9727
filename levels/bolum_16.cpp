// Level 16: the bomb throwers' town. Most of each wave drops in from above the view; a stake
// pit cuts the road, and the riflemen left behind him must be hunted down before the end.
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

class Bolum16 : public Level {
  public:
    Bolum16() : Level(levelConfig(16)) { setUp(); }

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
        spawn<terrorMc>(terror, ins(), 200, 40);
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
                 spawn<terrorMc>(terror, ins(), 4330, 500);
             }},
            {"story_3.ekle_1", reached(4580),
             [this] { spawn<bomberTerrorMc>(bomberTerror, ins(), 5430, -150); }},
            {"story_4", reached(5700), [this] { spawn<deccalMc>(deccal, ins(), 6666, 0); }},
            {"story_4.ekle_1", landed(deccal),
             [this] { spawn<kelAdamMc>(kelAdam, ins(), 7500, 500); }},
            {"story_4.ekle_2", landed(kelAdam),
             [this] { spawn<bomberTerrorMc>(bomberTerror, ins(), 8333, 450); }},
            {"story_4.ekle_3", reached(8650),
             [this] {
                 spawn<chainSawMc>(chainSaw, ins(), 9290, -100);
                 spawn<terrorMc>(terror, ins(), 7270, 250);
             }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum16)
