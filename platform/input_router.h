// Turns the host's touches into pointer, tap and hover events on the topmost object.
#pragma once

#include <map>
#include <memory>

#include "platform/display_object.h"

namespace pf {

class Container;

// The pointer follows the touch that pressed first; every touch that begins and ends on the
// same object taps it, and only the pressing touch sends pointer down and up.
class InputRouter {
  public:
    explicit InputRouter(Container& stage) : stage_(stage) {}

    void down(int id, Point p);
    void move(int id, Point p);
    void up(int id, Point p);
    Point pointer() const { return pointer_; }

    // Topmost drawn object under a stage point; hidden objects and their children take nothing.
    DisplayObject* hitTest(Point p) const;

  private:
    void dispatchPointer(const std::string& type, DisplayObject* target, Point p, int id);
    void hover(Point p);

    Container& stage_;
    int primary_ = -1;
    Point pointer_;
    std::map<int, std::weak_ptr<EventTarget>> pressedOn_;
    std::weak_ptr<EventTarget> over_;
};

}  // namespace pf
