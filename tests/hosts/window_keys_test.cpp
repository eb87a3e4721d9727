// Level 1 in a real window played from the keyboard: D walks the commando right while J
// fires, and space jumps, as keys reach the game from SDL's event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/hosts/level_in_window.h"

namespace {

using hosts_support::LevelInWindow;
using hosts_support::WindowStep;

// Drives the game with synthetic key and mouse events on SDL's queue and reads the result back
// through the app's trace or the window's size. Each test passes play a function that builds a
// list of named steps; their notes and "done" lines form the text compared. Step order matters,
// since a key pushed down in one step stays held until a later step pushes its release. Pushed
// events do not change SDL's own keyboard state, so modifiers must travel in the event itself.
void pushKey(SDL_Window* window, SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// A reading of the game at one moment; the steps judge the difference between two of them. y
// shrinks as he rises, and magazine falls as shots are fired.
struct Sample {
    double x = 0, y = 0;
    int magazine = 0;
};

// Reads a fresh trace on each call. A missing or mistyped field makes get throw instead of
// yielding a zero that might pass for a reading.
Sample sample(pf::App& app) {
    nlohmann::json out;
    app.trace(out);
    return {out["level"]["commando"]["x"].get<double>(),
            out["level"]["commando"]["y"].get<double>(),
            out["controls"]["rifleMaxBullet"].get<int>()};
}

// The lambdas run after this function has returned, so start must belong to the caller, and w, a
// local, is captured by value.
std::vector<WindowStep> keySteps(LevelInWindow& run, Sample& start) {
    pf::App& app = *run.app;
    SDL_Window* w = run.window;
    return {
        {"hold D and J for a second",
         [&app, &start, w] {
             // Taken when the step runs, not when the list is built, so the baseline is the state
             // just before the keys go down.
             start = sample(app);
             pushKey(w, SDLK_d, true);
             pushKey(w, SDLK_j, true);
         },
         nullptr, 30},
        {"while held",
         [&run, &app, &start] {
             const Sample now = sample(app);
             // The margin rules out a small drift: from x 200 he must get beyond 300.
             run.note(std::string("walked right: ") + (now.x > start.x + 100 ? "yes" : "no"));
             // J went down only once, so four rounds gone, say from 30 to 26, means that holding
             // it repeats the fire.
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

// Up alone aims up without turning him, facing right as the level starts and facing left
// once Left has turned him.
nlohmann::json controls(pf::App& app) {
    nlohmann::json out;
    app.trace(out);
    return out["controls"];
}

// Negative rotation points up: -30 counts as aiming up, while -25 does not.
bool aimingUp(pf::App& app) {
    return controls(app)["rifleRotation"].get<double>() < -25;
}

// Only the sign matters, and zero counts as right.
std::string facing(pf::App& app) {
    return controls(app)["facing"].get<double>() < 0 ? "left" : "right";
}

std::vector<WindowStep> aimSteps(LevelInWindow& run) {
    pf::App& app = *run.app;
    SDL_Window* w = run.window;
    auto noteFacing = [&run, &app] { run.note("facing " + facing(app)); };
    return {
        {"hold Up", [w] { pushKey(w, SDLK_UP, true); }, [&app] { return aimingUp(app); }, 5},
        {"aiming up", noteFacing, nullptr},
        {"turn left",
         [w] {
             // Up is released first, so that Left alone does the turning.
             pushKey(w, SDLK_UP, false);
             pushKey(w, SDLK_LEFT, true);
         },
         [&app] { return facing(app) == "left"; }},
        {"hold W",
         [w] {
             // With Left released before W goes down, the facing noted next is one he keeps, not
             // one a held key imposes.
             pushKey(w, SDLK_LEFT, false);
             pushKey(w, SDLK_w, true);
         },
         [&app] { return aimingUp(app); }, 5},
        {"aiming up", noteFacing, nullptr},
        {"let go", [w] { pushKey(w, SDLK_w, false); }, nullptr, 2},
    };
}

TEST_F(WindowKeys, UpAloneAimsUpAndKeepsTheFacing) {
    EXPECT_EQ(play(aimSteps),
              "hold Up: done\n"
              "facing right\n"
              "aiming up: done\n"
              "turn left: done\n"
              "hold W: done\n"
              "facing left\n"
              "aiming up: done\n"
              "let go: done\n");
}

// The window's size as SDL reports it, which the steps poll to learn that a switch has taken
// effect.
std::string sizeOf(SDL_Window* w) {
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
}

// F11 fills the private server's 1920 x 1080 screen and Alt+Enter leaves it; the stage and
// the pointer stay stretched over all of it, and Alt+Enter fires no shot.
std::vector<WindowStep> fullscreenSteps(LevelInWindow& run, Sample& start) {
    pf::App& app = *run.app;
    SDL_Window* w = run.window;
    return {
        {"F11",
         [&app, &start, w] {
             // Read before the first switch, so the final count covers both F11 and Alt+Enter.
             start = sample(app);
             pushKey(w, SDLK_F11, true);
             pushKey(w, SDLK_F11, false);
         },
         [w] { return sizeOf(w) == "1920x1080"; }, 5},
        {"fullscreen",
         [&run, w] {
             int width = 0, height = 0;
             // Asks the renderer, not the window: the window could have grown while the picture
             // kept its old size.
             SDL_GetRendererOutputSize(SDL_GetRenderer(w), &width, &height);
             run.note("drawn over " + std::to_string(width) + "x" + std::to_string(height));
             // Three quarters across, a quarter down the screen.
             SDL_Event move{};
             move.type = SDL_MOUSEMOTION;
             move.motion.windowID = SDL_GetWindowID(w);
             // 1440 of 1920 and 270 of 1080 become 1200 and 225 on a stage of 1600 by 900, whose
             // middle is 800,450.
             move.motion.x = 1440;
             move.motion.y = 270;
             SDL_PushEvent(&move);
         },
         // Wherever it maps, the pointer leaves the middle where nothing had moved it.
         [&app] { return app.pointer().x != 800 || app.pointer().y != 450; }},
        {"the pointer maps over the screen",
         [&run, &app] {
             // The casts drop the fraction, so 1200.7 is noted as 1200.
             const pf::Point p = app.pointer();
             run.note("pointer at " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
         },
         nullptr},
        {"Alt+Enter",
         [w] {
             // No Alt key event is pushed; the modifier on the Enter events is all that marks the
             // combination.
             pushKey(w, SDLK_RETURN, true, KMOD_LALT);
             pushKey(w, SDLK_RETURN, false, KMOD_LALT);
         },
         [w] { return sizeOf(w) == "1280x720"; }, 5},
        {"windowed",
         [&run, &app, &start] {
             // One round fired since the baseline would make this 1.
             run.note(std::string("shots: ") +
                      std::to_string(start.magazine - sample(app).magazine));
         },
         nullptr},
    };
}

TEST_F(WindowKeys, F11AndAltEnterSwitchFullscreen) {
    Sample start;
    EXPECT_EQ(play([&](LevelInWindow& run) { return fullscreenSteps(run, start); }),
              "F11: done\n"
              "drawn over 1920x1080\n"
              "fullscreen: done\n"
              "pointer at 1200,225\n"
              "the pointer maps over the screen: done\n"
              "Alt+Enter: done\n"
              "shots: 0\n"
              "windowed: done\n");
}

}  // namespace
