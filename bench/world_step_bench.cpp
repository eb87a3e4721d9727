// One world step of level 1 as its map builds it (2 barrels, 23 blocks) with a crowd of
// standing figures, so the time per step and per figure can be watched as the runtime grows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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

}  // namespace

BENCHMARK_MAIN();
