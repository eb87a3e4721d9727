// F11's switch between the window and the whole screen, with or without a window manager.
#pragma once

#include <SDL.h>

namespace pf {

class FullscreenSwitch {
  public:
    // Fullscreen when windowed, windowed when fullscreen.
    void toggle(SDL_Window* window);

  private:
    // With no window manager nobody would give the window the screen's size, while SDL would
    // draw for it all the same: the window covers the screen itself, and comes back to this.
    bool covering_ = false;
    SDL_Rect windowed_{};
};

}  // namespace pf
