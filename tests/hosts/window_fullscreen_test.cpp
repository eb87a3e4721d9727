// F11 twice in a real window, on a server without a window manager and under a small one:
// whatever the window manager makes of it, the picture fills the window as it is, and the
// second F11 leaves fullscreen.
// gtest before Xlib: Xlib's macros (None, Bool ...) would break gtest's own names.
#include <gtest/gtest.h>
// clang-format off
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/hosts/level_in_window.h"

namespace {

using hosts_support::LevelInWindow;
using hosts_support::WindowStep;

void pushF11(SDL_Window* window) {
    for (const bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
    }
}

std::string size(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// The window's own size on the X server.
std::string xSize(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(w, &info);
    XWindowAttributes a{};
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a);
    return size(a.width, a.height);
}

// The picture's size against the window's.
std::string fill(SDL_Window* w) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(w), &pw, &ph);
    return "picture " + size(pw, ph) + " in a window of " + xSize(w);
}

std::vector<WindowStep> twice(LevelInWindow& run) {
    SDL_Window* w = run.window;
    auto note = [&run, w] { run.note(fill(w)); };
    return {
        {"start", note, nullptr},
        {"F11", [w] { pushF11(w); }, [w] { return xSize(w) == "1920x1080"; }, 10},
        {"once", note, nullptr},
        {"F11 again", [w] { pushF11(w); }, [w] { return xSize(w) == "1280x720"; }, 10},
        {"twice", note, nullptr},
    };
}

// A small window manager on the private server, for as long as the test runs.
class WindowManager {
  public:
    static constexpr const char* kBinary = "/usr/bin/evilwm";

    explicit WindowManager(const std::string& display) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("DISPLAY", display.c_str(), 1);
            ::execl(kBinary, "evilwm", "-fn", "fixed", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // It takes the screen once it has named itself on the root window.
        Display* d = XOpenDisplay(display.c_str());
        const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        for (int i = 0; i < 500 && !named(d, check); ++i) ::usleep(10000);
        XCloseDisplay(d);
    }
    ~WindowManager() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

  private:
    static bool named(Display* d, Atom check) {
        int count = 0;
        Atom* atoms = XListProperties(d, DefaultRootWindow(d), &count);
        bool found = false;
        for (int i = 0; i < count; ++i) found = found || atoms[i] == check;
        if (atoms) XFree(atoms);
        return found;
    }
    pid_t pid_ = -1;
};

class WindowFullscreen : public hosts_support::LevelWindowTest {};

// The private server's screen is 1920 x 1080, the window 1280 x 720.
const char* const kTwice =
    "picture 1280x720 in a window of 1280x720\n"
    "start: done\n"
    "F11: done\n"
    "picture 1920x1080 in a window of 1920x1080\n"
    "once: done\n"
    "F11 again: done\n"
    "picture 1280x720 in a window of 1280x720\n"
    "twice: done\n";

TEST_F(WindowFullscreen, F11TwiceWithoutAWindowManager) {
    EXPECT_EQ(play(twice), kTwice);
}

TEST_F(WindowFullscreen, F11TwiceUnderAWindowManager) {
    if (::access(WindowManager::kBinary, X_OK) != 0) GTEST_SKIP() << "evilwm is not installed";
    WindowManager manager(display());
    EXPECT_EQ(play(twice), kTwice);
}

}  // namespace
