// Stroking: one quad per segment, joined at shared mitre points so nothing overlaps.
#include "platform/stroke.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr double kMiterLimit = 4;

Point add(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point scale(Point a, double s) {
    return {a.x * s, a.y * s};
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// Where the left and right edges of the stroke pass a point of the path: the edge of the
// incoming segment ends at *In, that of the outgoing one starts at *Out.
struct Join {
    Point leftIn, leftOut, rightIn, rightOut;
};

void push(std::vector<Vertex>& out, Point p, Color c) {
    out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
}

void triangle(std::vector<Vertex>& out, Point a, Point b, Point c, Color color) {
    push(out, a, color);
    push(out, b, color);
    push(out, c, color);
}

Join flatEnd(Point p, Point normal, double half) {
    const Point l = add(p, scale(normal, half));
    const Point r = add(p, scale(normal, -half));
    return {l, l, r, r};
}

// The cleaned path with where each of its points meets the stroke's two edges; a bevel adds
// its corner triangle to `bevels` when asked for.
struct StrokeFrame {
    std::vector<Point> points;
    bool closed = false;
    std::vector<Join> joins;
};

StrokeFrame frameOf(const std::vector<Point>& path, bool closed, double width, Color color,
                    std::vector<Vertex>* bevels) {
    StrokeFrame f;
    // Points this close would give a segment without a usable direction.
    auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; };
    std::vector<Point>& p = f.points;
    for (const Point& q : path)
        if (p.empty() || !near(q, p.back())) p.push_back(q);
    if (closed) {
        while (p.size() > 1 && near(p.front(), p.back())) p.pop_back();
        if (p.size() < 3) closed = false;
    }
    f.closed = closed;
    const size_t n = p.size();
    if (n < 2) return f;
    const double half = width / 2;

    const size_t segments = closed ? n : n - 1;
    std::vector<Point> dir(segments), normal(segments);
    for (size_t i = 0; i < segments; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        dir[i] = {(b.x - a.x) / len, (b.y - a.y) / len};
        normal[i] = {-dir[i].y, dir[i].x};
    }

    std::vector<Join>& joins = f.joins;
    joins.resize(n);
    for (size_t j = 0; j < n; ++j) {
        if (!closed && j == 0) {
            joins[j] = flatEnd(p[j], normal[0], half);
            continue;
        }
        if (!closed && j == n - 1) {
            joins[j] = flatEnd(p[j], normal[segments - 1], half);
            continue;
        }
        const size_t in = (j + segments - 1) % segments, outSeg = j % segments;
        const Point n0 = normal[in], n1 = normal[outSeg];
        const Point sum = add(n0, n1);
        const double sumLen = std::hypot(sum.x, sum.y);
        if (sumLen < 1e-9) {
            // The path turns straight back: the two segments' ends meet edge to edge.
            joins[j] = {add(p[j], scale(n0, half)), add(p[j], scale(n1, half)),
                        add(p[j], scale(n0, -half)), add(p[j], scale(n1, -half))};
            continue;
        }
        const Point m = scale(sum, 1 / sumLen);
        const double miter = half / dot(m, n0);
        const Point leftMiter = add(p[j], scale(m, miter));
        const Point rightMiter = add(p[j], scale(m, -miter));
        if (miter <= kMiterLimit * half) {
            joins[j] = {leftMiter, leftMiter, rightMiter, rightMiter};
            continue;
        }
        // Too sharp for a mitre: bevel the outer side, clamp the inner point.
        const double side = dot(n0, dir[outSeg]) < 0 ? 1 : -1;  // +1: left is outer
        const Point outerIn = add(p[j], scale(n0, side * half));
        const Point outerOut = add(p[j], scale(n1, side * half));
        const Point inner = add(p[j], scale(m, -side * std::min(miter, kMiterLimit * half)));
        if (side > 0) {
            joins[j] = {outerIn, outerOut, inner, inner};
        } else {
            joins[j] = {inner, inner, outerIn, outerOut};
        }
        if (bevels) triangle(*bevels, outerIn, outerOut, p[j], color);
    }
    return f;
}

}  // namespace

void strokePath(const std::vector<Point>& path, bool closed, double width, Color color,
                std::vector<Vertex>& out) {
    if (!(width > 0)) return;
    const StrokeFrame f = frameOf(path, closed, width, color, &out);
    const size_t n = f.points.size();
    if (n < 2) return;
    const size_t segments = f.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Join& a = f.joins[i];
        const Join& b = f.joins[(i + 1) % n];
        triangle(out, a.leftOut, a.rightOut, b.rightIn, color);
        triangle(out, a.leftOut, b.rightIn, b.leftIn, color);
    }
}

std::vector<EdgeLoop> strokeEdges(const std::vector<Point>& path, bool closed, double width,
                                  Color color) {
    if (!(width > 0)) return {};
    const StrokeFrame f = frameOf(path, closed, width, color, nullptr);
    const size_t n = f.points.size();
    if (n < 2) return {};
    std::vector<Point> left, right;
    for (const Join& j : f.joins) {
        left.push_back(j.leftIn);
        left.push_back(j.leftOut);
        right.push_back(j.rightIn);
        right.push_back(j.rightOut);
    }
    if (!f.closed) {
        // One boundary: along the left edge and back along the right.
        left.insert(left.end(), right.rbegin(), right.rend());
        return {{std::move(left), color, false}};
    }
    // A closed stroke is a ring: the edge enclosing more area is its outside.
    auto area = [](const std::vector<Point>& q) {
        double a = 0;
        for (size_t i = 0; i < q.size(); ++i) {
            const Point u = q[i], v = q[(i + 1) % q.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::abs(a);
    };
    const bool leftOuter = area(left) >= area(right);
    return {{std::move(left), color, !leftOuter}, {std::move(right), color, leftOuter}};
}

}  // namespace pf
