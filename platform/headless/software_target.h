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
    // Why the picture could not be made, or an empty text.
    const std::string& fault() const { return fault_; }
    SdlCanvas& canvas() { return *canvas_; }
    SDL_Renderer* renderer() { return renderer_; }
    // Returns what went wrong, or an empty text.
    std::string savePng(const std::string& pngPath);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::string fault_;
};

}  // namespace pf
