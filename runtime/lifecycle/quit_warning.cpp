// The back key's confirmation: a first press shows the warning for a second and a half, and a
// press while it is up closes the level. The warning counts clock time, not frames.
#include "platform/art/library.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr double kFadeInSeconds = 0.3;
constexpr double kShownMs = 1000;
constexpr double kFadeOutSeconds = 0.5;
// A level without the marker shows the warning in the middle of the stage.
constexpr double kStageMiddleX = 800;
constexpr double kStageMiddleY = 450;

}  // namespace

pf::ClipPtr makeQuitUyar() {
    return pf::art::library().create("quitUyar");
}

void Level::quitUyari_native() {
    if (!quit.quitFinished) {
        closeLevel("closeChild");
        return;
    }
    quit.quitFinished = false;
    // Over everything, a won or lost panel included.
    addChild(quit.quitUyarMc);
    if (placed._ortala) {
        quit.quitUyarMc->setPosition(placed._ortala->x(), placed._ortala->y());
    } else {
        quit.quitUyarMc->setPosition(kStageMiddleX, kStageMiddleY);
    }
    quit.quitUyarMc->setAlpha(0);
    pf::tween(*quit.quitUyarMc, kFadeInSeconds, {{pf::Prop::alpha, 1, 0}});
    quit.quitCountDown = 1;
    quit.quitTimer = std::make_shared<pf::Timer>(kShownMs, quit.quitCountDown);
    quit.quitTimer->addEventListener(pf::ev::timer, "quitGeriSayim",
                                     [this](pf::Event& e) { quitGeriSayim(e); });
    quit.quitTimer->addEventListener(pf::ev::timerComplete, "quitComplete",
                                     [this](pf::Event& e) { quitComplete(e); });
    quit.quitTimer->start();
}

void Level::quitGeriSayim(pf::Event& /*event*/) {
    --quit.quitCountDown;
}

void Level::quitComplete(pf::Event& /*event*/) {
    pf::tween(*quit.quitUyarMc, kFadeOutSeconds, {{pf::Prop::alpha, 0, 1}}, pf::Ease::standard,
              [this] { quitFinish(); });
}

void Level::quitFinish() {
    quit.quitFinished = true;
    if (quit.quitUyarMc->parent() == this) removeChild(quit.quitUyarMc.get());
}

}  // namespace commando
