// Ear clipping: cut off convex corners that hold no other point until one triangle is left.
#include "platform/ear_clipping.h"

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

    size_t cursor = 0;
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool cut = false;
        for (size_t step = 0; step < m && !cut; ++step) {
            const size_t i = (cursor + step) % m;
            const size_t ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const Point a = polygon[ia], b = polygon[ib], c = polygon[ic];
            const double turn = cross(a, b, c) * sign;
            if (std::fabs(turn) <= eps) {
                // A straight or back-tracking corner adds no area: drop the point.
                idx.erase(idx.begin() + static_cast<long>(i));
                cursor = i;
                cut = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                const size_t ik = idx[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                const Point p = polygon[ik];
                if (samePoint(p, a) || samePoint(p, b) || samePoint(p, c)) continue;
                if (inTriangle(p, a, b, c, sign)) empty = false;
            }
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            cursor = i;
            cut = true;
        }
        if (!cut) {
            // No ear: the outline crosses itself. Cut the next corner anyway so it ends.
            const size_t i = cursor % m;
            out.push_back({idx[(i + m - 1) % m], idx[i], idx[(i + 1) % m]});
            idx.erase(idx.begin() + static_cast<long>(i));
        }
        if (!idx.empty()) cursor %= idx.size();
    }
    if (std::fabs(cross(polygon[idx[0]], polygon[idx[1]], polygon[idx[2]])) > eps)
        out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace pf
