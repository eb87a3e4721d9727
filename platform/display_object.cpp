// Transform, naming, tree position and bounds of display objects.
#include "platform/display_object.h"

#include <cmath>

#include "platform/app.h"
#include "platform/container.h"

namespace pf {

namespace {
long g_instanceCounter = 0;
}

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
    x_ = v;
}
void DisplayObject::setY(double v) {
    y_ = v;
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
}
void DisplayObject::setRotation(double degrees) {
    rotation_ = normalizeRotation(degrees);
}
void DisplayObject::setAlpha(double v) {
    alpha_ = v;
}
void DisplayObject::setVisible(bool v) {
    visible_ = v;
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

Matrix DisplayObject::localMatrix() const {
    return Matrix::transform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverse().apply(p);
}

namespace {
// Bounds of `o` and its descendants, with `m` taking o's own space to the target space.
Rect boundsIn(const DisplayObject& o, const Matrix& m) {
    Rect r = m.apply(o.contentBounds());
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& child : c->children()) {
            if (child->timelineAbsent()) continue;
            r.add(boundsIn(*child, m * child->localMatrix()));
        }
    }
    return r;
}
}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    if (space) m = space->concatenatedMatrix().inverse() * m;
    return boundsIn(*this, m);
}

double DisplayObject::width() const {
    return boundsIn(*this, localMatrix()).width();
}
double DisplayObject::height() const {
    return boundsIn(*this, localMatrix()).height();
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

}  // namespace pf
