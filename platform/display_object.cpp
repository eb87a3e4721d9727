// Transform, naming, tree position and bounds of display objects.
//
// Matrices and bounds are kept between queries. Every change that can alter them takes a new
// stamp from one counter: the object's own transform or parent (changedAt_) and anything in
// its subtree (subtreeAt_, carried up to the top). A kept matrix is good while no object of
// its parent chain changed after it; kept bounds also need the subtree unchanged and the very
// same matrix, bit for bit, so that they are the numbers a fresh walk would give.
#include "platform/display_object.h"

#include <cmath>

#include "platform/app.h"
#include "platform/container.h"

namespace pf {

uint64_t DisplayObject::changes_ = 1;

namespace {
long g_instanceCounter = 0;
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

void DisplayObject::setName(std::string n) {
    name_ = std::move(n);
    internedName_ = Name(name_);
    if (parent_) parent_->namesChanged();
}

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
void DisplayObject::setPose(double px, double py, double sx, double sy, double degrees,
                            const Matrix::Turn& turn) {
    if (sameBits(px, x_) && sameBits(py, y_) && sameBits(sx, scaleX_) && sameBits(sy, scaleY_) &&
        sameBits(degrees, rotation_))
        return;
    x_ = px;
    y_ = py;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = degrees;
    turn_ = turn;
    // The very matrix the one-at-a-time setters end with.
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

void DisplayObject::setMeasured(bool v) {
    if (v == measured_) return;
    measured_ = v;
    if (parent_) parent_->contentChanged();
}

void DisplayObject::transformChanged() {
    contentChanged();
    changedAt_ = changes_;
}

void DisplayObject::contentChanged() {
    const uint64_t now = ++changes_;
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
    if (concatAt_ == changes_) return concat_;
    bool kept = concatAt_ != 0;
    for (const DisplayObject* o = this; kept && o; o = o->parent_)
        kept = o->changedAt_ <= concatAt_;
    if (!kept) {
        // Innermost first, as the products have always been taken.
        Matrix m = local_;
        for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->local_ * m;
        concat_ = m;
    }
    concatAt_ = changes_;
    return concat_;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverse().apply(p);
}

// Bounds of this object and its descendants, with `m` taking its own space to the target.
Rect DisplayObject::boundsThrough(const Matrix& m, BoundsMemo& memo,
                                  BoundsMemo DisplayObject::*nested) const {
    const bool keep = untracked_ == 0;
    if (keep && memo.at >= subtreeAt_ && memo.at != 0 && memo.m.same(m)) return memo.r;
    const Rect content = contentBounds();
    Rect r = m.apply(content);
    // An empty box joins nothing, so leaving out a blank child changes no bit of the union.
    bool blank = content.empty();
    if (const Container* c = asContainer()) {
        for (const auto& child : c->children()) {
            if (child->timelineAbsent() || !child->measured_ || child->knownBlank()) continue;
            r.add(child->boundsThrough(m * child->local_, (*child).*nested, nested));
            blank = blank && child->knownBlank();
        }
    }
    if (keep) {
        memo = {m, r, changes_};
        blank_ = blank;
        blankAt_ = changes_;
    }
    return r;
}

Rect DisplayObject::measure(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    if (space) m = space->concatenatedMatrix().inverse() * m;
    const Rect r = boundsThrough(m, spaceMemo_);
    if (!space && untracked_ == 0) {
        top_ = r;
        topAt_ = changes_;
    }
    return r;
}

// No y in the walk depends on the top matrix's tx: a product's b, d and ty, and a point's y,
// take only the outer b, d and ty. Nor does whether a box is empty: a transformed box is
// empty only when all its x are NaN, and adding a finite tx turns no x into NaN (short of
// sums past the range of a double, which no art reaches). So the walk without tx gives the
// very top and bottom the walk with it gives, and what it keeps stays good while the object
// moves sideways, as a world does under the camera.
double DisplayObject::height() const {
    if (!std::isfinite(local_.tx)) return boundsInParent().height();
    Matrix m = local_;
    m.tx = 0;
    return boundsThrough(m, heightMemo_, &DisplayObject::heightMemo_).height();
}

Rect DisplayObject::measureInParent() const {
    return boundsThrough(local_, parentMemo_);
}

}  // namespace pf
