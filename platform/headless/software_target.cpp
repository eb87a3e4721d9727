/*
 * Builds a chain of SDL surface, software renderer and canvas, each step tried only if the one
 * before it worked, so a non-null canvas proves the whole chain. A failed SDL call is kept as
 * text, which savePng hands back in place of writing a picture.
 */
#include "platform/headless/software_target.h"

#include "platform/sdl/renderer_png.h"

namespace pf {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) canvas_ = std::make_unique<SdlCanvas>(renderer_);
    if (!canvas_) {
        fault_ = "cannot make a picture of " + std::to_string(width) + " x " +
                 std::to_string(height) + ": " + SDL_GetError();
    }
}

SoftwareTarget::~SoftwareTarget() {
    // The canvas goes first because it was built on the renderer, and the renderer goes before the
    // surface it draws into. Left to the member's own destructor, the canvas would outlive both.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::string SoftwareTarget::savePng(const std::string& pngPath) {
    return ok() ? saveRendererPng(renderer_, pngPath) : fault_;
}

}  // namespace pf
