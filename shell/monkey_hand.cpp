// The soak's random player. Presses go mostly where something listens for them, so that the
// buttons, cards and the joystick get found, and now and then anywhere on the stage.
#include "shell/monkey_hand.h"

#include <algorithm>
#include <functional>

#include "platform/app.h"
#include "shell/bolum_00.h"

namespace commando {

namespace {

// The finger that holds and drags is the pointer's; taps come from a second finger, so that
// the fire button can be tapped while the joystick is held.
constexpr int kHoldTouch = 0;
constexpr int kTapTouch = 7;
constexpr double kDragStep = 40;

const pf::Rect kStage = pf::Rect::ofSize(0, 0, pf::kStageWidth, pf::kStageHeight);

bool listensForPresses(const pf::DisplayObject& o) {
    return o.hasEventListener(pf::ev::mouseDown) || o.hasEventListener(pf::ev::click) ||
           o.hasEventListener(pf::ev::mouseUp);
}

// The on-screen parts of everything shown that a press would reach.
void collectPressable(const pf::DisplayObject& o, std::vector<pf::Rect>& out) {
    if (!o.visible() || o.timelineAbsent()) return;
    if (listensForPresses(o)) {
        const pf::Rect box = o.getBounds(nullptr);
        const pf::Rect shown{std::max(box.left, kStage.left), std::max(box.top, kStage.top),
                             std::min(box.right, kStage.right),
                             std::min(box.bottom, kStage.bottom)};
        if (!shown.empty()) out.push_back(shown);
    }
    if (const auto* c = dynamic_cast<const pf::Container*>(&o))
        for (const auto& child : c->children()) collectPressable(*child, out);
}

bool anyModuleOpen(const pf::App& app) {
    return std::any_of(app.modules().begin(), app.modules().end(),
                       [](const auto& m) { return m->alive(); });
}

}  // namespace

MonkeyHand::MonkeyHand(uint64_t seed, std::vector<std::string> modules)
    : rng_(seed), modules_(std::move(modules)) {}

int MonkeyHand::chance() {
    return static_cast<int>(between(0, 99));
}

long MonkeyHand::between(long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(rng_);
}

pf::Point MonkeyHand::somewhereToPress(pf::App& app) {
    std::vector<pf::Rect> boxes;
    if (chance() < 75) collectPressable(app.stage(), boxes);
    const pf::Rect box =
        boxes.empty() ? kStage : boxes[between(0, static_cast<long>(boxes.size()) - 1)];
    std::uniform_real_distribution<double> x(box.left, box.right), y(box.top, box.bottom);
    return {x(rng_), y(rng_)};
}

void MonkeyHand::play(pf::App& app, Bolum00& shell) {
    if (background_ > 0) {
        if (--background_ == 0) app.activate();
        return;
    }
    if (secondBack_ > 0 && --secondBack_ == 0) app.deviceKey(pf::key::back);
    if (held_ > 0) drag(app);
    if (idle_ > 0) {
        --idle_;
        return;
    }
    startSomething(app, shell);
    idle_ = between(0, 8);
}

void MonkeyHand::drag(pf::App& app) {
    std::uniform_real_distribution<double> step(-kDragStep, kDragStep);
    finger_ = {std::clamp(finger_.x + step(rng_), 0.0, pf::kStageWidth),
               std::clamp(finger_.y + step(rng_), 0.0, pf::kStageHeight)};
    if (--held_ == 0) {
        app.touchUp(kHoldTouch, finger_.x, finger_.y);
    } else {
        app.touchMove(kHoldTouch, finger_.x, finger_.y);
    }
}

void MonkeyHand::startSomething(pf::App& app, Bolum00& shell) {
    const int roll = chance();
    if (roll < 45 || (roll < 70 && held_ > 0)) {
        const pf::Point p = somewhereToPress(app);
        app.touchDown(kTapTouch, p.x, p.y);
        app.touchUp(kTapTouch, p.x, p.y);
    } else if (roll < 70) {
        finger_ = somewhereToPress(app);
        held_ = between(5, 90);
        app.touchDown(kHoldTouch, finger_.x, finger_.y);
    } else if (roll < 78) {
        app.keyDown(pf::key::space);
    } else if (roll < 81) {
        app.deviceKey(pf::key::menu);
    } else if (roll < 84) {
        app.deviceKey(pf::key::home);
    } else if (roll < 86) {
        // Twice in quick succession is how a level is left.
        app.deviceKey(pf::key::back);
        if (chance() < 40) secondBack_ = between(3, 40);
    } else if (roll < 89) {
        // Fingers are lifted when the app goes to the background.
        if (held_ > 0) app.touchUp(kHoldTouch, finger_.x, finger_.y);
        held_ = 0;
        app.deactivate();
        background_ = between(5, 60);
    } else if (!modules_.empty() && !anyModuleOpen(app)) {
        const std::string name = modules_[between(0, static_cast<long>(modules_.size()) - 1)];
        app.post([&shell, name] { shell.openModule(name); });
    }
}

}  // namespace commando
