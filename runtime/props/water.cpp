#include "runtime/props/water.h"

#include "platform/art/library.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr double kSplashLeft = 200;
constexpr double kSplashUp = 150;

}  // namespace

void Water::afterFigure(Level& level, Figure& figure) {
    if (!level.splashContainer) return;
    pf::ClipPtr& latest = level.slots.splash;
    if (!figure.isDead) {
        const bool inWater = figure.hitTestObject(*this);
        if (inWater && figure.splashIzin) {
            figure.splashIzin = false;
            if (level.sounds.splashSound) level.sounds.splashSound->play();
            latest = pf::art::library().create("splashMc");
            level.splashContainer->addChild(latest);
            latest->setPosition(figure.x() - kSplashLeft, figure.y() - kSplashUp);
        } else if (!inWater) {
            figure.splashIzin = true;
        }
    }
    if (latest && latest->parent() == level.splashContainer.get() &&
        latest->currentFrame() == latest->totalFrames()) {
        level.splashContainer->removeChild(latest.get());
    }
}

}  // namespace commando
