/*
 * Builds the fringe in passes over one outline. Near-duplicate points are dropped first, then the
 * signed area tells which side is outside, each edge gets a unit normal on that side, and the two
 * normals at a corner combine into one outer point. Each edge finally becomes two triangles
 * between the outline, in full colour, and the outer points, at zero alpha. Neighbouring edges
 * share their outer points, so the strip has no gaps at the corners.
 */
#include "platform/edge_fringe.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Corner offsets are capped so a sharp spike does not throw a long sliver.
constexpr double kMaxCornerStretch = 2;

void push(std::vector<Vertex>& out, Point p, Color c) {
    out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
}

}  // namespace

void edgeFringe(const std::vector<Point>& loop, bool hole, double width, Color color,
                std::vector<Vertex>& out) {
    // Written as a negated test so that a NaN width is turned away too.
    if (!(width > 0) || color.a == 0) return;
    std::vector<Point> p;
    p.reserve(loop.size());
    // Merging points this close, also across the loop's ends, leaves no edge of zero length to
    // divide by below.
    auto near = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-6; };
    for (const Point& q : loop)
        if (p.empty() || !near(q, p.back())) p.push_back(q);
    while (p.size() > 1 && near(p.front(), p.back())) p.pop_back();
    const size_t n = p.size();
    if (n < 3) return;

    double area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area == 0) return;
    // (dy, -dx) points out of an area of positive signed area (y down).
    const double side = (area > 0) != hole ? 1 : -1;

    std::vector<Point> normal(n);
    for (size_t i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        normal[i] = {side * (b.y - a.y) / len, -side * (b.x - a.x) / len};
    }
    std::vector<Point> outer(n);
    for (size_t j = 0; j < n; ++j) {
        const Point n0 = normal[(j + n - 1) % n], n1 = normal[j];
        Point m{n0.x + n1.x, n0.y + n1.y};
        const double len = std::hypot(m.x, m.y);
        double reach = width;
        if (len > 1e-9) {
            m = {m.x / len, m.y / len};
            // The dot product is the cosine of half the turn, so dividing by it keeps the strip's
            // full width along both edges. A right-angle corner reaches 1.41 widths; from a turn
            // of 120 degrees on, the cap holds it at 2.
            reach = width / std::max(m.x * n0.x + m.y * n0.y, 1 / kMaxCornerStretch);
        } else {
            // The outline doubles back and the two normals cancel out, so the next edge's normal
            // serves instead.
            m = n1;
        }
        outer[j] = {p[j].x + m.x * reach, p[j].y + m.y * reach};
    }

    Color clear = color;
    clear.a = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t k = (i + 1) % n;
        push(out, p[i], color);
        push(out, p[k], color);
        push(out, outer[k], clear);
        push(out, p[i], color);
        push(out, outer[k], clear);
        push(out, outer[i], clear);
    }
}

}  // namespace pf
