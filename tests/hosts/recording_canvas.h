// A canvas that keeps what it was given, and sums over triangles for the checks.
#pragma once

#include <cmath>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace hosts_support {

// Half the cross product of two edges; fabs makes the winding order irrelevant.
inline double triangleArea(const pf::Vertex& a, const pf::Vertex& b, const pf::Vertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Takes the vertices three at a time and ignores an incomplete last triangle. Overlaps count
// twice, so the sum equals the covered area only where triangles don't overlap: a 10 by 10 square
// cut in two gives 50 + 50 = 100.
inline double totalArea(const std::vector<pf::Vertex>& v) {
    double s = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) s += triangleArea(v[i], v[i + 1], v[i + 2]);
    return s;
}

inline pf::Rect boundsOf(const std::vector<pf::Vertex>& v) {
    pf::Rect r;
    for (const auto& p : v) r.add(pf::Point{p.x, p.y});
    return r;
}

// Triangles and text share one list, so a test can check the order between them as well as their
// content.
class RecordingCanvas : public pf::Canvas {
  public:
    using Call = std::variant<std::vector<pf::Vertex>, pf::TextRun>;
    std::vector<Call> calls;

    void triangles(const pf::Vertex* v, size_t n) override {
        // Copies the vertices, as the pointer need only be valid during the call.
        calls.emplace_back(std::vector<pf::Vertex>(v, v + n));
    }
    void text(const pf::TextRun& run) override { calls.emplace_back(run); }
    // No pixels unless a test asks: the geometry checks then see no smoothing fringe.
    double pixelSize() const override { return pixel; }
    // Set it before drawing; 0.5 stands for output pixels half a canvas unit wide.
    double pixel = 0;

    // Joins the triangle batches in drawing order and drops the text between them, so a vertex's
    // index still tells what was drawn first.
    std::vector<pf::Vertex> allVertices() const {
        std::vector<pf::Vertex> out;
        for (const auto& c : calls)
            if (const auto* v = std::get_if<std::vector<pf::Vertex>>(&c))
                out.insert(out.end(), v->begin(), v->end());
        return out;
    }
    std::vector<pf::TextRun> texts() const {
        std::vector<pf::TextRun> out;
        for (const auto& c : calls)
            if (const auto* t = std::get_if<pf::TextRun>(&c)) out.push_back(*t);
        return out;
    }
};

}  // namespace hosts_support
