// Level 2: two switches open the gate, the first wave is called off behind it, and a
// helicopter waits at the end.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/heli_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "platform/module.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

// A switch past this frame has been shot and has started its throw.
constexpr int kThrownFrame = 21;
// Each switch lifts the gate's block by this much, once.
constexpr double kGateLift = 125;

class Bolum02 : public Level {
  public:
    Bolum02() : Level(levelConfig(2)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }

    void gate1_run() {
        gate1_allow = false;
        openGate();
    }
    void gate2_run() {
        gate2_allow = false;
        openGate();
    }
    void openGate() {
        if (auto* gate = myBackground->childAs<pf::Clip>("gate")) gate->play();
        if (auto* block = myBackground->getChildByName("block_29")) {
            block->setY(block->y() - kGateLift);
        }
        if (gateSound) gateSound->play();
    }
    bool thrown(const char* name) const {
        const auto* clip = myBackground->childAs<pf::Clip>(name);
        return clip && clip->currentFrame() > kThrownFrame;
    }

    // The gate triggers come after the camera follow in every figure's pass.
    void afterRemoval(Figure& figure) override {
        Level::afterRemoval(figure);
        if (thrown("dm1") && gate1_allow) gate1_run();
        if (thrown("dm2") && gate2_allow) gate2_run();
    }

    void scenerio() override {
        spawn<kilicliSabMc>(kilicliSab, ins(), 1670, 1200);
        spawn<kilicliMc>(kilicli, ins(), 2510, 1170);
        spawn<kilicliMc>(kilicli, ins(), 3550, 1200);
        spawn<flameBubaMc>(flameBuba, ins(), 4150, 300, Facing::left);
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 2510); },
             [this] {
                 spawn<terrorMc>(terror, ins(), 3333, 0);
                 spawn<kelAdamMc>(kelAdam, ins(), 4800, -140);
                 spawn<chainSawMc>(chainSaw, ins(), 8000, 1230);
             }},
            {"story_2", [this] { return commandoBeyond(*this, 7950); },
             [this] {
                 forceKill(terror);
                 forceKill(kelAdam);
                 forceKill(kilicliSab);
                 forceKill(flameBuba);
                 spawn<deccalMc>(deccal, ins(), 9070, 500);
             }},
            {"story_2.ek_1", [this] { return latestIn(deccal.get(), insContainer.get()); },
             [this] { spawnAlive<heliMc>(heli, *heliContainer, 9650, 200); }},
            {"story_2.ek_2", [this] { return latestIn(heli.get(), heliContainer.get()); },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 9900, 1290); }},
            {"story_3",
             [this] { return commandoAlive(*this) && allClear(*this) && latestDead(heli); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum02)
