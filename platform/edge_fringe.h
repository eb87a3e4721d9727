// Smooth edges: a strip about one device pixel wide that fades from a shape's colour to
// nothing, laid along each outline after the shape is placed on the canvas.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace pf {

// A closed boundary of a filled area, in the primitive's own coordinates.
struct EdgeLoop {
    std::vector<Point> points;
    Color color;
    // The fringe leaves the area outward; a hole's boundary (the inside of a closed stroke)
    // fades into the hole instead.
    bool hole = false;
};

// Appends the fringe of `loop`, whose points are already in canvas coordinates, `width`
// canvas units wide. Works for either winding: the outside is found from the signed area.
void edgeFringe(const std::vector<Point>& loop, bool hole, double width, Color color,
                std::vector<Vertex>& out);

}  // namespace pf
