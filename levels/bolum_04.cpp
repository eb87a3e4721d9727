// Level 4: the last rifleman drops a key card; with it the bunker door opens on a chainsaw
// man, whose death wins the level.
#include "actors/chain_saw_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_mc.h"
#include "platform/module.h"
#include "runtime/door_push.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"
#include "runtime/script_triggers.h"

namespace {

using namespace commando;

// The door is open enough for the chainsaw man from this frame on.
constexpr int kDoorOpenFrame = 20;

class Bolum04 : public Level {
  public:
    Bolum04() : Level(levelConfig(4)) { setUp(); }

  private:
    pf::Container& ins() { return *insContainer; }
    pf::Clip* kapi() const { return myBackground->childAs<pf::Clip>("kapi"); }

    // The door keeps every figure off it, after the barrels and blocks.
    void beforeBlast(Figure& figure) override {
        Level::beforeBlast(figure);
        if (const pf::Clip* door = kapi()) pushOffDoor(figure, *door);
    }

    // The wall in front of the door: drawn over everything, it blocks nothing.
    void addDuvar() {
        addProp(*this, duvar, "duvarMc", 6496.5, 355.5);
        scenario.keepOnTop(duvar);
    }
    void addTerror_2() { spawn<terrorMc>(terror, ins(), 6150, -200); }
    // Where the last rifleman fell, in the air as well: the card does not drop.
    void dropCard() { addProp(*this, card, "cardMc", terror->x(), terror->y()); }
    void takeCard() {
        myBackground->removeChild(card.get());
        if (bonusSound) {
            if (auto channel = bonusSound->play()) commandoSoundChannel = channel;
        }
        cardTaken = true;
    }
    bool touchingCard() const {
        const auto* into = card ? card->getChildByName("cardInto") : nullptr;
        return touchesCommando(*this, into);
    }

    void scenerio() override {
        addDuvar();
        spawn<chainSawMc>(chainSaw, ins(), 2000, 0);
        spawn<terrorMc>(terror, ins(), 2500, 0);
        spawn<terrorMc>(terror, ins(), 3000, 0);
        spawn<terrorMc>(terror, ins(), 3500, 0);
        spawn<kelAdamMc>(kelAdam, ins(), 3200, 0);
        spawn<sniperciMc>(sniperci, ins(), 4620, 0, Facing::left);
        spawn<flameBubaMc>(flameBuba, ins(), 3100, 400, Facing::left);
        scenario.chain({
            {"story_1",
             [this] {
                 return commandoBeyond(*this, 5000) && latestDead(terror) && latestDead(kelAdam) &&
                        latestDead(flameBuba) && latestDead(sniperci);
             },
             [this] { addTerror_2(); }},
            {"story_2", [this] { return latestDead(terror); }, [this] { dropCard(); }},
            {"cardTest", [this] { return touchingCard(); }, [this] { takeCard(); }},
            {"story_3",
             [this] { return commandoBeyond(*this, 6000) && latestDead(terror) && cardTaken; },
             [this] {
                 if (pf::Clip* door = kapi()) door->play();
             }},
            {"story_4",
             [this] {
                 const pf::Clip* door = kapi();
                 return door && door->currentFrame() >= kDoorOpenFrame;
             },
             [this] { spawn<chainSawMc>(chainSaw, ins(), 6630, 300); }},
            {"story_5", [this] { return commandoAlive(*this) && latestDead(chainSaw); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_MODULE(Bolum04)
