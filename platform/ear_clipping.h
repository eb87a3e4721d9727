// Triangulation of simple polygons, convex or not, in either winding.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace pf {

// Triangles as indices into `polygon`. Repeated and collinear points are tolerated; a
// self-crossing outline still yields triangles (covering it roughly) instead of none.
std::vector<std::array<size_t, 3>> earClip(const std::vector<Point>& polygon);

// Shoelace area, positive for either winding.
double polygonArea(const std::vector<Point>& polygon);

}  // namespace pf
