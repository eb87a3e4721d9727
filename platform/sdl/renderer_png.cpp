#include "platform/sdl/renderer_png.h"

#include <SDL_image.h>

namespace pf {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& pngPath) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The scale would shrink the rectangle read; the pixels wanted are all of them.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1, 1);
    const SDL_Rect all{0, 0, w, h};
    bool ok = SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    SDL_RenderSetScale(renderer, sx, sy);
    // Every picture is painted over an opaque clear, but blending rounds the destination's
    // alpha down a step here and there: what shows is opaque, so the file says so.
    if (ok) {
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bytes[y * surface->pitch + x * 4 + 3] = 255;
    }
    ok = ok && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace pf
