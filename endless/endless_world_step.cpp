// The endless run's world step: the numbers first, the level's step, then the end test in
// place of the lost outcome; and its own part of each figure's pass.
#include "endless/endless_1.h"
#include "endless/run_record.h"

namespace commando {
namespace {

// While the commando stands above this depth he is kept at stage y kAnchor.
constexpr double kFollowLimit = 1080;
constexpr double kAnchor = 300;
// Below this a figure has fallen out of the world.
constexpr double kFallDepth = 1660;

}  // namespace

void Endless1::gravityCode() {
    // Before this frame's removals: the screen runs a frame behind the record.
    showRun(*sharedData, scoreText, bestText);
    stepWorld();
    winControl(*commando);
}

void Endless1::winControl(Figure& hero) {
    if (!hero.isDead || youWon) return;
    controls.allowWalking = false;
    youWinScreen();
}

void Endless1::followAndFall(Figure& figure) {
    // The pass takes a dead figure out only while the run lasts; out of its container now
    // means taken out in this step.
    if (figure.isDead && !figure.parent()) scoreRemoval(*sharedData, figure.name());

    // Followed while he shows, dead or not, but not once he has left the world: his point
    // would no longer be a place in it.
    Figure& hero = *commando;
    controls.commandoPoint = hero.localToGlobal({0, 0});
    if (hero.y() < kFollowLimit && hero.visible() && hero.parent()) {
        myBackground->setY(myBackground->y() - (controls.commandoPoint.y - kAnchor));
    }

    // Not hidden: the next pass takes it out and scores it.
    if (figure.parent() == insContainer.get() && !figure.isDead && figure.y() > kFallDepth) {
        figure.isDead = true;
    }
}

}  // namespace commando
