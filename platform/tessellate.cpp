// Curves become polygons fine enough that no edge strays more than a quarter unit.
#include "platform/tessellate.h"

#include <algorithm>
#include <cmath>

#include "platform/ear_clipping.h"
#include "platform/stroke.h"

namespace pf {

namespace {

constexpr double kTolerance = 0.25;

// Segments for a full turn of radius r; a radius too large for the step to tell gets the most.
int segmentsFor(double r) {
    // Written as a negation so that a NaN radius lands here too; below 0.125 the acos argument
    // would fall under -1 and give NaN.
    if (!(r > kTolerance)) return 8;
    // A chord spanning the angle s strays r * (1 - cos(s / 2)) from its arc; this is the s at
    // which that equals the tolerance. A radius of 100 gives about 0.1415 radians, so 45 segments.
    const double step = 2 * std::acos(1 - kTolerance / r);
    const double segments = step > 0 ? std::ceil(2 * M_PI / step) : 128;
    return static_cast<int>(std::clamp(segments, 8.0, 128.0));
}

// Appends a quarter turn with both ends included, so `steps` + 1 points.
void arc(std::vector<Point>& out, double cx, double cy, double r, double from, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (M_PI / 2) * i / steps;
        out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
}

std::vector<Point> roundRectOutline(const Primitive& p) {
    // Held to half the shorter side so that neighbouring corners cannot overlap.
    const double r = std::min({p.radius, p.w / 2, p.h / 2});
    if (r <= 0) return {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}, {p.x, p.y + p.h}};
    // A quarter of the full turn, rounded up: 45 segments make 12 steps a corner.
    const int steps = std::max(2, (segmentsFor(r) + 3) / 4);
    std::vector<Point> out;
    const double l = p.x + r, t = p.y + r, rt = p.x + p.w - r, b = p.y + p.h - r;
    // Each arc starts at the angle where the one before ended, so the straight sides arise from
    // joining one arc's last point to the next one's first. Keep the order, or the outline crosses
    // itself.
    arc(out, rt, t, r, -M_PI / 2, steps);
    arc(out, rt, b, r, 0, steps);
    arc(out, l, b, r, M_PI / 2, steps);
    arc(out, l, t, r, M_PI, steps);
    return out;
}

std::vector<Point> ellipseOutline(const Primitive& p) {
    const double rx = p.w / 2, ry = p.h / 2;
    // The larger half-axis sets the count, as its radius needs the finer steps.
    const int n = segmentsFor(std::max(rx, ry));
    std::vector<Point> out;
    out.reserve(static_cast<size_t>(n));
    // Stops short of the full turn: the first point is not repeated, and closing the loop is left
    // to the user of the outline.
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        out.push_back({p.x + rx + rx * std::cos(t), p.y + ry + ry * std::sin(t)});
    }
    return out;
}

void push(std::vector<Vertex>& out, Point p, Color c) {
    out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
}

// Convex outlines fan out from their first point.
void fillConvex(const std::vector<Point>& pts, Color c, std::vector<Vertex>& out) {
    // Writing i + 1 on the left keeps an empty outline from wrapping the unsigned size; fewer than
    // three points add nothing.
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        push(out, pts[0], c);
        push(out, pts[i], c);
        push(out, pts[i + 1], c);
    }
}

void fillPolygon(const std::vector<Point>& pts, Color c, std::vector<Vertex>& out) {
    // Each ear is three indices into `pts`.
    for (const auto& t : earClip(pts)) {
        push(out, pts[t[0]], c);
        push(out, pts[t[1]], c);
        push(out, pts[t[2]], c);
    }
}

}  // namespace

std::vector<Point> outlineOf(const Primitive& p) {
    using K = Primitive::Kind;
    switch (p.kind) {
        case K::rect:
            return {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}, {p.x, p.y + p.h}};
        case K::roundRect:
            return roundRectOutline(p);
        case K::ellipse:
            return ellipseOutline(p);
        case K::polygon:
        case K::polyline:
            return p.points;
    }
    return {};
}

namespace {

bool fills(const Primitive& p) {
    using K = Primitive::Kind;
    // A polygon's extent lies in its points, so its w and h are not asked.
    const bool hasArea = p.kind == K::polygon || (p.w > 0 && p.h > 0);
    return p.filled && p.fill.a > 0 && p.kind != K::polyline && hasArea;
}

bool strokes(const Primitive& p) {
    return p.strokeWidth > 0 && p.stroke.a > 0;
}

}  // namespace

std::vector<EdgeLoop> edgesOf(const Primitive& p) {
    // An invisible stroke, of no width or zero alpha, fails this test and leaves the edge to the
    // fill.
    if (strokes(p))
        return strokeEdges(outlineOf(p), p.kind != Primitive::Kind::polyline, p.strokeWidth,
                           p.stroke);
    if (fills(p)) return {{outlineOf(p), p.fill, false}};
    return {};
}

void tessellate(const Primitive& p, std::vector<Vertex>& out) {
    using K = Primitive::Kind;
    const bool fill = fills(p);
    const bool stroke = strokes(p);
    if (!fill && !stroke) return;
    const std::vector<Point> outline = outlineOf(p);
    // The fill goes in first so that the stroke's triangles follow it and are painted over its
    // edge.
    if (fill) {
        // Only a polygon's points can form a concave outline, which a fan would fill wrongly; the
        // other filled kinds are convex by construction.
        if (p.kind == K::polygon) {
            fillPolygon(outline, p.fill, out);
        } else {
            fillConvex(outline, p.fill, out);
        }
    }
    if (stroke) strokePath(outline, p.kind != K::polyline, p.strokeWidth, p.stroke, out);
}

}  // namespace pf
