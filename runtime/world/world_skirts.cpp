#include "runtime/world/world_skirts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/shape.h"

namespace commando {
namespace {

// Backdrop tiles and floor pieces are at least this wide; props, crates and walls are not.
constexpr double kWide = 250;
// Pieces this tall are backdrops and rock faces: they go on below whatever they stand over.
constexpr double kTall = 600;
// How far past an end a skirt reaches: a whole view.
constexpr double kReach = 1600;

struct Piece {
    const pf::art::MapObject* object;
    pf::DisplayPtr clip;
    pf::Rect bounds;
};

void insertAfter(pf::Container& world, const pf::DisplayObject& piece, pf::DisplayPtr skirt) {
    skirt->setMeasured(false);
    world.addChildAt(skirt, world.getChildIndex(&piece) + 1);
}

// The piece again, `dx` along.
void repeat(pf::Container& world, const Piece& p, double dx, const pf::art::Library& art) {
    const pf::art::MapObject& o = *p.object;
    auto copy = art.create(o.symbol);
    copy->setPosition(o.x + dx, o.y);
    copy->setScaleX(o.scaleX);
    copy->setScaleY(o.scaleY);
    if (o.frame) copy->gotoAndStop(*o.frame);
    insertAfter(world, *p.clip, copy);
}

// Every plain rectangle of the piece that reaches its bottom goes on down in its colour.
void extendDown(pf::Container& world, const Piece& p) {
    const auto* clip = dynamic_cast<const pf::Container*>(p.clip.get());
    if (!clip) return;
    auto skirt = std::make_shared<pf::Shape>();
    for (const auto& child : clip->children()) {
        const auto* shape = dynamic_cast<const pf::Shape*>(child.get());
        if (!shape || !shape->drawn || child->timelineAbsent()) continue;
        const pf::Matrix m = p.clip->localMatrix() * child->localMatrix();
        for (const pf::Primitive& q : shape->primitives()) {
            if (q.kind != pf::Primitive::Kind::rect || !q.filled || q.fill.a == 0) continue;
            const pf::Rect r = m.apply(pf::Rect::ofSize(q.x, q.y, q.w, q.h));
            if (r.bottom < p.bounds.bottom - 1) continue;
            pf::Primitive below;
            below.x = r.left;
            below.y = r.bottom;
            below.w = r.width();
            below.h = kReach;
            below.fill = q.fill;
            skirt->addPrimitive(below);
        }
    }
    if (!skirt->primitives().empty()) insertAfter(world, *p.clip, skirt);
}

}  // namespace

void addWorldSkirts(pf::Container& world, const pf::art::MapLayer& layer,
                    const pf::art::Library& art) {
    std::vector<Piece> pieces;
    pf::Rect extent;
    for (size_t i = 0; i < layer.objects.size() && i < world.children().size(); ++i) {
        const pf::art::MapObject& o = layer.objects[i];
        pf::DisplayPtr clip = world.children()[i];
        const pf::Rect r = clip->getBounds(&world);
        if (r.empty()) continue;
        extent.add(r);
        // Props with code of their own are never repeated.
        if (r.width() < kWide || o.rotation != 0 || art.hasClass(o.symbol)) continue;
        pieces.push_back({&o, clip, r});
    }
    // A row: the same piece at the same height and scale, laid side by side.
    using Row = std::tuple<std::string, double, double, double>;
    std::map<Row, std::vector<const Piece*>> rows;
    for (const Piece& p : pieces)
        rows[Row{p.object->symbol, p.object->y, p.object->scaleX, p.object->scaleY}].push_back(&p);
    for (auto& [row, laid] : rows) {
        std::sort(laid.begin(), laid.end(),
                  [](const Piece* a, const Piece* b) { return a->object->x < b->object->x; });
        // The tiles' own spacing, which outlines may stick out of; a piece laid over another
        // to fill a gap tells nothing about it.
        const double width = laid.front()->bounds.width();
        double stride = width;
        for (size_t i = 1; i < laid.size(); ++i) {
            const double apart = laid[i]->object->x - laid[i - 1]->object->x;
            if (apart >= width / 2) stride = std::min(stride, apart);
        }
        // Only a row that runs to an end of the art goes on past it: a piece further in
        // would show twice.
        if (laid.front()->bounds.left <= extent.left + stride / 2)
            repeat(world, *laid.front(), -stride, art);
        if (laid.back()->bounds.right >= extent.right - stride / 2)
            repeat(world, *laid.back(), stride, art);
        // A backdrop goes on across a gap between its tiles; a floor keeps its pits.
        for (size_t i = 1; i < laid.size(); ++i) {
            const Piece& before = *laid[i - 1];
            if (before.bounds.height() >= kTall &&
                laid[i]->object->x > before.object->x + stride + 0.5)
                repeat(world, before, stride, art);
        }
    }
    for (const Piece& p : pieces)
        if (p.bounds.height() >= kTall || p.bounds.bottom >= extent.bottom - 1)
            extendDown(world, p);
}

}  // namespace commando
