// Reading back a PNG the hosts wrote: size and the colour of single pixels.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/shape.h"

namespace hosts_support {

class PngPixels {
  public:
    // Any format SDL_image reads becomes four bytes a pixel in the order R, G, B, A, which at()
    // relies on. A failed load or conversion leaves surface_ null.
    explicit PngPixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngPixels() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The surface is freed in the destructor, so a copy would free it twice.
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    // Size and pixels may be asked for only when loaded() is true, and at() doesn't check its
    // range.
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    pf::Color at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width times 4.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// Binary mode keeps each byte as it is; a file that can't be opened gives an empty string.
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Alpha counts too, and each channel is judged alone: by default 254 matches 255 but 253 does not.
inline bool near(pf::Color a, pf::Color b, int tolerance = 1) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string describe(pf::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

}  // namespace hosts_support
