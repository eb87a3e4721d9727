// What the renderer hands a host: coloured triangles and text runs, in drawing order.
#pragma once

#include <cstddef>
#include <string>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "platform/text_field.h"

namespace pf {

// A corner of a filled triangle in canvas coordinates (stage units unless the caller maps
// otherwise), straight (not premultiplied) alpha.
struct Vertex {
    float x = 0, y = 0;
    Color color;
};

// One line of text: `transform` takes the field's own space to the canvas; the field's
// origin is the top of the line at its left edge, centre or right edge as `align` says.
struct TextRun {
    std::string text;
    double size = 32;
    bool bold = true;
    Color color;
    TextField::Align align = TextField::Align::left;
    Matrix transform;
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    // `count` is a multiple of three: every three vertices make one triangle.
    virtual void triangles(const Vertex* vertices, size_t count) = 0;
    virtual void text(const TextRun& run) = 0;
    // The width of one output pixel in canvas units: smooth edges are about this wide.
    virtual double pixelSize() const { return 1; }
};

}  // namespace pf
