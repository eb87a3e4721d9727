// Level 9: a canyon floor opened stage by stage; each time the arena widens with the field
// clear, the camera swings the commando back to the middle with the joystick held still.
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/combat/grenade_launcher.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;

// Plays in four stages, each opened by the end of the previous stage's main chain, whose last step
// widens myBackgroundFirstWidth. From the second stage on, two chains run side by side: a single
// re-centre step that also brings a guard, and the main chain of thresholds and spawns. They meet
// through the roster and allClear, since a guard who is out counts as an enemy like the rest.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 1,
    .totalBlock = 27,
    .sounds = presets::launcherSounds(),
    .bombContainer = true,
    .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}),
    .clamps = {.left = true},
    .idleLegsFrame = 11,
    .controls = {.handlerOnJoystick = true,
                 .stagePoint = StagePoint::cameraFollow,
                 .joyGate = true,
                 .weaponDrop = 20,
                 .muzzle = 138},
    .hooks = {.follow = CameraFollow{1840, 300}},
});

// A place on the screen, unlike the thresholds and spawn points, which are places on the map. It
// is both the line he must be right of and the point he is swung back to.
constexpr double kCentre = 800;

class Bolum09 : public LauncherLevel {
  public:
    Bolum09() : LauncherLevel(kConfig) {}

  private:
    bool in(K kind) const { return latestIn(roster[kind].get(), insContainer.get()); }
    double heroX() const { return commando->x(); }

    // A re-centre step: once the field is clear and he stands right of the middle, the
    // camera swings him back with the joystick held still, and the next guard comes.
    Step recentre(const std::string& name, std::function<void()> guard) {
        // The step runs long after this call has returned, so its action takes over the guard
        // function by move instead of referring to the parameter.
        return {name,
                [this] {
                    // Standing left of the middle keeps the guard waiting as well as the camera.
                    // The test for a living commando is needed beside allClear, which a lone enemy
                    // can satisfy once a dead commando has left the container.
                    return screenBeyond(*this, kCentre) && allClear(*this) && commandoAlive(*this);
                },
                [this, guard = std::move(guard)] {
                    lockedRecentre(*this, kCentre, std::nullopt);
                    guard();
                }};
    }

    void scenerio() override {
        // The width is the arena's right limit, so a step that widens it must have its threshold
        // inside the current one: 3000 lies within 3800, 5300 within 6330 and 6600 within 8000. A
        // threshold beyond the limit would leave the chain waiting for a place he cannot reach.
        controls.myBackgroundFirstWidth = 3800;
        spawn<flameBubaMc>(figures(), 1300, 2000, Facing::left);
        spawn<kilicliSabMc>(figures(), 3050, 1550);
        scenario.chain(
            {
                {"story_1", [this] { return commandoAtLeast(*this, 2030); },
                 [this] { spawn<deccalMc>(figures(), 3000, 2000); }},
                {"story_1.ekle_1", [this] { return in(K::deccal); },
                 [this] { spawn<terrorSabMc>(figures(), 3650, 1550); }},
                // Dropped behind him, or ahead of him when he is still near the start.
                {"story_2", [this] { return latestDead(roster[K::deccal]); },
                 [this] {
                     // Read when the step runs, as he may have walked back since 2030. At 2500 the
                     // chainsaw man drops at 2000, at 600 he drops at 1600, and at exactly 1000 he
                     // drops ahead, at 2000. The drop behind him stays right of 500.
                     const double x = heroX();
                     spawn<chainSawMc>(figures(), x > 1000 ? x - 500 : x + 1000, 1000);
                 }},
                {"story_3", [this] { return commandoAtLeast(*this, 3000) && allClear(*this); },
                 [this] { controls.myBackgroundFirstWidth = 6330; }},
            },
            [this] { stage2(); });
    }

    void stage2() {
        // Kept in a chain of its own so that the thresholds below do not wait for the swing. In
        // the main chain, a commando who stays left of the middle would hold up the whole stage.
        scenario.chain(
            {recentre("story_3.pos0", [this] { spawn<kilicliSabMc>(figures(), 4570, 1990); })});
        scenario.chain(
            {
                {"story_3.ekle_1", [this] { return commandoAtLeast(*this, 4000); },
                 [this] { spawn<flameBubaMc>(figures(), 5235, 1500, Facing::left); }},
                {"story_3.ekle_2", [this] { return in(K::flameBuba); },
                 [this] { spawn<chainSawMc>(figures(), 6330, 1650); }},
                {"story_4", [this] { return commandoAtLeast(*this, 5300) && allClear(*this); },
                 [this] { controls.myBackgroundFirstWidth = 8000; }},
            },
            [this] { stage3(); });
    }

    void stage3() {
        scenario.chain(
            {recentre("story_4.pos", [this] { spawn<terrorSabMc>(figures(), 6900, 1970); })});
        // The first test depends on the field having been clear at story_4: the terrorSabMc from
        // 3650 has left the container by then, so in(K::terrorSab) stays false until the re-centre
        // brings the one at 6900.
        scenario.chain(
            {
                // Waits for the rifleman of the re-centre, and comes in its frame.
                {"story_4.ekle_1", [this] { return in(K::terrorSab); },
                 [this] {
                     spawn<terrorSabMc>(figures(), 6560, 700);
                     // This one takes the roster slot, but story_5 asks allClear, so all three
                     // riflemen of the stage have to fall.
                     spawn<terrorSabMc>(figures(), 7560, 1580);
                 }},
                {"story_5", [this] { return commandoAtLeast(*this, 6600) && allClear(*this); },
                 [this] { controls.myBackgroundFirstWidth = myBackground->width(); }},
            },
            [this] { stage4(); });
    }

    void stage4() {
        scenario.chain({recentre(
            "story_5.pos2", [this] { spawn<sniperciMc>(figures(), 8900, 1300, Facing::left); })});
        // No sniper has come before this stage, so the first step waits for the guard of the
        // re-centre. Everything up to the win hangs on that swing taking place.
        scenario.chain({
            {"story_5.ekle_1", [this] { return in(K::sniperci); },
             [this] { spawn<kilicliMc>(figures(), 9660, 1500); }},
            {"story_6", [this] { return commandoAtLeast(*this, 9150); },
             [this] { spawn<chainSawMc>(figures(), 10250, 800); }},
            {"story_6.ekle_1", [this] { return in(K::chainSaw); },
             [this] { spawn<deccalMc>(figures(), 7600, 1550); }},
            {"story_6.ekle_2", [this] { return in(K::deccal); },
             [this] { spawn<kelAdamMc>(figures(), 10800, 2000); }},
            {"story_7", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum09, kConfig)
