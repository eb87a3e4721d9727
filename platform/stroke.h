// Outlines and lines of a given width as triangles.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/edge_fringe.h"

namespace pf {

// A stroke centred on the path: mitred corners, bevelled where the mitre would grow past
// four half-widths; open paths end flat at their end points.
void strokePath(const std::vector<Point>& path, bool closed, double width, Color color,
                std::vector<Vertex>& out);

// The boundaries of that stroke, for its smooth edges.
std::vector<EdgeLoop> strokeEdges(const std::vector<Point>& path, bool closed, double width,
                                  Color color);

}  // namespace pf
