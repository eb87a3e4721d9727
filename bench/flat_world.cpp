#include "bench/flat_world.h"

namespace bench_support {
namespace {

constexpr double kLandingBand = 50;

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

}  // namespace

void FlatWorld::step() {
    for (FlatFigure& f : figures) {
        f.y += f.gravity;
        f.gravity = f.grounded ? 0 : f.gravity + 1;
        for (const FlatBox& b : barrels) {
            landOn(f, b);
            pushOutOf(f, b);
        }
        for (const FlatBox& b : blocks) {
            landOn(f, b);
            pushOutOf(f, b);
        }
    }
}

}  // namespace bench_support
