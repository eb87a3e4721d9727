// One busy frame on the software renderer: drawn through the display tree, and the same
// triangles and text submitted straight to SDL from lists made once. Their ratio is what the
// walk, the transforms and the batching cost on top of SDL's own drawing.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <variant>
#include <vector>

#include "bench/busy_scene.h"
#include "platform/ear_clipping.h"
#include "platform/headless/software_target.h"
#include "platform/render.h"
#include "platform/sdl/font_files.h"
#include "platform/silent_sound.h"
#include "platform/text_placement.h"

namespace {

std::unique_ptr<pf::App> busyApp() {
    pf::AppConfig config;
    config.sound = std::make_unique<pf::SilentSound>(".");
    auto app = std::make_unique<pf::App>(std::move(config));
    bench_support::buildBusyScene(*app);
    return app;
}

// What the renderer hands over for one frame, kept in order.
class Capture : public pf::Canvas {
  public:
    std::vector<std::variant<std::vector<pf::Vertex>, pf::TextRun>> calls;
    void triangles(const pf::Vertex* v, size_t n) override {
        calls.emplace_back(std::vector<pf::Vertex>(v, v + n));
    }
    void text(const pf::TextRun& run) override { calls.emplace_back(run); }
};

// The captured frame as ready-made SDL calls: vertex arrays and placed text textures.
class DirectFrame {
  public:
    DirectFrame(SDL_Renderer* renderer, const Capture& frame) : renderer_(renderer) {
        TTF_Init();
        for (const auto& call : frame.calls) {
            if (const auto* tris = std::get_if<std::vector<pf::Vertex>>(&call)) {
                std::vector<SDL_Vertex> v;
                for (const auto& x : *tris)
                    v.push_back({{x.x, x.y}, {x.color.r, x.color.g, x.color.b, x.color.a}, {0, 0}});
                steps_.push_back({std::move(v), nullptr, {}, 0, {}, SDL_FLIP_NONE});
                continue;
            }
            const auto& run = std::get<pf::TextRun>(call);
            const int pixels = pf::textPixelSize(run, 1);
            TTF_Font* font = TTF_OpenFont(
                (run.bold ? pf::fontFiles().bold : pf::fontFiles().regular).c_str(), pixels);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(),
                                                    {run.color.r, run.color.g, run.color.b, 255});
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, run.color.a);
            const pf::TextPlacement p = pf::placeText(run, pixels, s->w, s->h);
            SDL_FreeSurface(s);
            TTF_CloseFont(font);
            steps_.push_back({{},
                              t,
                              {float(p.x), float(p.y), float(p.width), float(p.height)},
                              p.angle,
                              {float(p.pivotX), float(p.pivotY)},
                              p.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE});
        }
    }
    ~DirectFrame() {
        for (auto& s : steps_)
            if (s.texture) SDL_DestroyTexture(s.texture);
        TTF_Quit();
    }

    void draw() {
        for (const auto& s : steps_) {
            if (s.texture) {
                SDL_RenderCopyExF(renderer_, s.texture, nullptr, &s.dst, s.angle, &s.pivot, s.flip);
            } else {
                SDL_RenderGeometry(renderer_, nullptr, s.vertices.data(),
                                   static_cast<int>(s.vertices.size()), nullptr, 0);
            }
        }
    }

  private:
    struct Step {
        std::vector<SDL_Vertex> vertices;
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
        SDL_FPoint pivot;
        SDL_RendererFlip flip;
    };
    SDL_Renderer* renderer_;
    std::vector<Step> steps_;
};

// Everything one benchmark needs, with the caches of both paths warm.
struct Bench {
    std::unique_ptr<pf::App> app = busyApp();
    pf::SoftwareTarget target{1600, 900};
    pf::Renderer renderer;
    Capture captured;
    std::unique_ptr<DirectFrame> direct;

    Bench() {
        renderer.drawStage(*app, captured);
        direct = std::make_unique<DirectFrame>(target.renderer(), captured);
        treeFrame();
        directFrame();
    }
    void treeFrame() {
        target.canvas().clear(pf::kStageBackground);
        renderer.drawStage(*app, target.canvas());
        SDL_RenderFlush(target.renderer());
    }
    void directFrame() {
        target.canvas().clear(pf::kStageBackground);
        direct->draw();
        SDL_RenderFlush(target.renderer());
    }
    size_t triangles() const {
        size_t n = 0;
        for (const auto& c : captured.calls)
            if (const auto* v = std::get_if<std::vector<pf::Vertex>>(&c)) n += v->size() / 3;
        return n;
    }
};

void BM_TreeFrame(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.treeFrame();
    state.counters["triangles"] = static_cast<double>(b.triangles());
}
BENCHMARK(BM_TreeFrame)->Unit(benchmark::kMillisecond);

void BM_DirectFrame(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.directFrame();
}
BENCHMARK(BM_DirectFrame)->Unit(benchmark::kMillisecond);

// The walk alone, into a canvas that draws nothing.
void BM_TreeWalkOnly(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        Capture sink;
        b.renderer.drawStage(*b.app, sink);
        benchmark::DoNotOptimize(sink.calls.data());
    }
}
BENCHMARK(BM_TreeWalkOnly)->Unit(benchmark::kMicrosecond);

// Both paths in turn, so the ratio compares like with like.
void BM_TreeOverDirect(benchmark::State& state) {
    Bench b;
    using Clock = std::chrono::steady_clock;
    double tree = 0, direct = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        b.treeFrame();
        auto t1 = Clock::now();
        b.directFrame();
        auto t2 = Clock::now();
        tree += std::chrono::duration<double, std::milli>(t1 - t0).count();
        direct += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tree_ms"] = tree / n;
    state.counters["direct_ms"] = direct / n;
    state.counters["ratio"] = direct > 0 ? tree / direct : 0;
}
BENCHMARK(BM_TreeOverDirect)->Unit(benchmark::kMillisecond);

// Filling a star of N corners, the hardest outline for ear clipping: no corner far from a
// reflex one. The art holds at most 1000 points to a polygon; the cost grows as N².
void BM_FillStar(benchmark::State& state) {
    std::vector<pf::Point> star;
    const int corners = static_cast<int>(state.range(0));
    for (int n = 0; n < corners; ++n) {
        const double angle = 2 * M_PI * n / corners, radius = n % 2 ? 40 : 100;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(pf::earClip(star).size());
}
BENCHMARK(BM_FillStar)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
