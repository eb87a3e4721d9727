#include "platform/headless/software_target.h"

#include "platform/sdl/renderer_png.h"

namespace pf {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) canvas_ = std::make_unique<SdlCanvas>(renderer_);
}

SoftwareTarget::~SoftwareTarget() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareTarget::savePng(const std::string& pngPath) {
    return ok() && saveRendererPng(renderer_, pngPath);
}

}  // namespace pf
