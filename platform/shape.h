// Vector content: filled and stroked primitives in the object's own coordinates.
#pragma once

#include <cstdint>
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
    const std::vector<Primitive>& primitives() const { return primitives_; }
    void setPrimitives(std::vector<Primitive> primitives);
    void addPrimitive(Primitive primitive);

    // Collision boxes count in bounds but are drawn only when the debug overlay is on.
    bool drawn = true;

    Rect contentBounds() const override { return content_; }
    bool hitsContent(Point local) const override;

  private:
    std::vector<Primitive> primitives_;
    Rect content_;  // the union of the primitives' bounds, kept with them
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace pf
