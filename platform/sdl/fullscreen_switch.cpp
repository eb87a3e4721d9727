/*
 * Switches a window to the whole screen and back, by SDL's desktop fullscreen where a window
 * manager is present and otherwise by moving and resizing the window itself. In the second case
 * the old position and size are kept in windowed_, and covering_ tells the next toggle to restore
 * them. If the display's bounds cannot be read, nothing changes.
 */
#include "platform/sdl/fullscreen_switch.h"

// clang-format off
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

namespace pf {

namespace {

// A window manager that keeps the desktop conventions names a window of its own on the root;
// other video systems always have one.
bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True asks only for an atom that exists already; if no program has ever named it, no window
    // manager has set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool named = status == Success && data && count == 1;
    if (data) XFree(data);
    return named;
}

}  // namespace

void FullscreenSwitch::toggle(SDL_Window* window) {
    // This comes first because a covering window has no fullscreen flag, and would otherwise save
    // the screen's size as its windowed one.
    if (covering_) {
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        covering_ = false;
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full || hasWindowManager(window)) {
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
    covering_ = true;
}

}  // namespace pf
