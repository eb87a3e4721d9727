/*
 * Turns host keys into touches sent to the app: one finger held on a stick, another tapping a
 * button. `key` updates the set of held keys and then steers or taps, while `beforeFrame` repeats
 * the tap as long as fire is held. Steering is worked out from the whole set at each change, so
 * opposite keys cancel, and a control stays held until the last of its keys is released.
 */
#include "platform/key_touches.h"

#include <cmath>

#include "platform/app.h"
#include "platform/container.h"

namespace pf {

namespace {

// Searches depth first in child order, so of several shown objects with the same name a parent or
// an earlier sibling wins.
DisplayObject* findShown(DisplayObject& o, const std::string& name) {
    if (!o.visible()) return nullptr;
    if (o.name() == name) return &o;
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& child : c->children())
            if (DisplayObject* hit = findShown(*child, name)) return hit;
    return nullptr;
}

// Checks the whole chain of parents, since a stick found earlier may since have been hidden
// through one of them or taken off the stage.
bool shown(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return o.onStage();
}

// The object's own origin on the stage: the centre a stick turns about.
Point origin(const DisplayObject& o) {
    // x and y are in the parent's coordinates, so the parent converts them, not the object.
    const Point local{o.x(), o.y()};
    return o.parent() ? o.parent()->localToGlobal(local) : local;
}

}  // namespace

DisplayObject* KeyTouches::find(const std::string& name) const {
    if (name.empty()) return nullptr;
    DisplayObject* root = app_.focusRoot();
    return root ? findShown(*root, name) : nullptr;
}

bool KeyTouches::held(Control c) const {
    for (const auto& [key, control] : held_)
        if (control == c) return true;
    return false;
}

double KeyTouches::facingSide() const {
    const DisplayObject* facing = find(layout_.facing);
    if (!facing) return 0;
    return facing->scaleX() < 0 ? -1 : 1;
}

void KeyTouches::key(int hostKey, Control control, bool down) {
    // Read before `held_` changes, so a repeated key-down or a second fire key does not tap again.
    const bool wasFiring = held(Control::fire);
    if (down) {
        held_[hostKey] = control;
    } else {
        held_.erase(hostKey);
    }
    if (control != Control::fire) {
        steer();
    } else if (down && !wasFiring) {
        tap();
        framesToTap_ = layout_.tapEveryFrames;
    }
}

void KeyTouches::beforeFrame() {
    if (!held(Control::fire)) return;
    // With tapEveryFrames at 5, a press taps at once and sets 5; the next calls count 4, 3, 2, 1,
    // and the fifth reaches 0 and taps.
    if (--framesToTap_ > 0) return;
    tap();
    framesToTap_ = layout_.tapEveryFrames;
}

void KeyTouches::steer() {
    // Each held control counts as 1, so left and right together give 0.
    double dx = held(Control::right) - held(Control::left);
    const double dy = held(Control::down) - held(Control::up);
    // Leans only when no sideways direction is left: Up with a lean of 0.1 and a left-facing
    // object gives dx = -0.1, and with no such object shown dx stays 0.
    if (dx == 0 && dy != 0) dx = layout_.lean * facingSide();
    auto stick = stick_.lock();
    if (dx == 0 && dy == 0) {
        if (!stickDown_) return;
        // Back to the centre first, so the finger lifts over the stick and not beside it.
        if (stick) stickAt_ = origin(*stick);
        app_.touchMove(kStickTouch, stickAt_.x, stickAt_.y);
        app_.touchUp(kStickTouch, stickAt_.x, stickAt_.y);
        stickDown_ = false;
        // Forgotten on release, so the next press looks the stick up by name again.
        stick_.reset();
        return;
    }
    // The finger lands on the centre first, and the move below pushes it outward. When no stick is
    // shown nothing is pressed, and the next direction key event tries again.
    if (!stickDown_) {
        DisplayObject* found = find(layout_.stick);
        if (!found) return;
        stick = found->self();
        stick_ = stick;
        stickAt_ = origin(*stick);
        app_.touchDown(kStickTouch, stickAt_.x, stickAt_.y);
        stickDown_ = true;
    }
    if (!stick || !shown(*stick)) return;  // the finger stays until the keys are let go
    // Dividing by the length keeps diagonals at the same reach: right and down with a reach of 50
    // push about 35.4 each way. It cannot be 0, as that case returned above.
    const double length = std::hypot(dx, dy);
    const Point local{stick->x() + dx / length * layout_.reach,
                      stick->y() + dy / length * layout_.reach};
    stickAt_ = stick->parent()->localToGlobal(local);
    app_.touchMove(kStickTouch, stickAt_.x, stickAt_.y);
}

void KeyTouches::tap() {
    DisplayObject* button = find(layout_.button);
    if (!button) return;
    const Rect r = button->getBounds(nullptr);
    if (r.empty()) return;
    const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    app_.touchDown(kButtonTouch, x, y);
    app_.touchUp(kButtonTouch, x, y);
}

}  // namespace pf
