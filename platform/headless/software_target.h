// An off-screen RGBA picture drawn by SDL's software renderer; needs no window or display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_canvas.h"

namespace pf {

class SoftwareTarget {
  public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool ok() const { return canvas_ != nullptr; }
    SdlCanvas& canvas() { return *canvas_; }
    SDL_Renderer* renderer() { return renderer_; }
    bool savePng(const std::string& pngPath);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace pf
