// Points, boxes and 2D affine transforms in stage units (y points down).
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pf {

// Equal to the last bit: -0 and 0 differ, a NaN equals itself.
inline bool sameBits(double x, double y) {
    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
}

struct Point {
    double x = 0;
    double y = 0;
};

// Axis-aligned box; an empty box has no extent and joins nothing.
struct Rect {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static Rect ofSize(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    bool empty() const { return !(left <= right && top <= bottom); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    void add(Point p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void add(const Rect& r) {
        if (r.empty()) return;
        add(Point{r.left, r.top});
        add(Point{r.right, r.bottom});
    }
    // Boxes that only touch at an edge do not overlap.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    bool contains(Point p) const {
        return !empty() && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
};

// Equal to the last bit in every edge.
inline bool sameBits(const Rect& p, const Rect& q) {
    return sameBits(p.left, q.left) && sameBits(p.top, q.top) && sameBits(p.right, q.right) &&
           sameBits(p.bottom, q.bottom);
}

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix transform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        const Turn t = Turn::of(rotationDeg);
        return turned(t, x, y, scaleX, scaleY);
    }
    // Cosine and sine of a rotation, worked out once for as long as the rotation holds.
    struct Turn {
        double cs = 1, sn = 0;
        static Turn of(double rotationDeg) {
            const double r = rotationDeg * M_PI / 180.0;
            const double cs = std::cos(r);
            const double sn = std::sin(r);
            return {cs, sn};
        }
    };
    static Matrix turned(const Turn& t, double x, double y, double scaleX, double scaleY) {
        return {t.cs * scaleX, t.sn * scaleX, -t.sn * scaleY, t.cs * scaleY, x, y};
    }
    // Bit for bit, so that a cached result is reused only for the very same input.
    bool same(const Matrix& o) const {
        return sameBits(a, o.a) && sameBits(b, o.b) && sameBits(c, o.c) && sameBits(d, o.d) &&
               sameBits(tx, o.tx) && sameBits(ty, o.ty);
    }
    // this after inner: applies inner first.
    Matrix operator*(const Matrix& in) const {
        return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
                b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverse() const {
        const double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        Rect out;
        if (r.empty()) return out;
        out.add(apply(Point{r.left, r.top}));
        out.add(apply(Point{r.right, r.top}));
        out.add(apply(Point{r.left, r.bottom}));
        out.add(apply(Point{r.right, r.bottom}));
        return out;
    }
};

}  // namespace pf
