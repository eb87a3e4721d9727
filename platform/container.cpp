// Child lists with the display lifecycle events.
#include "platform/container.h"

#include <algorithm>
#include <bit>

#include "platform/playhead_pass.h"

namespace pf {

namespace {
// Lists the object before its descendants, in child order. The shared pointers keep each one alive
// while handlers run.
void collect(const DisplayPtr& o, std::vector<DisplayPtr>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& ch : c->children()) collect(ch, out);
}

// Walks a snapshot, since handlers may change the tree. With needOnStage, each object is checked
// again just before its turn, so one that an earlier handler took off the stage gets no event.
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
    // Children may have other owners and outlive this container, so their raw parent pointer is
    // cleared.
    for (auto& c : children_) c->setParent(nullptr);
}

void Container::addChild(const DisplayPtr& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(const DisplayPtr& child, int index) {
    if (!child || child.get() == this) return;
    playheadsBeforeChange(*this);
    if (child->parent() == this) {
        // A child already here is only reordered, without events. For addChild() with 3 children,
        // index 3 becomes 2, the top.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    DisplayPtr keep = child;
    if (child->parent()) child->parent()->removeChild(child.get());
    // Clamped only now, because removal from the old parent runs handlers that may have changed
    // this list. With 2 children, 5 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    namesChanged();
    child->setParent(this);
    child->dispatchEvent(ev::added);
    // A handler of the added event may have moved the child elsewhere, so its parent is checked
    // first.
    if (child->parent() == this && onStage()) dispatchToTree(child, ev::addedToStage, true);
}

void Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    playheadsBeforeChange(*this);
    DisplayPtr child = children_[index];
    // Both events go out while the child is still linked, so handlers can still reach its parent
    // and the stage.
    child->dispatchEvent(ev::removed);
    if (onStage()) dispatchToTree(child, ev::removedFromStage, true);
    // Handlers may have moved things around meanwhile.
    int now = getChildIndex(child.get());
    // A handler has already removed the child; that inner call did the unlinking.
    if (now < 0) return;
    children_.erase(children_.begin() + now);
    namesChanged();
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
    // Default names are never interned: those are compared as text.
    if (name.starts_with("instance")) {
        for (const auto& c : children_)
            if (c->name() == name) return c.get();
        return nullptr;
    }
    return getChildByName(Name::known(name));
}

DisplayObject* Container::getChildByName(Name name) const {
    if (!name) return nullptr;
    // Open addressing, at most half full; id 0 marks an empty slot.
    auto slot = [this](uint32_t id) {
        // Multiplies to spread the ids, then steps past slots held by other ids. The search ends
        // because the table always has an empty slot.
        uint32_t i = (id * 2654435761u) & byNameMask_;
        while (byName_[i].first != 0 && byName_[i].first != id) i = (i + 1) & byNameMask_;
        return i;
    };
    if (byNameStale_) {
        // A power of two, so that the mask can stand in for a remainder: 3 children give 7,
        // rounded up to 8 slots and mask 7.
        const size_t size = std::bit_ceil(children_.size() * 2 + 1);
        byName_.assign(size, {0, nullptr});
        byNameMask_ = static_cast<uint32_t>(size - 1);
        for (const auto& c : children_) {
            const uint32_t id = c->internedName().id();
            if (id == 0) continue;
            auto& s = byName_[slot(id)];
            // A later child of the same name does not replace the earlier one, so the first in
            // order wins.
            if (s.first == 0) s = {id, c.get()};
        }
        byNameStale_ = false;
    }
    // Before any child was ever added the table is not stale but has no slots to probe.
    if (byName_.empty()) return nullptr;
    const auto& s = byName_[slot(name.id())];
    return s.first == name.id() ? s.second : nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    playheadsBeforeChange(*this);
    // The last valid index is the same after the erase below: moving A to 2 in A, B, C leaves B, C
    // and then gives B, C, A.
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    namesChanged();
    // The parent stays the same, so setParent() is not there to mark the change as it is when
    // adding or removing.
    contentChanged();
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

}  // namespace pf
