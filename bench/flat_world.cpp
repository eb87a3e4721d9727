#include "bench/flat_world.h"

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

bool takes(const std::vector<FlatBox>& obstacles, const FlatBox& bullet) {
    for (const FlatBox& o : obstacles)
        if (o.overlaps(bullet)) return true;
    return false;
}

}  // namespace

int FlatWorld::bulletPass() const {
    int taken = 0;
    for (const FlatBullet& b : bullets) {
        bool hit = b.range >= kBulletRange || takes(barrels, b.box) || takes(blocks, b.box);
        for (const FlatFigure& f : figures) {
            if (hit) break;
            hit = f.commando != b.mine && f.at(f.body).overlaps(b.box);
        }
        taken += hit ? 1 : 0;
    }
    return taken;
}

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
