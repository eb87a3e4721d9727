#include "platform/edge_fringe.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Corner offsets are capped so a sharp spike does not throw a long sliver.
constexpr double kMaxCornerStretch = 2;
// An edge this close to level or upright (canvas units across its length) counts as straight.
constexpr double kStraight = 0.05;

void push(std::vector<Vertex>& out, Point p, Color c) {
    out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
}

}  // namespace

void edgeFringe(const std::vector<Point>& loop, bool hole, double width, Color color,
                std::vector<Vertex>& out) {
    if (!(width > 0) || color.a == 0) return;
    std::vector<Point> p;
    p.reserve(loop.size());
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
    std::vector<bool> slanted(n);
    for (size_t i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        normal[i] = {side * (b.y - a.y) / len, -side * (b.x - a.x) / len};
        // Level and upright edges have no stairs to smooth; fringing them would only leak a
        // shape's colour over the piece beside it (seams between ground slabs).
        slanted[i] = std::abs(b.x - a.x) > kStraight && std::abs(b.y - a.y) > kStraight;
    }
    // Where a fringed edge meets another, the two share a mitred corner; next to an edge
    // without one, it ends square along its own normal.
    auto outerAt = [&](size_t j, size_t edge) {
        const size_t before = (j + n - 1) % n, after = j;
        const Point own = normal[edge];
        Point m = own;
        double reach = width;
        if (slanted[before] && slanted[after]) {
            const Point n0 = normal[before], n1 = normal[after];
            const Point sum{n0.x + n1.x, n0.y + n1.y};
            const double len = std::hypot(sum.x, sum.y);
            if (len > 1e-9) {
                m = {sum.x / len, sum.y / len};
                reach = width / std::max(m.x * n0.x + m.y * n0.y, 1 / kMaxCornerStretch);
            }
        }
        return Point{p[j].x + m.x * reach, p[j].y + m.y * reach};
    };

    Color clear = color;
    clear.a = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!slanted[i]) continue;
        const size_t k = (i + 1) % n;
        const Point oi = outerAt(i, i), ok = outerAt(k, i);
        push(out, p[i], color);
        push(out, p[k], color);
        push(out, ok, clear);
        push(out, p[i], color);
        push(out, ok, clear);
        push(out, oi, clear);
    }
}

}  // namespace pf
