// Level 14: the desert town in three stretches, each opened only once the one before is clear,
// with the camera brought round while the stick is locked; a tank holds the second, a cannon
// the last.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/tank_mc.h"
#include "actors/teneke_point_mc.h"
#include "actors/terror_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// joyGate goes with the locked camera swings of story_2 and story_3.pos0, and with the steps after
// them that wait for controls.joyAllow.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 28,
    .sounds = presets::rifleSounds(),
    .heliContainer = true,
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::tank}),
    .controls = {.joyGate = true},
    .hits = {.heliStep = true, .tankHologram = true},
    .hooks = {.follow = CameraFollow{700, 300}},
});

// story_2 replaces this limit with kSecondLimit, and story_3.pos0 replaces that with the full
// width.
constexpr double kFirstLimit = 3000;
// story_4 waits for x 6000, which is past this limit, so the last stretch must have been opened
// before the cannon can appear.
constexpr double kSecondLimit = 5700;
// A place on the screen, used twice: he must stand right of it before a swing, and the swing
// brings him back to it.
constexpr double kRecentreAt = 800;

// A single chain alternates waves with openings. readyToOpen guards both openings, and
// lockedRecentre raises the limit and moves the camera in one call, so the two cannot come apart.
class Bolum14 : public Level {
  public:
    Bolum14() : Level(kConfig) {}

  private:
    // Worked out when the spawning step fires, not when the chain is built. With him at x 6100,
    // behind(600) gives 5500 and behind(1000) gives 5100.
    double behind(double distance) const { return commando->x() - distance; }
    // Right of the middle, alone and alive: the next stretch may open.
    bool readyToOpen() const {
        return screenBeyond(*this, kRecentreAt) && allClear(*this) && commandoAlive(*this);
    }

    void scenerio() override {
        controls.myBackgroundFirstWidth = kFirstLimit;
        spawn<kilicliSabMc>(figures(), 150, 575);
        spawn<kilicliSabMc>(figures(), 780, 530);
        spawn<flameBubaMc>(figures(), 1150, 1000, Facing::left);
        // Tests on a figure look at the latest of its kind, so each stands after the step that
        // sends it. story_3 has an empty action: it only holds the chain until he is at x 3500, so
        // that a clear field before that does not open the last stretch.
        scenario.chain({
            {"story_1", [this] { return commandoBeyond(*this, 1050); },
             [this] { spawn<chainSawMc>(figures(), 1610, 0); }},
            {"story_1.ekle_1",
             [this] { return latestIn(roster[K::chainSaw].get(), insContainer.get()); },
             [this] { spawn<terrorMc>(figures(), 2600, 500); }},
            {"story_2", [this] { return readyToOpen(); },
             [this] { lockedRecentre(*this, kRecentreAt, kSecondLimit); }},
            {"story_2B", [this] { return commandoAtLeast(*this, 2600) && controls.joyAllow; },
             [this] { spawn<deccalMc>(figures(), 2850, 0); }},
            {"story_2B.story_2c",
             [this] { return latestIn(roster[K::deccal].get(), insContainer.get()); },
             [this] { spawn<tankMc>(figures(), 3500, 800, Facing::right); }},
            {"story_2B.story_2d",
             [this] { return latestIn(roster[K::tank].get(), insContainer.get()); },
             [this] { spawn<kilicliSabMc>(figures(), 3440, 400); }},
            {"story_3", [this] { return commandoAtLeast(*this, 3500); }, [] {}},
            {"story_3.pos0", [this] { return readyToOpen(); },
             [this] {
                 // The opening comes first and the new terror after it in the same step. The next
                 // step then finds this terror as the latest one, not the one sent at x 2600, and
                 // it also waits for joyAllow, so its two figures do not come during the swing.
                 lockedRecentre(*this, kRecentreAt, myBackground->width());
                 spawn<terrorMc>(figures(), 4700, 0);
             }},
            {"story_3.ekle_1b",
             [this] {
                 return latestIn(roster[K::terror].get(), insContainer.get()) && controls.joyAllow;
             },
             [this] {
                 // One figure lands in the stretch just opened and the other waits far ahead; both
                 // x 6000 and x 7650 lie beyond the old limit of 5700.
                 spawn<kelAdamMc>(figures(), 6000, 800);
                 spawn<kilicliMc>(figures(), 7650, 150);
             }},
            {"story_4", [this] { return commandoAtLeast(*this, 6000); },
             [this] {
                 // The cannon stands in the world layer, over the containers.
                 spawn<tenekePointMc>(*myBackground, 7474, 875);
                 // Only the cannon goes to myBackground; this figure joins the others in
                 // figures(). That is why story_4.ekle_1c passes myBackground to latestIn while
                 // the steps after it pass insContainer.
                 spawn<deccalMc>(figures(), 7255, 0);
             }},
            {"story_4.ekle_1c",
             [this] { return latestIn(roster[K::tenekePoint].get(), myBackground.get()); },
             [this] { spawn<chainSawMc>(figures(), behind(600), 0); }},
            {"story_4.ekle_2c",
             [this] { return latestIn(roster[K::chainSaw].get(), insContainer.get()); },
             [this] { spawn<kelAdamMc>(figures(), 5000, 0); }},
            {"story_4.ekle_3c",
             [this] { return latestIn(roster[K::kelAdam].get(), insContainer.get()); },
             [this] { spawn<kelAdamMc>(figures(), behind(1000), 0); }},
            {"story_5", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum14, kConfig)
