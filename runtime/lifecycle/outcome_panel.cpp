/*
 * Builds the panel that ends a level and wires its buttons. presentOutcome quiets the level,
 * creates the clip a PanelSpec names and starts its fade; the end of the fade starts the drop of
 * the inner part. Each button found gets its handlers from wire, and a tap leads to
 * Level::closeLevel with the event from the spec. The level has to outlive the panel, because the
 * handlers refer to it.
 */
#include "runtime/lifecycle/outcome_panel.h"

#include "platform/art/library.h"
#include "platform/event.h"
#include "platform/tween.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr double kFadeSeconds = 1;
constexpr double kDropFrom = -1000;
constexpr double kDropSeconds = 2.5;
constexpr double kOverScale = 1.15;
constexpr double kOverSeconds = 0.5;
constexpr double kOutSeconds = 1;
// A level without the marker shows its panel in the middle of the stage.
constexpr double kStageMiddleX = 800;
constexpr double kStageMiddleY = 450;

void scaleTo(pf::DisplayObject& button, double scale, double seconds, pf::Ease curve) {
    pf::tween(button, seconds, {{pf::Prop::scaleX, scale}, {pf::Prop::scaleY, scale}}, curve);
}

void okOUT(pf::DisplayObject& button) {
    scaleTo(button, 1, kOutSeconds, pf::Ease::elasticOut);
}

// The event is captured by value, so the handler does not lean on the caller's string. The button
// is captured as a plain pointer, since its own listeners hold it.
void wire(Level& level, pf::DisplayObject& button, const std::string& event) {
    button.buttonMode = true;
    pf::DisplayObject* b = &button;
    button.addEventListener(pf::ev::mouseOver, "okOVER", [b](pf::Event&) {
        scaleTo(*b, kOverScale, kOverSeconds, pf::Ease::backOut);
    });
    button.addEventListener(pf::ev::mouseOut, "okOUT", [b](pf::Event&) { okOUT(*b); });
    button.addEventListener(pf::ev::tap, button.name() + "GIT", [&level, b, event](pf::Event&) {
        okOUT(*b);
        // The shell unloads the level inside this call: nothing may follow it.
        level.closeLevel(event);
    });
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference stays valid.
const PanelSpec& wonPanel() {
    static const PanelSpec spec{"youWinMc",
                                "youWinInside",
                                {{"playAgain", "closeChildReplay"}, {"nextLevel", "closeChild"}}};
    return spec;
}

const PanelSpec& lostPanel() {
    static const PanelSpec spec{"youLoseMc",
                                "youLoseInside",
                                {{"quitGame", "closeChild"}, {"tryAgain", "closeChildReplay"}}};
    return spec;
}

pf::Clip& presentOutcome(Level& level, const pf::SoundPtr& jingle, const PanelSpec& spec) {
    // Hidden controls take no taps.
    for (pf::Clip* control :
         {level.placed.joystick, level.placed.jumpBut, level.placed.shootBut, level.placed.oklar}) {
        if (control) control->setVisible(false);
    }
    // Not tested for null: startMusic replaces the channel only when play returns one, so the idle
    // channel is still there otherwise.
    level.sounds.backSoundChannel->stop();
    if (jingle) jingle->play();

    pf::ClipPtr panel = pf::art::library().create(spec.symbol);
    panel->setName(spec.symbol);
    level.addChild(panel);
    panel->setAlpha(0);
    pf::Clip* part = panel->childAs<pf::Clip>(spec.inside);
    pf::Sound* drums = level.sounds.drumsSound.get();
    // Each entry gives the end value, then the start value. The drums and the drop wait for the
    // fade to finish.
    pf::tween(*panel, kFadeSeconds, {{pf::Prop::alpha, 1, 0}}, pf::Ease::standard, [part, drums] {
        if (drums) drums->play();
        if (part) {
            pf::tween(*part, kDropSeconds, {{pf::Prop::y, 0, kDropFrom}}, pf::Ease::bounceOut);
        }
    });
    // Lifted now, because the drop begins only a second later; otherwise the part would show in
    // its final place during the fade.
    if (part) part->setY(kDropFrom);
    if (level.placed._ortala) {
        panel->setPosition(level.placed._ortala->x(), level.placed._ortala->y());
    } else {
        panel->setPosition(kStageMiddleX, kStageMiddleY);
    }
    for (const PanelButton& b : spec.buttons) {
        // A missing inner part or button is skipped, and the panel still shows.
        pf::DisplayObject* button = part ? part->getChildByName(b.name) : nullptr;
        if (button) wire(level, *button, b.event);
    }
    return *panel;
}

}  // namespace commando
