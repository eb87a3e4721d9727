// Bounds and point tests of vector primitives.
#include "platform/shape.h"

#include <cmath>

namespace pf {

Rect Primitive::bounds() const {
    Rect r;
    switch (kind) {
        case Kind::rect:
        case Kind::roundRect:
        case Kind::ellipse:
            r = Rect::ofSize(x, y, w, h);
            break;
        case Kind::polygon:
        case Kind::polyline:
            for (const Point& p : points) r.add(p);
            break;
    }
    // Half the stroke width falls outside the edge: a box 10 wide with a stroke of 4 spans 14. A
    // rect that counts as empty is not grown.
    if (!r.empty() && strokeWidth > 0) {
        const double half = strokeWidth / 2;
        r = {r.left - half, r.top - half, r.right + half, r.bottom + half};
    }
    return r;
}

bool Primitive::hits(Point p) const {
    switch (kind) {
        case Kind::rect:
        case Kind::roundRect:
            return bounds().contains(p);
        case Kind::ellipse: {
            if (w <= 0 || h <= 0) return false;
            // Scales the ellipse to the unit circle: for a box at 10, 10 sized 20 by 10, the point
            // 25, 15 gives dx 0.5 and dy 0, and 0.25 <= 1 is a hit.
            const double dx = (p.x - (x + w / 2)) / (w / 2);
            const double dy = (p.y - (y + h / 2)) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case Kind::polygon: {
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // Even-odd rule: each edge that a ray going right from p crosses flips the answer.
                // A horizontal edge has both ends on the same side of p.y, so it never reaches the
                // division by b.y - a.y.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside;
        }
        case Kind::polyline:
            return bounds().contains(p);
    }
    return false;
}

const Shape::Primitives& Shape::primitives() const {
    static const Primitives none;
    return primitives_ ? *primitives_ : none;
}

void Shape::setPrimitives(Primitives primitives) {
    auto made = std::make_shared<Primitives>(std::move(primitives));
    Primitives* own = made.get();
    setPrimitives(std::shared_ptr<const Primitives>(std::move(made)));
    // Must come last, since the overload called above clears own_.
    own_ = own;
}

void Shape::setPrimitives(std::shared_ptr<const Primitives> primitives) {
    primitives_ = std::move(primitives);
    own_ = nullptr;
    content_ = {};
    for (const auto& p : this->primitives()) content_.add(p.bounds());
    contentChanged();
}

void Shape::addPrimitive(Primitive primitive) {
    // Copies when nothing is held yet, when the vector was handed in from outside, or when another
    // holder would see it change; otherwise the vector grows in place.
    if (!own_ || primitives_.use_count() > 1) {
        auto copy = std::make_shared<Primitives>(primitives());
        own_ = copy.get();
        primitives_ = std::move(copy);
    }
    own_->push_back(std::move(primitive));
    content_.add(own_->back().bounds());
    contentChanged();
}

bool Shape::hitsContent(Point local) const {
    if (!drawn) return false;
    for (const auto& p : primitives())
        if (p.hits(local)) return true;
    return false;
}

}  // namespace pf
