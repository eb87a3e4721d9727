// SDL events turned into the game's touches, keys and device events.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/app.h"

namespace pf {

// The mouse is touch 0; each finger gets the smallest free touch id from 1 while it is down.
class SdlInput {
  public:
    explicit SdlInput(App& app) : app_(app) {}

    // `windowWidth` and `windowHeight` are the window's size in mouse coordinates.
    void handle(const SDL_Event& e, int windowWidth, int windowHeight);

  private:
    void finger(const SDL_TouchFingerEvent& f);
    void key(const SDL_KeyboardEvent& k);
    void setActive(bool active);

    App& app_;
    std::map<SDL_FingerID, int> fingers_;
    // Starts active: the first showing of a new window is no return from the background.
    bool active_ = true;
};

}  // namespace pf
