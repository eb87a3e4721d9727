#include "platform/sdl/renderer_png.h"

#include <SDL_image.h>

#include "platform/whole_file.h"

namespace pf {

namespace {

// SDL_image writes through a stream that does not pass on a failed write: the picture is
// made in memory, and the file written with every error seen.
size_t appendBytes(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    auto* into = static_cast<std::string*>(stream->hidden.unknown.data1);
    into->append(static_cast<const char*>(bytes), size * count);
    return count;
}

Sint64 noSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto* into = static_cast<std::string*>(stream->hidden.unknown.data1);
    if (offset == 0 && whence == RW_SEEK_CUR) return static_cast<Sint64>(into->size());
    return -1;
}

std::string encodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return SDL_GetError();
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->write = appendBytes;
    stream->seek = noSeek;
    stream->hidden.unknown.data1 = &png;
    const bool ok = IMG_SavePNG_RW(surface, stream, 0) == 0;
    SDL_FreeRW(stream);
    return ok ? std::string() : std::string("cannot make the picture: ") + SDL_GetError();
}

}  // namespace

std::string saveRendererPng(SDL_Renderer* renderer, const std::string& pngPath) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return "nothing drawn to save";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("no memory for the picture: ") + SDL_GetError();
    // The scale would shrink the rectangle read; the pixels wanted are all of them.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1, 1);
    const SDL_Rect all{0, 0, w, h};
    std::string fault;
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0)
        fault = std::string("cannot read the picture: ") + SDL_GetError();
    SDL_RenderSetScale(renderer, sx, sy);
    // Every picture is painted over an opaque clear, but blending rounds the destination's
    // alpha down a step here and there: what shows is opaque, so the file says so.
    std::string png;
    if (fault.empty()) {
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bytes[y * surface->pitch + x * 4 + 3] = 255;
        fault = encodePng(surface, png);
    }
    SDL_FreeSurface(surface);
    if (fault.empty()) fault = writeWholeFile(pngPath, png);
    return fault;
}

}  // namespace pf
