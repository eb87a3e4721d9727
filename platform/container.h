// A display object with an ordered list of children; the last child is drawn on top.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_object.h"

namespace pf {

class Container : public DisplayObject {
  public:
    ~Container() override;

    // Puts the child on top, taking it from any other parent first.
    void addChild(const DisplayPtr& child);
    void addChildAt(const DisplayPtr& child, int index);
    // Taking away an object that is not a child does nothing.
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayPtr childAt(int index) const;
    // The first child of that name.
    DisplayObject* getChildByName(const std::string& name) const;
    DisplayObject* getChildByName(Name name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    // Deep: true for this object itself and for any descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayPtr>& children() const { return children_; }
    // Rises whenever getChildByName could answer differently: a child added, taken away,
    // moved in the order or renamed.
    uint64_t namesVersion() const { return namesVersion_; }
    const Container* asContainer() const override { return this; }

    template <class T>
    T* childAs(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

  private:
    friend class DisplayObject;
    void namesChanged() {
        byNameStale_ = true;
        ++namesVersion_;
    }

    std::vector<DisplayPtr> children_;
    // The first child of each interned name, hashed by name: built when first needed.
    mutable std::vector<std::pair<uint32_t, DisplayObject*>> byName_;
    mutable uint32_t byNameMask_ = 0;
    mutable bool byNameStale_ = false;
    uint64_t namesVersion_ = 0;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace pf
