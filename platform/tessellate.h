// Vector primitives as coloured triangles in the primitive's own coordinates.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/shape.h"

namespace pf {

// Appends the fill, then the outline, of `p`.
void tessellate(const Primitive& p, std::vector<Vertex>& out);

// The closed outline of a filled kind (the points of a polyline as they are).
std::vector<Point> outlineOf(const Primitive& p);

}  // namespace pf
