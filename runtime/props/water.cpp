/*
 * Starts a splash when a living figure touches the water and takes the latest splash away once it
 * has played through. The figure's splashIzin flag carries the state from one pass to the next.
 */
#include "runtime/props/water.h"

#include "actors/figure.h"
#include "platform/art/library.h"
#include "platform/container.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/props/prop_stage.h"
#include "runtime/sound/level_sounds.h"

namespace commando {
namespace {

constexpr double kSplashLeft = 200;
constexpr double kSplashUp = 150;

}  // namespace

void Water::afterFigure(PropStage& stage, Figure& figure) {
    if (!stage.stageSplashes()) return;
    pf::ClipPtr& latest = stage.stageSlots().splash;
    if (!figure.isDead) {
        const bool inWater = figure.hitTestObject(*this);
        // The flag drops at the first touch, so later passes in the water add no splash; a pass
        // out of it sets the flag again.
        if (inWater && figure.splashIzin) {
            figure.splashIzin = false;
            if (stage.stageSounds().splashSound) stage.stageSounds().splashSound->play();
            latest = pf::art::library().create("splashMc");
            stage.stageSplashes()->addChild(latest);
            latest->setPosition(figure.x() - kSplashLeft, figure.y() - kSplashUp);
        } else if (!inWater) {
            figure.splashIzin = true;
        }
    }
    // Runs in a dead figure's pass too. The parent test ensures that the container still holds the
    // clip.
    if (latest && latest->parent() == stage.stageSplashes() &&
        latest->currentFrame() == latest->totalFrames()) {
        stage.stageSplashes()->removeChild(latest.get());
    }
}

}  // namespace commando
