// Vector primitives as coloured triangles in the primitive's own coordinates.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/edge_fringe.h"
#include "platform/shape.h"

namespace pf {

// Appends the fill, then the outline, of `p`.
void tessellate(const Primitive& p, std::vector<Vertex>& out);

// The boundaries whose edges are smoothed: the stroke's where there is one (it covers the
// fill's edge), else the fill's.
std::vector<EdgeLoop> edgesOf(const Primitive& p);

// The closed outline of a filled kind (the points of a polyline as they are).
std::vector<Point> outlineOf(const Primitive& p);

}  // namespace pf
