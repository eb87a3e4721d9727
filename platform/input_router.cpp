// Pointer targeting and the rules of several touches at once.
#include "platform/input_router.h"

#include <vector>

#include "platform/container.h"

namespace pf {

namespace {
// Children are tried from last to first, and before the object's own content, so the hit is the
// deepest one on the topmost branch. A hidden or absent object cuts off its whole branch.
DisplayObject* hitIn(DisplayObject& o, Point stagePoint) {
    if (!o.visible() || o.timelineAbsent()) return nullptr;
    if (auto* c = dynamic_cast<Container*>(&o)) {
        for (int i = c->numChildren() - 1; i >= 0; --i)
            if (DisplayObject* hit = hitIn(*c->getChildAt(i), stagePoint)) return hit;
    }
    if (o.hitsContent(o.globalToLocal(stagePoint))) return &o;
    return nullptr;
}

// The walk up from `b` starts at `b` itself, so the first match is the nearest shared object: two
// siblings give their parent, and the same object twice gives itself.
DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b) {
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = a; o; o = o->parent()) chain.push_back(o);
    for (DisplayObject* o = b; o; o = o->parent())
        for (DisplayObject* c : chain)
            if (c == o) return o;
    return nullptr;
}

// Gives null for null, and also for an object that no shared_ptr owns.
std::shared_ptr<EventTarget> strong(DisplayObject* o) {
    return o ? o->weak_from_this().lock() : nullptr;
}
}  // namespace

DisplayObject* InputRouter::hitTest(Point p) const {
    // Starts below the stage, so the stage itself is never a target.
    for (int i = stage_.numChildren() - 1; i >= 0; --i)
        if (DisplayObject* hit = hitIn(*stage_.getChildAt(i), p)) return hit;
    return nullptr;
}

void InputRouter::dispatchPointer(const std::string& type, DisplayObject* target, Point p, int id) {
    if (!target) return;
    // Keeps the target alive through the dispatch, since a listener may drop the last other
    // reference to it.
    auto keep = strong(target);
    Event e(type, true);
    e.stageX = p.x;
    e.stageY = p.y;
    e.touchId = id;
    target->dispatchEvent(e);
}

void InputRouter::hover(Point p) {
    DisplayObject* now = hitTest(p);
    auto before = over_.lock();
    // Also true when both are null, so moving over empty ground sends nothing. An object destroyed
    // while hovered locks to null and gets no mouseOut.
    if (before.get() == now) return;
    if (auto* old = dynamic_cast<DisplayObject*>(before.get()))
        dispatchPointer(ev::mouseOut, old, p, 0);
    over_ = strong(now);
    dispatchPointer(ev::mouseOver, now, p, 0);
}

void InputRouter::down(int id, Point p) {
    DisplayObject* target = hitTest(p);
    // Recorded before the primary check, so a second finger can still tap although it sends no
    // mouseDown.
    pressedOn_[id] = strong(target);
    if (primary_ != -1) return;
    primary_ = id;
    pointer_ = p;
    if (id == 0) hover(p);
    dispatchPointer(ev::mouseDown, target, p, id);
}

void InputRouter::move(int id, Point p) {
    // The mouse moves the pointer even with no button held, for hovering.
    if (id != primary_ && !(primary_ == -1 && id == 0)) return;
    pointer_ = p;
    if (id == 0) hover(p);
}

void InputRouter::up(int id, Point p) {
    DisplayObject* target = hitTest(p);
    // For an id with no recorded press, [] makes an empty entry that locks to null, so neither
    // click nor tap follows; the erase then removes the entry.
    auto pressed = pressedOn_[id].lock();
    pressedOn_.erase(id);
    auto* pressedObj = dynamic_cast<DisplayObject*>(pressed.get());
    DisplayObject* both = (pressedObj && target) ? commonAncestor(pressedObj, target) : nullptr;
    auto keepBoth = strong(both);
    auto keepTarget = strong(target);
    if (id == primary_) {
        // Other fingers still down are not promoted: the role stays free until the next down.
        primary_ = -1;
        pointer_ = p;
        dispatchPointer(ev::mouseUp, target, p, id);
        // The parent is asked for again before each send, because listeners run in between: an
        // object that mouseUp left without a parent gets no click, and one that click left without
        // a parent gets no tap.
        if (both && both->parent()) dispatchPointer(ev::click, both, p, id);
    }
    if (both && both->parent()) dispatchPointer(ev::tap, both, p, id);
}

}  // namespace pf
