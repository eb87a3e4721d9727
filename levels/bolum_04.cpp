// Level 4: the last rifleman drops a key card; with it the bunker door opens on a chainsaw
// man, whose death wins the level.
#include <nlohmann/json.hpp>

#include "actors/chain_saw_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/props/key_card.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;

// The door is open enough for the chainsaw man from this frame on.
constexpr int kDoorOpenFrame = 20;

using K = Kind;
using S = LevelSound;

const LevelConfig kConfig = ownConfig({
    .totalBarrel = 6,
    .totalBlock = 29,
    .sounds = {S::reloadRifle, S::rifle, S::pain1, S::pain2, S::pain3, S::pain4, S::bonus, S::fail,
               S::winner, S::jump, S::drums},
    .volumeKinds = presets::volumeKinds(),
    .clamps = {.top = true},
    .controls = {.jump = JumpKind::twiceDustEach,
                 .scrollAnchor = 450,
                 .stagePoint = StagePoint::local},
});

// The door `kapi` is a prop of the map (runtime/props/door.h): it keeps every figure off it.
class Bolum04 : public Level {
  public:
    Bolum04() : Level(kConfig) {}

    void traceScript(nlohmann::json& script) const override { script["cardTaken"] = cardTaken_; }

  private:
    pf::Clip* kapi() const { return myBackground->childAs<pf::Clip>("kapi"); }

    // The wall in front of the door: drawn over everything, it blocks nothing.
    void addDuvar() {
        const pf::ClipPtr wall = addClip(*this, "duvarMc", 6496.5, 355.5);
        wall->setName("duvar");
        scenario.keepOnTop(wall);
    }
    void addTerror_2() { spawn<terrorMc>(figures(), 6150, -200); }
    // Where the last rifleman fell, in the air as well: the card does not drop.
    void dropCard() {
        const Figure& fallen = *roster[K::terror];
        card_ = addProp<KeyCard>("cardMc", fallen.x(), fallen.y());
        card_->setName("card");
    }
    void takeCard() {
        card_->take(*this);
        cardTaken_ = true;
    }
    bool touchingCard() const { return card_ && card_->touchedBy(*commando); }

    void scenerio() override {
        addDuvar();
        spawn<chainSawMc>(figures(), 2000, 0);
        spawn<terrorMc>(figures(), 2500, 0);
        spawn<terrorMc>(figures(), 3000, 0);
        spawn<terrorMc>(figures(), 3500, 0);
        spawn<kelAdamMc>(figures(), 3200, 0);
        spawn<sniperciMc>(figures(), 4620, 0, Facing::left);
        spawn<flameBubaMc>(figures(), 3100, 400, Facing::left);
        scenario.chain({
            {"story_1",
             [this] {
                 return commandoBeyond(*this, 5000) && latestDead(roster[K::terror]) &&
                        latestDead(roster[K::kelAdam]) && latestDead(roster[K::flameBuba]) &&
                        latestDead(roster[K::sniperci]);
             },
             [this] { addTerror_2(); }},
            {"story_2", [this] { return latestDead(roster[K::terror]); }, [this] { dropCard(); }},
            {"cardTest", [this] { return touchingCard(); }, [this] { takeCard(); }},
            {"story_3",
             [this] {
                 return commandoBeyond(*this, 6000) && latestDead(roster[K::terror]) && cardTaken_;
             },
             [this] {
                 if (pf::Clip* door = kapi()) door->play();
             }},
            {"story_4",
             [this] {
                 const pf::Clip* door = kapi();
                 return door && door->currentFrame() >= kDoorOpenFrame;
             },
             [this] { spawn<chainSawMc>(figures(), 6630, 300); }},
            {"story_5", [this] { return commandoAlive(*this) && latestDead(roster[K::chainSaw]); },
             [this] { youWinScreen(); }},
        });
    }

    std::shared_ptr<KeyCard> card_;
    bool cardTaken_ = false;
};

}  // namespace

COMMANDO_LEVEL(Bolum04, kConfig)
