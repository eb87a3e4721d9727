// A level in a real window: another window taking the focus is no trip to the background,
// while minimising and restoring the window is one, and the device rules follow. The test
// plays the window manager's part itself: the private X server has none.
// gtest before Xlib: Xlib's macros (None, Bool ...) would break gtest's own names.
#include <gtest/gtest.h>
// clang-format off
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

#include <optional>

#include "tests/hosts/level_in_window.h"

namespace {

using hosts_support::LevelInWindow;
using hosts_support::WindowStep;

// What reaches the game's window, counted as SDL hands it to the host.
struct WindowEvents {
    Uint32 window = 0;
    int focusGained = 0, focusLost = 0, hidden = 0, shown = 0;
    int deactivations = 0;  // as the game's device hears them
};

int countEvent(void* data, SDL_Event* e) {
    auto* seen = static_cast<WindowEvents*>(data);
    if (e->type != SDL_WINDOWEVENT || e->window.windowID != seen->window) return 0;
    seen->focusGained += e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    seen->focusLost += e->window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    seen->hidden +=
        e->window.event == SDL_WINDOWEVENT_HIDDEN || e->window.event == SDL_WINDOWEVENT_MINIMIZED;
    seen->shown +=
        e->window.event == SDL_WINDOWEVENT_SHOWN || e->window.event == SDL_WINDOWEVENT_RESTORED;
    return 0;
}

// A second client of the X server: another program's window, and the window manager's moves.
struct Desk {
    Display* display = XOpenDisplay(nullptr);
    Window game = 0;
    Window other = 0;

    ~Desk() {
        if (display) XCloseDisplay(display);
    }
    void openOther() {
        other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
        XMapWindow(display, other);
        XSync(display, False);
    }
    void focus(Window w) {
        XSetInputFocus(display, w, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }
    // What a window manager does to minimise a window: marks it hidden and unmaps it.
    void minimise() {
        Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
        XChangeProperty(display, game, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&hidden), 1);
        XUnmapWindow(display, game);
        XSync(display, False);
    }
    void restore() {
        XDeleteProperty(display, game, XInternAtom(display, "_NET_WM_STATE", False));
        XMapWindow(display, game);
        XSync(display, False);
    }
};

std::vector<WindowStep> trip(LevelInWindow& run, Desk& desk, WindowEvents& seen) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(run.window, &info);
    desk.game = info.info.x11.window;
    seen.window = SDL_GetWindowID(run.window);
    SDL_AddEventWatch(countEvent, &seen);
    run.app->device().addEventListener(pf::ev::deactivate, "probe",
                                       [&seen](pf::Event&) { ++seen.deactivations; });
    return {
        // The game may hold the focus already, so this waits for nothing.
        {"focus the game", [&] { desk.focus(desk.game); }, nullptr, 10},
        {"another window takes the focus",
         [&] {
             desk.openOther();
             desk.focus(desk.other);
         },
         [&] { return seen.focusLost > 0; }, 15},
        {"the game takes it back",
         [&] {
             seen.focusGained = 0;
             desk.focus(desk.game);
         },
         [&] { return seen.focusGained > 0; }, 15},
        {"after the focus trip",
         [&run, &seen] {
             run.note(std::string("level open: ") + (run.levelOpen() ? "yes" : "no"));
             run.note("deactivations: " + std::to_string(seen.deactivations));
         },
         nullptr},
        {"minimise", [&] { desk.minimise(); }, [&] { return seen.hidden > 0; }, 10},
        {"while minimised",
         [&run] {
             run.note("volume: " + std::to_string(static_cast<int>(run.app->globalVolume())));
         },
         nullptr},
        {"restore", [&] { desk.restore(); }, [&] { return seen.shown > 0; }, 10},
        {"after restoring",
         [&run] { run.note(std::string("level open: ") + (run.levelOpen() ? "yes" : "no")); },
         nullptr},
    };
}

class WindowBackground : public hosts_support::LevelWindowTest {};

TEST_F(WindowBackground, FocusIsNoTripButMinimisingIs) {
    // Made in the child process, once the game's window is up.
    std::optional<Desk> desk;
    WindowEvents seen;
    EXPECT_EQ(play([&](LevelInWindow& run) {
                  desk.emplace();
                  return trip(run, *desk, seen);
              }),
              "focus the game: done\n"
              "another window takes the focus: done\n"
              "the game takes it back: done\n"
              "level open: yes\n"
              "deactivations: 0\n"
              "after the focus trip: done\n"
              "minimise: done\n"
              "volume: 0\n"
              "while minimised: done\n"
              "restore: done\n"
              "level open: no\n"
              "after restoring: done\n");
}

}  // namespace
