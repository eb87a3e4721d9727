// Input wiring, and the joystick's hold.
#include "platform/event.h"
#include "runtime/level.h"
#include "runtime/trace/controls_trace.h"

namespace commando {

void Level::baslangic() {
    const ControlsConfig& rules = config.controls;
    addRifle();
    // A level built without one of the controls simply has no such input.
    if (placed.jumpBut) {
        placed.jumpBut->addEventListener(pf::ev::tap, "jumpMe",
                                         [this](pf::Event& e) { jumpMe(e); });
    }
    if (rules.spaceKeyJumps) {
        addEventListener(pf::ev::keyDown, "jumpMeKeyboard",
                         [this](pf::Event& e) { jumpMeKeyboard(e); });
    }
    if (placed.shootBut) {
        placed.shootBut->addEventListener(pf::ev::tap, "shoot_rifle",
                                          [this](pf::Event& e) { shoot_rifle(e); });
    }
    if (placed.joystick) {
        controls._startX = placed.joystick->x();
        controls._startY = placed.joystick->y();
        // Bubbling brings a press on the knob here too.
        placed.joystick->addEventListener(pf::ev::mouseDown, "on_mouseDown",
                                          [this](pf::Event& e) { on_mouseDown(e); });
    }
    // Every release over any clip of the level bubbles up to the level itself.
    addEventListener(pf::ev::mouseUp, "on_mouseUp", [this](pf::Event& e) { on_mouseUp(e); });
    pf::EventTarget& owner = rules.handlerOnJoystick && placed.joystick
                                 ? static_cast<pf::EventTarget&>(*placed.joystick)
                                 : *this;
    owner.onFrame("on_enterFrame", [this] { on_enterFrame(); });
    addControlsTracer(*this);
    scenerio();
}

void Level::on_mouseDown(pf::Event& /*event*/) {
    controls._isDragging = true;
}

void Level::on_mouseUp(pf::Event& /*event*/) {
    controls._isDragging = false;
    commando->isWalking = false;
}

}  // namespace commando
