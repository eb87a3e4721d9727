// The display walk. Triangles are gathered into one batch and handed over only when a text
// run has to be drawn between them, so a host sees few, large submissions.
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/container.h"
#include "platform/stroke.h"
#include "platform/tessellate.h"
#include "platform/text_field.h"

namespace pf {

namespace {

uint8_t scaledAlpha(uint8_t a, double alpha) {
    if (alpha == 1) return a;
    return static_cast<uint8_t>(std::lround(a * alpha));
}

}  // namespace

void Renderer::drawStage(App& app, Canvas& canvas) {
    cull_ = true;
    draw(app.stage(), app.stage().localMatrix(), canvas, app.showCollisionBoxes);
    cull_ = false;
}

void Renderer::draw(const DisplayObject& root, const Matrix& toCanvas, Canvas& canvas,
                    bool collisionBoxes) {
    canvas_ = &canvas;
    boxes_ = collisionBoxes;
    walk(root, toCanvas, 1);
    flush();
    canvas_ = nullptr;
    if (cache_.size() >= sweepAt_) sweep();
}

void Renderer::walk(const DisplayObject& o, const Matrix& m, double alpha) {
    if (!o.visible()) return;
    alpha *= std::clamp(o.alpha(), 0.0, 1.0);
    // Nothing under a transparent object shows, but its collision boxes still count.
    if (alpha <= 0 && !boxes_) return;
    if (const auto* s = dynamic_cast<const Shape*>(&o)) {
        drawShape(*s, m, alpha);
    } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
        if (!t->text.empty() && alpha > 0) {
            flush();
            TextRun run{t->text, t->size, t->bold, t->color, t->align, m};
            run.color.a = scaledAlpha(t->color.a, alpha);
            canvas_->text(run);
        }
    }
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& child : c->children()) {
            if (child->timelineAbsent()) continue;
            walk(*child, m * child->localMatrix(), alpha);
        }
    }
}

void Renderer::drawShape(const Shape& s, const Matrix& m, double alpha) {
    if (!s.drawn) {
        if (boxes_) drawBoxes(s, m);
        return;
    }
    if (alpha <= 0) return;
    Tessellated& t = tessellated(s);
    if (offStage(t.extent, m)) return;
    // The fringe is laid on the canvas so that it stays one pixel wide at any scale.
    t.layFringes(m, canvas_->pixelSize(), edgeScratch_);
    size_t begin = 0, loop = 0, fringeBegin = 0;
    for (const Tessellated::Piece& piece : t.pieces) {
        for (size_t i = begin; i < piece.end; ++i) {
            const Vertex& v = t.triangles[i];
            const Point p = m.apply(Point{v.x, v.y});
            Color c = v.color;
            c.a = scaledAlpha(c.a, alpha);
            batch_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
        }
        begin = piece.end;
        for (const EdgeLoop& e : piece.edges) {
            const size_t fringeEnd = t.fringeEnds[loop++];
            // A fringe faded to nothing is left out, as a fresh one would be.
            const uint8_t a = scaledAlpha(e.color.a, alpha);
            if (a > 0)
                for (size_t i = fringeBegin; i < fringeEnd; ++i) {
                    Vertex v = t.fringe[i];
                    if (v.color.a > 0) v.color.a = a;
                    batch_.push_back(v);
                }
            fringeBegin = fringeEnd;
        }
    }
}

// Outlined in canvas space so that the line keeps its width inside scaled clips.
void Renderer::drawBoxes(const Shape& s, const Matrix& m) {
    for (const Primitive& p : s.primitives()) {
        std::vector<Point> path = outlineOf(p);
        for (Point& q : path) q = m.apply(q);
        strokePath(path, p.kind != Primitive::Kind::polyline, kCollisionBoxLine, kCollisionBoxColor,
                   batch_);
    }
}

// Off the stage by more than a fringe's reach (two fringe widths at a sharp corner) on any
// side: not one of its pixels shows. A box that is not a box (NaN) is never off.
bool Renderer::offStage(const Rect& extent, const Matrix& m) const {
    if (!cull_) return false;
    const Rect r = m.apply(extent);
    const double margin = 4 * canvas_->pixelSize();
    return !r.empty() && (r.right < -margin || r.bottom < -margin ||
                          r.left > kStageWidth + margin || r.top > kStageHeight + margin);
}

void Renderer::Tessellated::build(const std::vector<Primitive>& primitives) {
    triangles.clear();
    pieces.clear();
    for (const Primitive& p : primitives) {
        tessellate(p, triangles);
        pieces.push_back({triangles.size(), edgesOf(p)});
    }
    extent = {};
    for (const Vertex& v : triangles) extent.add(Point{v.x, v.y});
    for (const Piece& piece : pieces)
        for (const EdgeLoop& e : piece.edges)
            for (const Point& q : e.points) extent.add(q);
    fringeWidth = -1;
}

void Renderer::Tessellated::layFringes(const Matrix& m, double width, std::vector<Point>& scratch) {
    if (fringeWidth == width && fringeMatrix.same(m)) return;
    fringe.clear();
    fringeEnds.clear();
    for (const Piece& piece : pieces)
        for (const EdgeLoop& e : piece.edges) {
            scratch.clear();
            for (const Point& q : e.points) scratch.push_back(m.apply(q));
            edgeFringe(scratch, e.hole, width, e.color, fringe);
            fringeEnds.push_back(fringe.size());
        }
    fringeMatrix = m;
    fringeWidth = width;
}

Renderer::Tessellated& Renderer::tessellated(const Shape& s) {
    auto owner = s.weak_from_this();
    if (owner.expired()) {
        // Not shared, so nothing would tell us when it goes: no cache.
        scratch_.build(s.primitives());
        return scratch_;
    }
    auto [it, fresh] = cache_.try_emplace(&s);
    Cached& c = it->second;
    // The address may have been reused by a new shape since the entry was made.
    if (fresh || c.owner.owner_before(owner) || owner.owner_before(c.owner) ||
        c.source != s.sharedPrimitives()) {
        c.owner = owner;
        c.source = s.sharedPrimitives();
        c.shape.build(s.primitives());
    }
    return c.shape;
}

void Renderer::flush() {
    if (!batch_.empty()) canvas_->triangles(batch_.data(), batch_.size());
    batch_.clear();
}

void Renderer::sweep() {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.owner.expired(); });
    sweepAt_ = std::max<size_t>(256, cache_.size() * 2);
}

}  // namespace pf
