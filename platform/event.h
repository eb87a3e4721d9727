// Events delivered to display objects and other event targets.
#pragma once

#include <string>

namespace pf {

class DisplayObject;
class EventTarget;

namespace ev {
// Display lifecycle.
inline const std::string added = "added";                        // to a parent
inline const std::string addedToStage = "addedToStage";          // became part of the display
inline const std::string removed = "removed";                    // from its parent
inline const std::string removedFromStage = "removedFromStage";  // left the display
// Pointer and touch.
inline const std::string mouseDown = "mouseDown";
inline const std::string mouseUp = "mouseUp";
inline const std::string click = "click";
inline const std::string mouseOver = "mouseOver";
inline const std::string mouseOut = "mouseOut";
inline const std::string tap = "tap";
// Keys delivered to the shown module, and device keys on the device object.
inline const std::string keyDown = "keyDown";
// Device.
inline const std::string activate = "activate";
inline const std::string deactivate = "deactivate";
// Loader, timer, sound.
inline const std::string complete = "complete";
inline const std::string ioError = "ioError";
inline const std::string timer = "timer";
inline const std::string timerComplete = "timerComplete";
inline const std::string soundComplete = "soundComplete";
}  // namespace ev

namespace key {
constexpr int space = 32;
constexpr int back = 0x01000016;
constexpr int menu = 0x01000012;
constexpr int home = 0x01000010;
}  // namespace key

struct Event {
    std::string type;
    bool bubbles = false;
    EventTarget* target = nullptr;
    EventTarget* currentTarget = nullptr;
    double stageX = 0;
    double stageY = 0;
    int touchId = 0;
    int keyCode = 0;
    std::string text;  // error message of an ioError
    bool defaultPrevented = false;
    bool propagationStopped = false;

    explicit Event(std::string t, bool bubbling = false) : type(std::move(t)), bubbles(bubbling) {}
    void preventDefault() { defaultPrevented = true; }
    void stopPropagation() { propagationStopped = true; }
};

}  // namespace pf
