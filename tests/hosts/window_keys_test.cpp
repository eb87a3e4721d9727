// Level 1 in a real window played from the keyboard: D walks the commando right while J
// fires, and space jumps, as keys reach the game from SDL's event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/hosts/level_in_window.h"

namespace {

using hosts_support::LevelInWindow;
using hosts_support::WindowStep;

void pushKey(SDL_Window* window, SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

struct Sample {
    double x = 0, y = 0;
    int magazine = 0;
};

Sample sample(pf::App& app) {
    nlohmann::json out;
    app.trace(out);
    return {out["level"]["commando"]["x"].get<double>(),
            out["level"]["commando"]["y"].get<double>(),
            out["controls"]["rifleMaxBullet"].get<int>()};
}

std::vector<WindowStep> keySteps(LevelInWindow& run, Sample& start) {
    pf::App& app = *run.app;
    SDL_Window* w = run.window;
    return {
        {"hold D and J for a second",
         [&app, &start, w] {
             start = sample(app);
             pushKey(w, SDLK_d, true);
             pushKey(w, SDLK_j, true);
         },
         nullptr, 30},
        {"while held",
         [&run, &app, &start] {
             const Sample now = sample(app);
             run.note(std::string("walked right: ") + (now.x > start.x + 100 ? "yes" : "no"));
             run.note(std::string("fired on and on: ") +
                      (start.magazine - now.magazine >= 4 ? "yes" : "no"));
         },
         nullptr},
        {"space jumps", [w] { pushKey(w, SDLK_SPACE, true); },
         [&app, &start] { return sample(app).y < start.y - 30; }},
        {"let go",
         [w] {
             pushKey(w, SDLK_SPACE, false);
             pushKey(w, SDLK_d, false);
             pushKey(w, SDLK_j, false);
         },
         nullptr, 10},
    };
}

class WindowKeys : public hosts_support::LevelWindowTest {};

TEST_F(WindowKeys, WalksRightWhileFiringAndJumps) {
    Sample start;
    EXPECT_EQ(play([&](LevelInWindow& run) { return keySteps(run, start); }),
              "hold D and J for a second: done\n"
              "walked right: yes\n"
              "fired on and on: yes\n"
              "while held: done\n"
              "space jumps: done\n"
              "let go: done\n");
}

}  // namespace
