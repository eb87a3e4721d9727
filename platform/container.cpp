// Child lists with the display lifecycle events.
#include "platform/container.h"

#include <algorithm>

namespace pf {

namespace {
void collect(const DisplayPtr& o, std::vector<DisplayPtr>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& ch : c->children()) collect(ch, out);
}

void dispatchToTree(const DisplayPtr& o, const std::string& type, bool needOnStage) {
    std::vector<DisplayPtr> all;
    collect(o, all);
    for (const auto& d : all) {
        if (needOnStage && !d->onStage()) continue;
        d->dispatchEvent(type);
    }
}
}  // namespace

Container::~Container() {
    for (auto& c : children_) c->setParent(nullptr);
}

void Container::addChild(const DisplayPtr& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(const DisplayPtr& child, int index) {
    if (!child || child.get() == this) return;
    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    DisplayPtr keep = child;
    if (child->parent()) child->parent()->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    child->dispatchEvent(ev::added);
    if (child->parent() == this && onStage()) dispatchToTree(child, ev::addedToStage, true);
}

void Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    DisplayPtr child = children_[index];
    child->dispatchEvent(ev::removed);
    if (onStage()) dispatchToTree(child, ev::removedFromStage, true);
    // Handlers may have moved things around meanwhile.
    int now = getChildIndex(child.get());
    if (now < 0) return;
    children_.erase(children_.begin() + now);
    child->setParent(nullptr);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

DisplayPtr Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObject* Container::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    contentChanged();
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

}  // namespace pf
