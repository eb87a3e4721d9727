// Logic runs at a fixed 30 ticks per second of wall clock; the window is redrawn after any
// tick (or when it was resized or uncovered), so a slow draw costs frames, not game time.
#include "platform/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/frame_pacer.h"
#include "platform/render.h"
#include "platform/sdl/quiet_errors.h"
#include "platform/sdl/renderer_png.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input.h"

namespace pf {

namespace {

double secondsSince(uint64_t start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool needsRedraw(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    return e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                         e.window.event == SDL_WINDOWEVENT_EXPOSED);
}

void drawFrame(App& app, SDL_Renderer* renderer, SdlCanvas& canvas, Renderer& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    canvas.setOutputScale(w / kStageWidth, h / kStageHeight);
    canvas.clear(kStageBackground);
    scene.drawStage(app, canvas);
}

int runLoop(App& app, const WindowOptions& opts, SDL_Window* window, SDL_Renderer* renderer) {
    SdlCanvas canvas(renderer);
    Renderer scene;
    SdlInput input(app, opts.keyTouches);
    FramePacer pacer(kFrameSeconds);
    const uint64_t start = SDL_GetPerformanceCounter();
    double last = 0;
    bool running = true;
    bool redraw = true;
    int result = 0;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            redraw = redraw || needsRedraw(e);
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            input.handle(e, ww, wh);
        }
        const double now = secondsSince(start);
        const int due = pacer.advance(now - last);
        last = now;
        for (int i = 0; i < due && running; ++i) {
            input.beforeFrame();
            app.tick();
            redraw = true;
            if (app.device().exitRequested()) running = false;
        }
        if (opts.maxSeconds > 0 && now >= opts.maxSeconds) running = false;

        if (redraw || !running) {
            drawFrame(app, renderer, canvas, scene);
            // Read before presenting: after a present the back buffer's content is undefined.
            if (!running && !opts.screenshotPath.empty()) {
                if (auto fault = saveRendererPng(renderer, opts.screenshotPath); !fault.empty()) {
                    std::fprintf(stderr, "commando: could not write %s: %s\n",
                                 opts.screenshotPath.c_str(), fault.c_str());
                    result = 2;
                }
            }
            SDL_RenderPresent(renderer);
            canvas.endFrame();
            redraw = false;
        }
        if (running) {
            double wait = pacer.untilNext();
            if (opts.maxSeconds > 0) wait = std::min(wait, opts.maxSeconds - secondsSince(start));
            const int ms = std::max(1, static_cast<int>(std::ceil(wait * 1000)));
            SDL_WaitEventTimeout(nullptr, ms);
        }
    }
    return result;
}

}  // namespace

// SDL falls back to drivers that show nothing when there is no display; a player would see
// the game run invisibly. They stay for whoever asks for them by name.
void openDisplay() {
    {
        QuietErrors quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
            "--headless runs without one");
    }
}

int runWindowHost(App& app, const WindowOptions& opts) {
    // Fingers are handled as touches; their mouse echoes would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    openDisplay();
    SDL_Window* window =
        SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         opts.width, opts.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    const std::string error = renderer ? "" : SDL_GetError();
    const int result = renderer ? runLoop(app, opts, window, renderer) : 0;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!error.empty()) throw std::runtime_error("no window: " + error);
    return result;
}

}  // namespace pf

// In the sanitized build: SDL's window drivers start the system's D-Bus library, which keeps
// allocations it never frees until the process ends. The leak check passes over those, and
// only those: a leak of the game's own code in a window run still fails it. Defined here, so
// that every program that can open a window carries it.
#if defined(__SANITIZE_ADDRESS__)
#define COMMANDO_LEAKS_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COMMANDO_LEAKS_CHECKED
#endif
#endif
#ifdef COMMANDO_LEAKS_CHECKED
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
// Told only when a leak is found: a clean run says nothing of what it passed over.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
