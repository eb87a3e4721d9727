// Ear clipping: cut off convex corners that hold no other point until one triangle is left.
#include "platform/ear_clipping.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool samePoint(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

double signedArea(const std::vector<Point>& p, const std::vector<size_t>& idx) {
    double s = 0;
    for (size_t i = 0, j = idx.size() - 1; i < idx.size(); j = i++)
        s += p[idx[j]].x * p[idx[i]].y - p[idx[i]].x * p[idx[j]].y;
    return s / 2;
}

// Inside or on the edge of triangle abc, whose winding has the sign `sign`.
bool inTriangle(Point p, Point a, Point b, Point c, double sign) {
    return cross(a, b, p) * sign >= 0 && cross(b, c, p) * sign >= 0 && cross(c, a, p) * sign >= 0;
}

}  // namespace

double polygonArea(const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return 0;
    std::vector<size_t> idx(polygon.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    return std::fabs(signedArea(polygon, idx));
}

std::vector<std::array<size_t, 3>> earClip(const std::vector<Point>& polygon) {
    std::vector<std::array<size_t, 3>> out;
    std::vector<size_t> idx;
    for (size_t i = 0; i < polygon.size(); ++i)
        if (idx.empty() || !samePoint(polygon[idx.back()], polygon[i])) idx.push_back(i);
    while (idx.size() > 1 && samePoint(polygon[idx.front()], polygon[idx.back()])) idx.pop_back();
    if (idx.size() < 3) return out;

    const double area = signedArea(polygon, idx);
    if (area == 0) return out;
    const double sign = area > 0 ? 1 : -1;
    // Relative to the polygon's size, so that tiny and huge art behave alike.
    const double eps = std::fabs(area) * 1e-12;

    // The corners left form a ring. Cutting a corner changes only what its two neighbours
    // are, so every other corner keeps the verdict it had: each cut costs one pass over the
    // ring, and the whole polygon at most n² tests.
    const size_t n = idx.size();
    std::vector<size_t> prev(n), next(n);
    for (size_t k = 0; k < n; ++k) {
        prev[k] = (k + n - 1) % n;
        next[k] = (k + 1) % n;
    }
    enum class Corner { unknown, straight, reflex, blocked, ear };
    std::vector<Corner> verdict(n, Corner::unknown);
    const auto judge = [&](size_t k) {
        const Point a = polygon[idx[prev[k]]], b = polygon[idx[k]], c = polygon[idx[next[k]]];
        const double turn = cross(a, b, c) * sign;
        if (std::fabs(turn) <= eps) return Corner::straight;
        if (turn < 0) return Corner::reflex;
        for (size_t j = next[next[k]]; j != prev[k]; j = next[j]) {
            const Point p = polygon[idx[j]];
            if (samePoint(p, a) || samePoint(p, b) || samePoint(p, c)) continue;
            if (inTriangle(p, a, b, c, sign)) return Corner::blocked;
        }
        return Corner::ear;
    };
    const auto remove = [&](size_t k) {
        next[prev[k]] = next[k];
        prev[next[k]] = prev[k];
        verdict[prev[k]] = verdict[next[k]] = Corner::unknown;
    };

    size_t cursor = 0;
    for (size_t left = n; left > 3; --left) {
        size_t k = cursor;
        bool cut = false;
        for (size_t step = 0; step < left; ++step, k = next[k]) {
            if (verdict[k] == Corner::unknown) verdict[k] = judge(k);
            if (verdict[k] == Corner::ear) out.push_back({idx[prev[k]], idx[k], idx[next[k]]});
            // A straight or back-tracking corner adds no area: the point just goes.
            if (verdict[k] == Corner::ear || verdict[k] == Corner::straight) {
                cut = true;
                break;
            }
        }
        if (!cut) {
            // No ear: the outline crosses itself. Cut the corner the pass began at so it ends.
            k = cursor;
            out.push_back({idx[prev[k]], idx[k], idx[next[k]]});
        }
        cursor = next[k];
        remove(k);
    }
    // The last three in the order the outline gives them.
    size_t a = cursor;
    for (size_t k : {next[cursor], prev[cursor]}) a = std::min(a, k);
    const size_t b = next[a], c = next[b];
    if (std::fabs(cross(polygon[idx[a]], polygon[idx[b]], polygon[idx[c]])) > eps)
        out.push_back({idx[a], idx[b], idx[c]});
    return out;
}

}  // namespace pf
