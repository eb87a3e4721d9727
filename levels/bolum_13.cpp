// Level 13: the badlands with the grenade launcher. The way on opens five times, twice only
// once the figures that hold it are down; the camera eases back when he is past the middle.
#include <functional>

#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_mc.h"
#include "runtime/combat/grenade_launcher.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// launcherSounds goes with the LauncherLevel base of the class below; the rifle levels pair
// rifleSounds with Level.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 30,
    .sounds = presets::launcherSounds(),
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
    .clamps = {.left = true},
    .idleLegsFrame = 11,
    .controls = {.handlerOnJoystick = true, .weaponDrop = 20, .muzzle = 138},
    .hooks = {.follow = CameraFollow{700, 300}},
});

// The camera eases him back here when he stands right of it.
constexpr double kMiddle = 800;

// Control passes from scenerio through story2 to story7, each method setting up one stage and
// naming the next as its continuation. Because a stage's sub-steps run in a chain of their own,
// they may still be waiting while the next stage is being tested, so a test cannot assume that all
// earlier spawns have happened.
class Bolum13 : public LauncherLevel {
  public:
    Bolum13() : LauncherLevel(kConfig) {}

  private:
    // Weaker than the latestIn test of the other levels: it asks only whether the roster has an
    // entry for the kind, not whether that figure has arrived or still lives.
    bool set(K kind) const { return roster[kind] != nullptr; }
    // Only the latest figure of the kind counts, so a new spawn of the same kind makes the answer
    // depend on the new one.
    bool dead(K kind) const { return latestDead(roster[kind]); }
    bool at(double x) const { return commandoAtLeast(*this, x); }

    // A step whose sub-steps start beside the step after it, sub-steps first.
    void stage(Step step, std::vector<Step> sub, std::function<void()> next) {
        // The callback runs once the single step has fired. It owns sub and next by move, since
        // both parameters are gone by then.
        scenario.chain({std::move(step)}, [this, sub = std::move(sub), next = std::move(next)] {
            // The sub-steps go first so that they can spawn what the next stage asks about.
            // story_5 wants the chain-saw dead, and the one it means comes from story_4.ekle_1;
            // story_2.ekle_1 had sent an earlier one that may be dead already.
            scenario.chain(sub);
            next();
        });
    }
    // openRecentre takes no limit, unlike lockedRecentre in levels 12 and 14, so it has to be
    // written here. The limits climb from 3600 through 4000, 5000, 6000 and 8400 to the full
    // width; each must lie beyond the position the next stage asks for.
    void widen(double limit) {
        controls.myBackgroundFirstWidth = limit;
        openRecentre(*this, kMiddle);
    }

    void scenerio() override {
        controls.myBackgroundFirstWidth = 3600;
        spawn<flameBubaMc>(figures(), 1550, 580, Facing::left);
        spawn<kilicliSabMc>(figures(), 1400, 830);
        spawn<kilicliSabMc>(figures(), 800, 600);
        stage({"story_1", [this] { return at(1500); },
               [this] { spawn<terrorMc>(figures(), 2000, 100); }},
              {{"story_1.ekle_1", [this] { return set(K::terror); },
                [this] { spawn<kelAdamMc>(figures(), 3000, 600); }}},
              [this] { story2(); });
    }

    void story2() {
        // x 1500 was already needed for story_1, so what really holds this stage back is the two
        // deaths.
        stage({"story_2", [this] { return at(1500) && dead(K::terror) && dead(K::kelAdam); },
               [this] {
                   widen(4000);
                   spawn<kilicliSabMc>(figures(), 2700, 870);
                   spawn<sniperciMc>(figures(), 2333, 640, Facing::right);
               }},
              {{"story_2.ekle_1", [this] { return set(K::sniperci); },
                [this] { spawn<chainSawMc>(figures(), 3000, 600); }}},
              [this] { story3(); });
    }

    void story3() {
        // The sub-step asks for a flameBuba, and this stage's own action has just sent one, so the
        // two figures at x 4690 follow without a further condition on where he stands.
        stage({"story_3", [this] { return at(3000); },
               [this] {
                   widen(5000);
                   spawn<flameBubaMc>(figures(), 4242, 350, Facing::left);
               }},
              {{"story_3.ekle_1", [this] { return set(K::flameBuba); },
                [this] {
                    spawn<kilicliSabMc>(figures(), 4690, 470);
                    spawn<sniperciMc>(figures(), 4690, 780, Facing::left);
                }}},
              [this] { story4(); });
    }

    void story4() {
        stage({"story_4", [this] { return at(3500); },
               [this] {
                   widen(6000);
                   spawn<deccalMc>(figures(), 2400, 330);
               }},
              {{"story_4.ekle_1", [this] { return set(K::flameBuba); },
                [this] { spawn<chainSawMc>(figures(), 5500, 550); }}},
              [this] { story5(); });
    }

    void story5() {
        // No position is asked for: the way to 8400 stays shut until both figures of story_4 are
        // down, however far he has walked.
        stage({"story_5", [this] { return dead(K::chainSaw) && dead(K::deccal); },
               [this] {
                   widen(8400);
                   spawn<flameBubaMc>(figures(), 6380, 0, Facing::left);
               }},
              {{"story_5.ekle_1", [this] { return set(K::flameBuba) && at(5300); },
                [this] { spawn<terrorMc>(figures(), 6300, 0); }},
               {"story_5.ekle_2", [this] { return set(K::terror); },
                [this] { spawn<kelAdamMc>(figures(), 4700, 0); }}},
              [this] { story6(); });
    }

    void story6() {
        // 6600 lies past the 5300 that story_5.ekle_1 waits for. On the way there he meets that
        // trigger first, so the terror and kelAdam asked about are meant to be those of story_5
        // and not the dead ones of story_1.
        stage({"story_6",
               [this] {
                   return dead(K::flameBuba) && dead(K::terror) && dead(K::kelAdam) && at(6600);
               },
               [this] {
                   // The last opening takes the width of the scene itself, so a wider background
                   // needs no new number here.
                   widen(myBackground->width());
                   spawn<kelAdamMc>(figures(), 7900, 0);
               }},
              {{"story_6.ekle_1", [this] { return set(K::kelAdam); },
                [this] { spawn<chainSawMc>(figures(), 5300, 300); }},
               {"story_6.ekle_2", [this] { return set(K::chainSaw); },
                [this] { spawn<kelAdamMc>(figures(), 8200, 1000); }}},
              [this] { story7(); });
    }

    void story7() {
        // Nothing has to run beside the last step, so this is a plain chain without stage. The win
        // test follows story_7 in it, so a clear field before x 7900 does not end the level.
        scenario.chain({
            {"story_7", [this] { return at(7900); },
             [this] {
                 spawn<flameBubaMc>(figures(), 9300, 900, Facing::left);
                 spawn<kilicliSabMc>(figures(), 9850, 990);
                 spawn<kelAdamMc>(figures(), 6950, 990);
             }},
            {"story_8", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum13, kConfig)
