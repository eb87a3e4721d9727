// Vector content: filled and stroked primitives in the object's own coordinates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_object.h"

namespace pf {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Primitive {
    enum class Kind { rect, roundRect, ellipse, polygon, polyline };
    Kind kind = Kind::rect;
    // rect / roundRect / ellipse: the box; polygon / polyline: the points.
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;  // roundRect corners
    std::vector<Point> points;
    bool filled = true;
    Color fill;
    double strokeWidth = 0;  // 0: no outline
    Color stroke;

    Rect bounds() const;
    bool hits(Point p) const;
};

class Shape : public DisplayObject {
  public:
    using Primitives = std::vector<Primitive>;
    const Primitives& primitives() const;
    // The geometry as held: instances of one piece of art hold the same, which nobody changes
    // while it is shared, so the same pointer means the same primitives.
    const std::shared_ptr<const Primitives>& sharedPrimitives() const { return primitives_; }
    void setPrimitives(Primitives primitives);
    void setPrimitives(std::shared_ptr<const Primitives> primitives);
    // Geometry shared with others is copied first; theirs stays as it was.
    void addPrimitive(Primitive primitive);

    // Collision boxes count in bounds but are drawn only when the debug overlay is on.
    bool drawn = true;

    Rect contentBounds() const override { return content_; }
    bool hitsContent(Point local) const override;

  private:
    std::shared_ptr<const Primitives> primitives_;
    // The same vector, writable, when this shape made it; grown in place while no one else
    // holds it.
    Primitives* own_ = nullptr;
    Rect content_;  // the union of the primitives' bounds, kept with them
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace pf
