// SDL events turned into the game's touches, keys and device events.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/app.h"
#include "platform/key_touches.h"
#include "platform/sdl/fullscreen_switch.h"

namespace pf {

// The mouse is touch 0; each finger gets the smallest free touch id from 1 while it is down.
// Arrows and WASD hold the stick of `layout`; J, Ctrl and Enter tap its button. F11 and
// Alt+Enter switch between desktop fullscreen and the window.
class SdlInput {
  public:
    explicit SdlInput(App& app, KeyTouchLayout layout = {})
        : app_(app), keyTouches_(app, std::move(layout)) {}

    // `windowWidth` and `windowHeight` are the window's size in mouse coordinates.
    void handle(const SDL_Event& e, int windowWidth, int windowHeight);
    // Once before every frame.
    void beforeFrame() { keyTouches_.beforeFrame(); }

  private:
    void finger(const SDL_TouchFingerEvent& f);
    void key(const SDL_KeyboardEvent& k);
    // True when the key plays as a thumb on the screen.
    bool keyTouch(const SDL_KeyboardEvent& k);
    void setActive(bool active);

    App& app_;
    KeyTouches keyTouches_;
    FullscreenSwitch fullscreen_;
    std::map<SDL_FingerID, int> fingers_;
    // Starts active: the first showing of a new window is no return from the background.
    bool active_ = true;
};

}  // namespace pf
