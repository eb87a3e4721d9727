// One world step of level 1 as its map builds it (2 barrels, 23 blocks) with a crowd of
// standing figures, so the time per step and per figure can be watched as the runtime grows;
// and the same step against its plain-struct floor (bench/flat_world.h), as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/flat_world.h"
#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "tests/support/level_rows.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets";

class BenchLevel : public commando::Level {
  public:
    BenchLevel() : Level(testing_support::levelRow(1)) { setUp(); }

  private:
    void scenerio() override {}
};

void worldStep(benchmark::State& state) {
    pf::SharedObject::setFolder(std::filesystem::temp_directory_path() / "commando-bench");
    pf::AppConfig config;
    config.assetDir = kAssets;
    config.sound = std::make_unique<pf::SilentSound>(kAssets);
    pf::App app(std::move(config));
    auto level = std::make_shared<BenchLevel>();
    app.stage().addChild(level);
    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < enemies; ++i) {
        auto f = std::make_shared<commando::Figure>(pf::art::library(), "commandoMc");
        level->insContainer->addChild(f);
        f->setPosition(600 + i * 600.0, 500);
    }
    // Everyone lands before the clock starts.
    for (int i = 0; i < 60; ++i) app.tick();

    for (auto _ : state) level->gravityCode();

    const int figures = level->insContainer->numChildren();
    state.SetItemsProcessed(state.iterations() * figures);
    state.counters["figures"] = figures;
    state.counters["perFigure"] =
        benchmark::Counter(static_cast<double>(state.iterations() * figures),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The level stays on the stage: the app lets it go last, after its handlers.
}

BENCHMARK(worldStep)->Arg(0)->Arg(4)->Arg(16);

// The same scene as plain structs: the obstacles' and figures' boxes read from the level.
bench_support::FlatWorld flatCopy(const commando::Level& level) {
    bench_support::FlatWorld flat;
    const pf::Container& world = *level.myBackground;
    auto box = [&world](const pf::DisplayObject& o) {
        const pf::Rect r = o.getBounds(&world);
        return bench_support::FlatBox{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    for (int i = 1; i <= level.total_barrel; ++i)
        if (const auto* b = world.getChildByName("barrel_" + std::to_string(i)))
            flat.barrels.push_back(box(*b));
    for (int i = 1; i <= level.total_block; ++i)
        if (const auto* b = world.getChildByName("block_" + std::to_string(i)))
            flat.blocks.push_back(box(*b));
    for (const auto& child : level.insContainer->children()) {
        const auto* f = dynamic_cast<const commando::Figure*>(child.get());
        if (!f || !f->ghost || !f->ghostBottom) continue;
        auto relative = [f](const pf::DisplayObject& part) {
            const pf::Rect r = part.getBounds(f);
            return bench_support::FlatBox{r.left, r.top, r.right - r.left, r.bottom - r.top};
        };
        flat.figures.push_back({f->x(), f->y(), f->gravity, f->grounded, relative(*f->ghostBottom),
                                relative(*f->ghost), f->ghost->x()});
    }
    return flat;
}

// The real step against the flat one over the same figures, in turn, so the ratio compares
// like with like: what the display tree costs on top of the arithmetic.
void worldStepAgainstFlat(benchmark::State& state) {
    pf::SharedObject::setFolder(std::filesystem::temp_directory_path() / "commando-bench");
    pf::AppConfig config;
    config.assetDir = kAssets;
    config.sound = std::make_unique<pf::SilentSound>(kAssets);
    pf::App app(std::move(config));
    auto level = std::make_shared<BenchLevel>();
    app.stage().addChild(level);
    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < enemies; ++i) {
        auto f = std::make_shared<commando::Figure>(pf::art::library(), "commandoMc");
        level->insContainer->addChild(f);
        f->setPosition(600 + i * (9000.0 / enemies), 500);
    }
    for (int i = 0; i < 60; ++i) app.tick();
    bench_support::FlatWorld flat = flatCopy(*level);

    double real = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        level->gravityCode();
        const auto t1 = std::chrono::steady_clock::now();
        flat.step();
        benchmark::DoNotOptimize(flat.figures.data());
        const auto t2 = std::chrono::steady_clock::now();
        real += std::chrono::duration<double, std::micro>(t1 - t0).count();
        plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["figures"] = static_cast<double>(flat.figures.size());
    state.counters["step_us"] = real / n;
    state.counters["flat_us"] = plain / n;
    state.counters["ratio"] = plain > 0 ? real / plain : 0;
}

BENCHMARK(worldStepAgainstFlat)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
