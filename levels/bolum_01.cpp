// Level 1: the tutorial. Hints fade as the commando passes them, then four waves come.
#include "actors/chain_saw_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// The four hint clips named here are the ones scenerio fades by name, so a rename must reach both
// places.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 2,
    .totalBlock = 23,
    .sounds = presets::rifleSounds(),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds(
        {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror, K::terrorSab}),
    .clamps = {.top = true},
    .hintClips = {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"},
    .actors = {.kilicliSabNamedKilicli = true},
});

// Adds no fields to Level: its conditions read the commando, the barrel and the enemies as they
// stand when asked.
class Bolum01 : public Level {
  public:
    Bolum01() : Level(kConfig) {}

  private:
    // The closure copies x but keeps this, so the commando's position is tested when it is called,
    // not when the script is built.
    std::function<bool()> beyond(double x) {
        return [this, x] { return commandoBeyond(*this, x); };
    }
    void fade(const char* hint) { fadeOut(myBackground->getChildByName(hint)); }
    // A barrel that is not found counts as not shot; one that is found counts as shot once it is
    // invisible.
    bool barrelShot() const {
        const pf::DisplayObject* barrel = myBackground->getChildByName("barrel_1");
        return barrel && !barrel->visible();
    }

    // The x thresholds rise from 960 to 7700 in script order. story_3 can also fire on the barrel,
    // so its hint fades when the barrel is shot or the commando passes 2700. The last step has no
    // threshold and needs both a living commando and a clear level.
    void scenerio() override {
        scenario.chain({
            {"story_1", beyond(960), [this] { fade("uyar_jump"); }},
            {"story_2", beyond(1600), [this] { fade("uyar_2jump"); }},
            {"story_3", [this] { return barrelShot() || commandoBeyond(*this, 2700); },
             [this] { fade("uyar_shoot"); }},
            {"story_3_2", beyond(3300), [this] { fade("uyar_kill"); }},
            {"story_4", beyond(3333),
             [this] {
                 // Enemies are placed ahead of the threshold that brings them: with the trigger at
                 // 3333, the nearest of this wave is 567 further on.
                 spawn<kilicliMc>(figures(), 3900, 0);
                 spawn<kilicliSabMc>(figures(), 5566, 150);
                 spawn<terrorMc>(figures(), 5000, 550);
             }},
            {"story_5", beyond(4750),
             [this] {
                 spawn<kelAdamMc>(figures(), 5800, 550);
                 spawn<terrorMc>(figures(), 7400, 400);
             }},
            {"story_6", beyond(5700),
             [this] {
                 spawn<terrorSabMc>(figures(), 6420, -50);
                 spawn<kilicliMc>(figures(), 8500, 570);
             }},
            {"story_7", beyond(7700),
             [this] {
                 // The one spawn in this level that passes a facing.
                 spawn<chainSawMc>(figures(), 8970, 150, Facing::left);
                 spawn<terrorMc>(figures(), 10550, 150);
             }},
            {"story_8", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

// Takes the same kConfig that the constructor hands to Level, so an edit reaches both.
COMMANDO_LEVEL(Bolum01, kConfig)
