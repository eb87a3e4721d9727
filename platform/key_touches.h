// Keys that play as a touch player's two thumbs: direction keys hold a finger on a joystick,
// pushed to the knob's full reach; a fire key taps a button, again and again while held.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace pf {

class App;
class DisplayObject;

// Which shown objects the keys play on; the game names them, the platform only finds them.
struct KeyTouchLayout {
    std::string stick;       // the object a direction key presses and drags
    double reach = 0;        // how far from the stick's centre the finger is pushed
    std::string button;      // the object a fire key taps
    int tapEveryFrames = 5;  // a held fire key taps again after this many frames
    // Up or Down alone leans the finger sideways by this share of its reach, toward the side
    // the object named `facing` faces (its horizontal scale's sign): a stick may read a
    // finger straight above or below its centre as a turn.
    std::string facing;
    double lean = 0;
};

class KeyTouches {
  public:
    enum class Control { left, right, up, down, fire };
    // Fingers of their own, far above the mouse (0) and the screen's fingers (1, 2 ...).
    static constexpr int kStickTouch = 1000;
    static constexpr int kButtonTouch = 1001;

    KeyTouches(App& app, KeyTouchLayout layout) : app_(app), layout_(std::move(layout)) {}

    // A host key went down or up; `hostKey` tells apart two keys of the same control.
    void key(int hostKey, Control control, bool down);
    // Once before every frame: a held fire key taps at its steady rate.
    void beforeFrame();

  private:
    // The named object on the shown display, or nullptr when none is shown.
    DisplayObject* find(const std::string& name) const;
    bool held(Control c) const;
    // -1 or 1 toward the side the `facing` object faces; 0 when it is not shown.
    double facingSide() const;
    void steer();
    void tap();

    App& app_;
    KeyTouchLayout layout_;
    std::map<int, Control> held_;
    bool stickDown_ = false;
    std::weak_ptr<DisplayObject> stick_;
    Point stickAt_;  // where the finger is now
    int framesToTap_ = 0;
};

}  // namespace pf
