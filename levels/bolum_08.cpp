// Level 8: down a canyon of rock shelves with a grenade launcher, over two stake pits, in
// waves that open when given enemies are dead.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "runtime/combat/grenade_launcher.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// Starts with two enemies and runs one ordered chain whose steps open on distance, on the arrival
// of the figure spawned before, or on deaths. The death tests and the calling-off read the roster,
// which stands for the latest figure of a kind, so earlier ones of that kind can outlive a wave.
// They are caught at the end, where allClear asks for the whole field.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 28,
    .sounds = presets::launcherSounds(),
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
    .clamps = {.left = true},
    .idleLegsFrame = 11,
    .controls = {.handlerOnJoystick = true, .weaponDrop = 20, .muzzle = 138},
    .hooks = {.follow = CameraFollow{2400, 300}},
});

class Bolum08 : public LauncherLevel {
  public:
    Bolum08() : LauncherLevel(kConfig) {}

  private:
    // Reads the roster at the moment of the call, so it must be called inside a step's lambda; a
    // result taken while the chain is being built would be stale.
    bool in(K kind) const { return latestIn(roster[kind].get(), insContainer.get()); }

    void scenerio() override {
        spawn<flameBubaMc>(figures(), 1428, 2000, Facing::right);
        spawn<kilicliSabMc>(figures(), 1400, 2500);
        scenario.chain({
            {"story_1", [this] { return commandoAtLeast(*this, 2100); },
             [this] { spawn<deccalMc>(figures(), 2990, 2000); }},
            {"story_1.ek_1", [this] { return in(K::deccal); },
             [this] { spawn<kilicliMc>(figures(), 6500, 2300); }},
            {"story_1.ek_2", [this] { return in(K::kilicli); },
             [this] { spawn<kilicliSabMc>(figures(), 3290, 1700); }},
            {"story_2", [this] { return commandoAtLeast(*this, 3500); },
             [this] { spawn<chainSawMc>(figures(), 6000, 1700); }},
            {"story_2.ek_1", [this] { return in(K::chainSaw); },
             [this] { spawn<kilicliSabMc>(figures(), 4250, 2000); }},
            // Only the latest swordsman and chainsaw man hold this wave back; the flame-thrower
            // and the axe man are called off whether they still stand or not.
            {"story_3",
             [this] {
                 // Three kilicliSabMc have come by now, at 1400, 3290 and 4250, and the last one
                 // is tested. The other two may still be fighting when this wave opens.
                 return latestDead(roster[K::kilicliSab]) && latestDead(roster[K::chainSaw]);
             },
             [this] {
                 // One flame-thrower and one axe man have come so far, so the two slots cover them
                 // both. The calls must stay ahead of story_4.ek_1, which puts a new deccalMc into
                 // the slot.
                 forceKill(roster[K::flameBuba]);
                 forceKill(roster[K::deccal]);
                 spawn<terrorMc>(figures(), 9310, 1490);
             }},
            {"story_3.ek_1", [this] { return in(K::terror); },
             [this] {
                 // Both are of one kind, so the order decides who holds story_4 back: the slot
                 // ends up with the one from 6800, and the one from 3880 may still be alive when
                 // story_4 passes. Swapping the two lines would swap their parts.
                 spawn<kilicliMc>(figures(), 3880, 1230);
                 spawn<kilicliMc>(figures(), 6800, 1230);
             }},
            {"story_4",
             [this] { return latestDead(roster[K::kilicli]) && latestDead(roster[K::terror]); },
             [this] { spawn<chainSawMc>(figures(), 9310, 1490); }},
            {"story_4.ek_1", [this] { return in(K::chainSaw); },
             [this] { spawn<deccalMc>(figures(), 6800, 1230); }},
            {"story_4.ek_2", [this] { return in(K::deccal); },
             [this] { spawn<terrorMc>(figures(), 3880, 1230); }},
            {"story_4.ek_3", [this] { return in(K::terror); },
             [this] { spawn<kilicliMc>(figures(), 6000, 1230); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum08, kConfig)
