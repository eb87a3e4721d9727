// Transform, naming, tree position and bounds of display objects.
//
// Matrices and bounds are kept between queries. Every change that can alter them takes a new
// stamp from one counter: the object's own transform or parent (changedAt_) and anything in
// its subtree (subtreeAt_, carried up to the top). A kept matrix is good while no object of
// its parent chain changed after it; kept bounds also need the subtree unchanged and the very
// same matrix, bit for bit, so that they are the numbers a fresh walk would give.
#include "platform/display_object.h"

#include <cmath>
#include <cstring>

#include "platform/app.h"
#include "platform/container.h"

namespace pf {

namespace {
long g_instanceCounter = 0;
// Stamp of the latest change anywhere; when it has not moved, every kept result holds.
uint64_t g_changes = 1;

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

double normalizeRotation(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

DisplayObject::DisplayObject() : name_("instance" + std::to_string(++g_instanceCounter)) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    if (sameBits(v, x_)) return;
    x_ = v;
    local_.tx = v;
    transformChanged();
}
void DisplayObject::setY(double v) {
    if (sameBits(v, y_)) return;
    y_ = v;
    local_.ty = v;
    transformChanged();
}
void DisplayObject::setScaleX(double v) {
    if (sameBits(v, scaleX_)) return;
    scaleX_ = v;
    local_ = Matrix::turned(turn_, x_, y_, scaleX_, scaleY_);
    transformChanged();
}
void DisplayObject::setScaleY(double v) {
    if (sameBits(v, scaleY_)) return;
    scaleY_ = v;
    local_ = Matrix::turned(turn_, x_, y_, scaleX_, scaleY_);
    transformChanged();
}
void DisplayObject::setRotation(double degrees) {
    const double r = normalizeRotation(degrees);
    if (sameBits(r, rotation_)) return;
    rotation_ = r;
    turn_ = Matrix::Turn::of(rotation_);
    local_ = Matrix::turned(turn_, x_, y_, scaleX_, scaleY_);
    transformChanged();
}
void DisplayObject::setAlpha(double v) {
    alpha_ = v;
}
void DisplayObject::setVisible(bool v) {
    visible_ = v;
}

void DisplayObject::setTimelineAbsent(bool v) {
    if (v == absent_) return;
    absent_ = v;
    // Only the ancestors measure this object's presence.
    if (parent_) parent_->contentChanged();
}

void DisplayObject::transformChanged() {
    contentChanged();
    changedAt_ = g_changes;
}

void DisplayObject::contentChanged() {
    const uint64_t now = ++g_changes;
    for (DisplayObject* o = this; o; o = o->parent_) o->subtreeAt_ = now;
}

void DisplayObject::setContentUntracked() {
    addCounts(0, 1);
}

void DisplayObject::setPlayheadActive(bool v) {
    if (v == playheadActive_) return;
    playheadActive_ = v;
    addCounts(v ? 1 : -1, 0);
}

void DisplayObject::addCounts(int activeClips, int untracked) {
    for (DisplayObject* o = this; o; o = o->parent_) {
        o->activeClips_ += activeClips;
        o->untracked_ += untracked;
    }
}

void DisplayObject::setParent(Container* p) {
    if (parent_) {
        parent_->addCounts(-activeClips_, -untracked_);
        parent_->contentChanged();
    }
    parent_ = p;
    if (parent_) parent_->addCounts(activeClips_, untracked_);
    transformChanged();
}

std::shared_ptr<DisplayObject> DisplayObject::self() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

static bool isStage(const DisplayObject* o) {
    return App::exists() && o == &App::get().stage();
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (!o->isRoot_ && o->parent_ && !isStage(o->parent_)) o = o->parent_;
    return o;
}

bool DisplayObject::onStage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return isStage(o);
}

Matrix DisplayObject::concatenatedMatrix() const {
    if (concatAt_ == g_changes) return concat_;
    bool kept = concatAt_ != 0;
    for (const DisplayObject* o = this; kept && o; o = o->parent_)
        kept = o->changedAt_ <= concatAt_;
    if (!kept) {
        // Innermost first, as the products have always been taken.
        Matrix m = local_;
        for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->local_ * m;
        concat_ = m;
    }
    concatAt_ = g_changes;
    return concat_;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverse().apply(p);
}

// Bounds of this object and its descendants, with `m` taking its own space to the target.
Rect DisplayObject::boundsThrough(const Matrix& m, BoundsMemo& memo) const {
    const bool keep = untracked_ == 0;
    if (keep && memo.at >= subtreeAt_ && memo.at != 0 && memo.m.same(m)) return memo.r;
    Rect r = m.apply(contentBounds());
    if (const Container* c = asContainer()) {
        for (const auto& child : c->children()) {
            if (child->timelineAbsent()) continue;
            r.add(child->boundsThrough(m * child->local_, child->nestedMemo_));
        }
    }
    if (keep) memo = {m, r, g_changes};
    return r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    if (space) m = space->concatenatedMatrix().inverse() * m;
    return boundsThrough(m, spaceMemo_);
}

double DisplayObject::width() const {
    return boundsThrough(local_, parentMemo_).width();
}
double DisplayObject::height() const {
    return boundsThrough(local_, parentMemo_).height();
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

}  // namespace pf
