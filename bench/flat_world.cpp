#include "bench/flat_world.h"

#include "runtime/box_index.h"

namespace bench_support {
namespace {

constexpr double kLandingBand = 50;
constexpr int kBulletRange = 20;

void landOn(FlatFigure& f, const FlatBox& o) {
    if (o.overlaps(f.at(f.feet)) && o.y > f.y + kLandingBand) {
        f.y = o.y - f.feet.h / 2;
        f.gravity = 0;
        f.grounded = true;
    } else {
        f.grounded = false;
    }
}

void pushOutOf(FlatFigure& f, const FlatBox& o) {
    if (!o.overlaps(f.at(f.body)) || !(o.y < f.y + kLandingBand)) return;
    if (o.x > f.x) {
        f.x = o.x - f.body.w / 2;
    } else if (o.x + o.w < f.x) {
        f.x = o.x + o.w + f.bodyX + f.body.w / 2;
    }
}

pf::Rect rect(const FlatBox& b) {
    return pf::Rect::ofSize(b.x, b.y, b.w, b.h);
}

commando::BoxIndex indexOf(const std::vector<FlatBox>& boxes) {
    std::vector<pf::Rect> rects;
    for (const FlatBox& b : boxes) rects.push_back(rect(b));
    commando::BoxIndex index;
    index.assign(std::move(rects));
    return index;
}

}  // namespace

int FlatWorld::bulletPass() const {
    // Measured once a pass, as the real pass measures its targets.
    const commando::BoxIndex barrelIndex = indexOf(barrels), blockIndex = indexOf(blocks);
    std::vector<FlatBox> bodies;
    for (const FlatFigure& f : figures) bodies.push_back(f.at(f.body));
    const commando::BoxIndex figureIndex = indexOf(bodies);
    std::vector<int> found;
    auto any = [&found](const commando::BoxIndex& index, const pf::Rect& box) {
        index.overlapping(box, found);
        return !found.empty();
    };
    int taken = 0;
    for (const FlatBullet& b : bullets) {
        const pf::Rect box = rect(b.box);
        bool hit = b.range >= kBulletRange || any(barrelIndex, box) || any(blockIndex, box);
        if (!hit && any(figureIndex, box)) {
            for (const int n : found) hit = hit || figures[n].commando != b.mine;
        }
        taken += hit ? 1 : 0;
    }
    return taken;
}

void FlatWorld::step() {
    if (!indexed_) {
        std::vector<FlatBox> all = barrels;
        all.insert(all.end(), blocks.begin(), blocks.end());
        obstacles_ = indexOf(all);
        indexed_ = true;
    }
    const int count = static_cast<int>(barrels.size() + blocks.size());
    auto obstacle = [this](int n) -> const FlatBox& {
        const int b = static_cast<int>(barrels.size());
        return n < b ? barrels[n] : blocks[n - b];
    };
    std::vector<int> found;
    for (FlatFigure& f : figures) {
        f.y += f.gravity;
        f.gravity = f.grounded ? 0 : f.gravity + 1;
        int tested = -1;
        for (bool moved = true; moved;) {
            moved = false;
            pf::Rect box = rect(f.at(f.body));
            box.add(rect(f.at(f.feet)));
            obstacles_.overlapping(box, found);
            for (const int n : found) {
                if (n <= tested) continue;
                if (n >= count - 1) break;
                const double x = f.x, y = f.y;
                landOn(f, obstacle(n));
                pushOutOf(f, obstacle(n));
                tested = n;
                moved = x != f.x || y != f.y;
                if (moved) break;
            }
        }
        if (count > 0) {
            landOn(f, obstacle(count - 1));
            pushOutOf(f, obstacle(count - 1));
        }
    }
}

}  // namespace bench_support
