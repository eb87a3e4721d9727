// Level 12: the low channel. The way on opens twice, each time once the field is clear and
// the commando stands past the middle; the camera swings him back with the stick held still.
#include "actors/chain_saw_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "runtime/level_module.h"
#include "runtime/level_presets.h"
#include "runtime/props/water.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"

namespace {

using namespace commando;
using K = Kind;
using S = LevelSound;

// scrollAnchor and kSwingTo below hold the same 550 and must change together, or the swing would
// no longer end at the anchor. joyGate goes with the stick lock that lockedRecentre relies on.
const LevelConfig kConfig = ownConfig({
    .totalBarrel = 3,
    .totalBlock = 29,
    .sounds = presets::rifleSounds({S::splash}),
    .splashContainer = true,
    .volumeKinds =
        presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab, K::jet}),
    .commandoSplashes = true,
    .controls = {.scrollAnchor = 550, .stagePoint = StagePoint::cameraFollow, .joyGate = true},
    .hooks = {.follow = CameraFollow{500, 200}, .fallDepth = 1232},
});

// Level 10's channel, lower down.
constexpr double kWaterX = 4772.45;
// This is 332 lower than in level 11, and fallDepth is lower by the same amount, 1232 against 900.
constexpr double kWaterY = 1131.5;
// Where the swing puts him on the screen: the scroll anchor.
constexpr double kSwingTo = 550;

// One chain carries the whole level, but it is put together from five pieces: an opening, the
// middle waves, a second opening, the last waves with the win test at their end. The order of
// appending is the order of play.
class Bolum12 : public Level {
  public:
    Bolum12() : Level(kConfig) {}

  private:
    bool in(K kind) const { return latestIn(roster[kind].get(), insContainer.get()); }

    // The water is added before the first figure, so it is keepOnTop and not the order of adding
    // that holds it over whoever spawns later.
    void addWater() { scenario.keepOnTop(addProp<Water>("waterMc", kWaterX, kWaterY)); }

    // Waits for the figure that names it, then for a clear field with him past the middle:
    // the arena widens and the camera swings back.
    std::vector<Step> widen(const std::string& name, K waitsFor, std::function<double()> newLimit) {
        // The first step has no action; it only keeps the clear-field test from being asked before
        // the named figure is in.
        return {
            {name, [this, waitsFor] { return in(waitsFor); }, [] {}},
            {name + ".pos",
             [this] {
                 // This tests his place on the screen, not in the level: 550 means the same
                 // wherever the camera has scrolled to.
                 return screenBeyond(*this, kSwingTo) && allClear(*this) && commandoAlive(*this);
             },
             [this, newLimit = std::move(newLimit)] {
                 // newLimit is called only now, when the way opens, so a limit read from
                 // myBackground is the width at this moment and not the one at the time the list
                 // was built.
                 lockedRecentre(*this, kSwingTo, newLimit());
             }},
        };
    }

    void scenerio() override {
        addWater();
        // He can already stand at 2250 inside this first limit, in which case story_0 finds its
        // test met as soon as the opening is done.
        controls.myBackgroundFirstWidth = 2300;
        spawn<terrorSabMc>(figures(), 1020, 450);
        spawn<kilicliSabMc>(figures(), 1070, 930);
        spawn<terrorSabMc>(figures(), 2272, 450);
        // The kilicliSab spawned just above is the only one in the level, so the wait cannot mean
        // another.
        std::vector<Step> steps = widen("ADDpos", K::kilicliSab, [] { return 5970.0; });
        const std::vector<Step> middle = {
            {"story_0", [this] { return commandoAtLeast(*this, 2250); },
             [this] { spawn<terrorSabMc>(figures(), 3450, 350); }},
            {"story_1", [this] { return commandoAtLeast(*this, 2800); },
             [this] { spawn<chainSawMc>(figures(), 4100, 850); }},
            {"story_2", [this] { return commandoAtLeast(*this, 4300); },
             [this] { spawn<kelAdamMc>(figures(), 5000, -50); }},
            {"story_3", [this] { return commandoAtLeast(*this, 4600); },
             [this] { spawn<jetMc>(figures(), 5560, 650); }},
            {"story_4", [this] { return commandoAtLeast(*this, 4900); },
             [this] { spawn<terrorMc>(figures(), 5720, -50); }},
        };
        steps.insert(steps.end(), middle.begin(), middle.end());
        // story_4 sends the level's only terrorMc, so this opening must be appended after it;
        // earlier in the list there would be no such figure to wait for.
        const std::vector<Step> second =
            widen("story_4.ADDpos", K::terror, [this] { return myBackground->width(); });
        steps.insert(steps.end(), second.begin(), second.end());
        // story_5 asks for x 6000, thirty past the first opening's 5970. It can be reached only
        // after the second opening has raised the limit to the full width.
        const std::vector<Step> last = {
            {"story_5", [this] { return commandoAtLeast(*this, 6000); },
             [this] { spawn<terrorSabMc>(figures(), 7120, 870); }},
            {"story_6", [this] { return commandoAtLeast(*this, 7120); },
             [this] { spawn<chainSawMc>(figures(), 8730, 550); }},
            {"story_7", [this] { return commandoAtLeast(*this, 7800); },
             [this] { spawn<kelAdamMc>(figures(), 8650, 100); }},
            {"story_8", [this] { return commandoAtLeast(*this, 8280); },
             [this] { spawn<jetMc>(figures(), 9343, 0); }},
            {"story_8.ek", [this] { return in(K::jet); },
             [this] { spawn<terrorSabMc>(figures(), 9295, 660); }},
            {"story_9", [this] { return commandoAlive(*this) && allClear(*this); },
             [this] { youWinScreen(); }},
        };
        steps.insert(steps.end(), last.begin(), last.end());
        scenario.chain(std::move(steps));
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum12, kConfig)
