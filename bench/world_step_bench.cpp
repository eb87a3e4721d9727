// One world step of level 1 as its map builds it (2 barrels, 23 blocks) with a crowd of
// standing figures, so the time per step and per figure can be watched as the runtime grows;
// the same step against its plain-struct floor (bench/flat_world.h), as a ratio; and the
// bullet pass over the same crowd with a bullet per figure that hits nothing, against its floor;
// and the allocations of a whole frame of a level once it has settled.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>

#include "actors/bullet.h"
#include "bench/allocation_count.h"
#include "bench/flat_world.h"
#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "tests/support/level_config.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets";

class BenchLevel : public commando::Level {
  public:
    BenchLevel() : Level(testing_support::levelConfig(1)) { setUp(); }

  private:
    void scenerio() override {}
};

pf::AppConfig benchConfig() {
    pf::SharedObject::setFolder(std::filesystem::temp_directory_path() / "commando-bench");
    pf::AppConfig config;
    config.assetDir = kAssets;
    config.sound = std::make_unique<pf::SilentSound>(kAssets);
    return config;
}

// Level 1 on the stage with `enemies` standing figures from x 600 on, `gap` apart; everyone
// lands before the clock starts. The level stays on the stage: the app lets it go last,
// after its handlers.
struct Crowd {
    Crowd(int enemies, double gap) : app(benchConfig()), level(std::make_shared<BenchLevel>()) {
        app.stage().addChild(level);
        for (int i = 0; i < enemies; ++i) {
            auto f = std::make_shared<commando::Figure>(pf::art::library(), "commandoMc");
            level->insContainer->addChild(f);
            f->setPosition(600 + i * gap, 500);
        }
        for (int i = 0; i < 60; ++i) app.tick();
    }
    pf::App app;
    std::shared_ptr<BenchLevel> level;
};

void worldStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), 600);
    commando::Level& level = *crowd.level;

    for (auto _ : state) level.gravityCode();

    const int figures = level.insContainer->numChildren();
    state.SetItemsProcessed(state.iterations() * figures);
    state.counters["figures"] = figures;
    state.counters["perFigure"] =
        benchmark::Counter(static_cast<double>(state.iterations() * figures),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(worldStep)->Arg(0)->Arg(4)->Arg(16);

bench_support::FlatBox boxIn(const pf::DisplayObject& space, const pf::DisplayObject& o) {
    const pf::Rect r = o.getBounds(&space);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The same scene as plain structs: the obstacles' and figures' boxes read from the level.
bench_support::FlatWorld flatCopy(const commando::Level& level) {
    bench_support::FlatWorld flat;
    const pf::Container& world = *level.myBackground;
    for (int i = 1; i <= level.total_barrel; ++i)
        if (const auto* b = world.getChildByName("barrel_" + std::to_string(i)))
            flat.barrels.push_back(boxIn(world, *b));
    for (int i = 1; i <= level.total_block; ++i)
        if (const auto* b = world.getChildByName("block_" + std::to_string(i)))
            flat.blocks.push_back(boxIn(world, *b));
    for (const auto& child : level.insContainer->children()) {
        const auto* f = dynamic_cast<const commando::Figure*>(child.get());
        if (!f || !f->ghost || !f->ghostBottom) continue;
        flat.figures.push_back({f->x(), f->y(), f->gravity, f->grounded, boxIn(*f, *f->ghostBottom),
                                boxIn(*f, *f->ghost), f->ghost->x(), f->name() == "commando"});
    }
    return flat;
}

// Times the real pass against the flat one, in turn, so the ratio compares like with like:
// what the display tree costs on top of the arithmetic.
void againstFlat(benchmark::State& state, const std::function<void()>& real,
                 const std::function<void()>& flat) {
    double realUs = 0, flatUs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        real();
        const auto t1 = std::chrono::steady_clock::now();
        flat();
        const auto t2 = std::chrono::steady_clock::now();
        realUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        flatUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["step_us"] = realUs / n;
    state.counters["flat_us"] = flatUs / n;
    state.counters["ratio"] = flatUs > 0 ? realUs / flatUs : 0;
}

void worldStepAgainstFlat(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Crowd crowd(enemies, 9000.0 / enemies);
    commando::Level& level = *crowd.level;
    bench_support::FlatWorld flat = flatCopy(level);
    againstFlat(
        state, [&level] { level.gravityCode(); },
        [&flat] {
            flat.step();
            benchmark::DoNotOptimize(flat.figures.data());
        });
    state.counters["figures"] = static_cast<double>(flat.figures.size());
}

BENCHMARK(worldStepAgainstFlat)->Arg(10)->Arg(100)->Arg(1000);

// Whether a bullet at `box` would be taken by an obstacle or by a figure on its side.
bool wouldHit(const bench_support::FlatWorld& flat, const bench_support::FlatBullet& b) {
    bench_support::FlatWorld one = flat;
    one.bullets = {b};
    return one.bulletPass() > 0;
}

// A bullet beside each figure, half of them the commando's just over the heads of the crowd,
// half an enemy's through the bodies; one that would hit something is left out. The pass then
// takes none, so every run tests the same bullets.
void fireMisses(commando::Level& level, bench_support::FlatWorld& flat) {
    const pf::Container& world = *level.myBackground;
    for (std::size_t i = 1; i < flat.figures.size(); ++i) {
        const bench_support::FlatFigure& f = flat.figures[i];
        const bench_support::FlatBox body = f.at(f.body);
        const bool mine = i % 2 == 0;
        auto bullet = std::make_shared<commando::Bullet>();
        if (mine) bullet->setName("comBullet");
        level.bulletContainer->addChild(bullet);
        bullet->setPosition(body.x + body.w * 0.75, mine ? body.y - 30 : body.y + body.h / 2);
        const bench_support::FlatBullet flatBullet{boxIn(world, *bullet), mine, 0};
        if (wouldHit(flat, flatBullet)) {
            level.bulletContainer->removeChild(bullet.get());
        } else {
            flat.bullets.push_back(flatBullet);
        }
    }
}

void bulletPassAgainstFlat(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Crowd crowd(enemies, 9000.0 / enemies);
    commando::Level& level = *crowd.level;
    bench_support::FlatWorld flat = flatCopy(level);
    fireMisses(level, flat);
    const int bullets = level.bulletContainer->numChildren();
    againstFlat(
        state, [&level] { level.bulletHitControl(); },
        [&flat] { benchmark::DoNotOptimize(flat.bulletPass()); });
    if (level.bulletContainer->numChildren() != bullets) state.SkipWithError("a bullet hit");
    state.counters["figures"] = static_cast<double>(flat.figures.size());
    state.counters["bullets"] = bullets;
}

BENCHMARK(bulletPassAgainstFlat)->Arg(10)->Arg(100)->Arg(1000);

// Whole frames of level 1 with a standing crowd, after a second to settle: allocations a frame.
void levelFrame(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), 600);
    for (int i = 0; i < 30; ++i) crowd.app.tick();
    const long before = bench_support::allocations();
    for (auto _ : state) crowd.app.tick();
    const double n = static_cast<double>(state.iterations());
    state.counters["allocationsPerFrame"] =
        static_cast<double>(bench_support::allocations() - before) / n;
}

BENCHMARK(levelFrame)->Arg(0)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
