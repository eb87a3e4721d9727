// The base of everything on the display: transform, visibility, name, parent and bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/event_target.h"
#include "platform/geometry.h"
#include "platform/name.h"

namespace pf {

class Clip;
class Container;

class DisplayObject : public EventTarget {
  public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    // Brought into -180 ... 180 by adding or subtracting 360.
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);
    void setPosition(double px, double py) {
        setX(px);
        setY(py);
    }
    // Position, scale and rotation at once, for a timeline's pose: one matrix, one change.
    // `degrees` must be in -180 ... 180 and `turn` its Matrix::Turn::of, worked out beforehand.
    void setPose(double px, double py, double sx, double sy, double degrees,
                 const Matrix::Turn& turn);

    // Unnamed objects carry a default name ("instance12") that the game never uses.
    const std::string& name() const { return name_; }
    void setName(std::string n);
    // The interned name; default names have none.
    Name internedName() const { return internedName_; }

    Container* parent() const { return parent_; }
    // The topmost ancestor below the stage: the module's root object, on the display or not.
    DisplayObject* root();
    bool onStage() const;
    // A module root stops the walk of root(); the stage is never anyone's root.
    void setIsRoot(bool v) { isRoot_ = v; }
    bool isRoot() const { return isRoot_; }

    // Transform from this object's space to its parent's, and to the top of its tree.
    const Matrix& localMatrix() const { return local_; }
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of the drawn content of this object and all its descendants in the current frame
    // (visibility plays no part), in the space of `space` (nullptr: the top of the tree).
    Rect getBounds(const DisplayObject* space) const {
        if (!space && topAt_ == changes_) return top_;
        return measure(space);
    }
    // Bounds in the parent's space, kept until this object or anything under it changes.
    Rect boundsInParent() const {
        // The own transform is part of the subtree's stamp.
        if (untracked_ == 0 && parentMemo_.at != 0 && parentMemo_.at >= subtreeAt_)
            return parentMemo_.r;
        return measureInParent();
    }
    // Bounds in the parent's space, always positive.
    double width() const { return boundsInParent().width(); }
    // Kept while only the x of this object changes, as a world scrolling sideways.
    double height() const;
    // Overlap of the two objects' bounds in top-of-tree coordinates.
    bool hitTestObject(const DisplayObject& other) const {
        return getBounds(nullptr).intersects(other.getBounds(nullptr));
    }

    // Content in own coordinates, without children.
    virtual Rect contentBounds() const { return {}; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    // Whether a point (own coordinates) falls on drawn content, for pointer targeting.
    virtual bool hitsContent(Point /*local*/) const { return false; }

    // A child of an art clip that its current frame does not show: it is drawn, measured
    // and hit by nothing.
    bool timelineAbsent() const { return absent_; }
    void setTimelineAbsent(bool v);
    // Drawn, but left out of the bounds of everything above it (scenery past a world's ends,
    // which must not widen the world). Its own bounds are measured as ever.
    bool measured() const { return measured_; }
    void setMeasured(bool v);

    // Hand pointer hint over buttons.
    bool buttonMode = false;

    std::shared_ptr<DisplayObject> self();

  protected:
    friend class Container;
    void setParent(Container* p);
    // Drawn content of this object changed: cached bounds here and above go stale.
    void contentChanged();
    // Content that changes without telling (text): no bounds over it are kept.
    void setContentUntracked();
    // A clip whose playhead has work to do; the stage's playhead pass looks only where the
    // counts below say such clips are.
    void setPlayheadActive(bool v);

  public:
    bool playheadActive() const { return playheadActive_; }
    int activeClipsBelow() const { return activeClips_; }

  private:
    // A result of the bounds walk for one transform, kept until the subtree under it changes.
    struct BoundsMemo {
        Matrix m;
        Rect r;
        uint64_t at = 0;
    };
    Rect boundsThrough(const Matrix& m, BoundsMemo& memo,
                       BoundsMemo DisplayObject::*nested = &DisplayObject::nestedMemo_) const;
    // Known, as of the last walk, to have no content anywhere in what it measures: its bounds
    // are the empty box through any matrix, so walks above pass it by.
    bool knownBlank() const { return blank_ && untracked_ == 0 && blankAt_ >= subtreeAt_; }
    Rect measure(const DisplayObject* space) const;
    Rect measureInParent() const;
    void transformChanged();
    void addCounts(int activeClips, int untracked);

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool absent_ = false;
    bool measured_ = true;
    bool isRoot_ = false;
    bool playheadActive_ = false;
    std::string name_;
    Name internedName_;
    Container* parent_ = nullptr;

    Matrix::Turn turn_;
    // As the transform gives it, with its -0: a kept matrix holds the very same bits.
    Matrix local_ = Matrix::turned(turn_, 0, 0, 1, 1);
    mutable Matrix concat_;
    mutable uint64_t concatAt_ = 0;
    // Stamps from one counter of changes: own transform or parent; anything in the subtree;
    // the last walk that found out whether the subtree is blank.
    uint64_t changedAt_ = 0;
    uint64_t subtreeAt_ = 0;
    mutable uint64_t blankAt_ = 0;
    // Beside the stamps, which every kept measure reads with them.
    int untracked_ = 0;
    mutable bool blank_ = false;
    mutable BoundsMemo spaceMemo_, parentMemo_, nestedMemo_;
    // The walk of height(): this object and everything under it, its own x left out.
    mutable BoundsMemo heightMemo_;
    // The top-of-tree bounds as of a stamp: good while nothing anywhere has changed since.
    mutable Rect top_;
    mutable uint64_t topAt_ = 0;
    // The stamp of the latest change anywhere.
    static uint64_t changes_;
    int activeClips_ = 0;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

double normalizeRotation(double degrees);

}  // namespace pf
