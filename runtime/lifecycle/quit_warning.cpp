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

pf::ClipPtr Level::makeQuitUyar() {
    return pf::art::library().create("quitUyar");
}

void Level::quitUyari_native() {
    if (!quitFinished) {
        closeLevel("closeChild");
        return;
    }
    quitFinished = false;
    // Over everything, a won or lost panel included.
    addChild(quitUyarMc);
    if (_ortala) {
        quitUyarMc->setPosition(_ortala->x(), _ortala->y());
    } else {
        quitUyarMc->setPosition(kStageMiddleX, kStageMiddleY);
    }
    quitUyarMc->setAlpha(0);
    pf::tween(*quitUyarMc, kFadeInSeconds, {{pf::Prop::alpha, 1, 0}});
    quitCountDown = 1;
    quitTimer = std::make_shared<pf::Timer>(kShownMs, quitCountDown);
    quitTimer->addEventListener(pf::ev::timer, "quitGeriSayim",
                                [this](pf::Event& e) { quitGeriSayim(e); });
    quitTimer->addEventListener(pf::ev::timerComplete, "quitComplete",
                                [this](pf::Event& e) { quitComplete(e); });
    quitTimer->start();
}

void Level::quitGeriSayim(pf::Event& /*event*/) {
    --quitCountDown;
}

void Level::quitComplete(pf::Event& /*event*/) {
    pf::tween(*quitUyarMc, kFadeOutSeconds, {{pf::Prop::alpha, 0, 1}}, pf::Ease::standard,
              [this] { quitFinish(); });
}

void Level::quitFinish() {
    quitFinished = true;
    if (quitUyarMc->parent() == this) removeChild(quitUyarMc.get());
}

}  // namespace commando
