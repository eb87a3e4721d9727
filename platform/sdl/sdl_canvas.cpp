// Text textures are kept per string, pixel size, weight and colour: game text rarely
// changes, and rasterising it every frame would cost more than the whole scene.
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/font_files.h"
#include "platform/text_placement.h"

namespace pf {

namespace {

// Text not drawn for this many frames gives its texture back.
constexpr uint64_t kTextLifetime = 90;

std::string glyphKey(const TextRun& run, int pixels) {
    std::string key = run.text;
    key += '\0';
    key += std::to_string(pixels);
    key += run.bold ? 'b' : 'r';
    key += static_cast<char>(run.color.r);
    key += static_cast<char>(run.color.g);
    key += static_cast<char>(run.color.b);
    return key;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
    ttf_ = TTF_Init() == 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlCanvas::~SdlCanvas() {
    for (auto& [key, g] : texts_) SDL_DestroyTexture(g.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

void SdlCanvas::setOutputScale(double sx, double sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    pixelScale_ = std::max(sx, sy);
}

void SdlCanvas::clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// SDL's software renderer fills two triangles that make an upright rectangle as one
// rectangle, its corner and its size each cut down to whole pixels: two pieces side by side
// at a fractional x could leave a column of what lies behind between them. Corners on whole
// pixels leave it nothing to cut, and every edge lands where the pixel centres say.
void SdlCanvas::triangles(const Vertex* vertices, size_t count) {
    vertices_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        double x = v.x * scaleX_, y = v.y * scaleY_;
        if (software_) {
            x = std::round(x);
            y = std::round(y);
        }
        vertices_[i] = {{static_cast<float>(x), static_cast<float>(y)},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {0, 0}};
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(count), nullptr, 0);
}

TTF_Font* SdlCanvas::font(bool bold, int pixels) {
    auto [it, fresh] = fonts_.try_emplace({bold, pixels}, nullptr);
    if (fresh) {
        const FontFiles& files = fontFiles();
        it->second = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), pixels);
    }
    return it->second;
}

const SdlCanvas::Glyphs* SdlCanvas::glyphs(const TextRun& run, int pixels) {
    auto [it, fresh] = texts_.try_emplace(glyphKey(run, pixels));
    Glyphs& g = it->second;
    g.lastUsed = frame_;
    if (!fresh) return g.texture ? &g : nullptr;
    TTF_Font* f = ttf_ ? font(run.bold, pixels) : nullptr;
    if (!f) return nullptr;
    const SDL_Color c{run.color.r, run.color.g, run.color.b, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, run.text.c_str(), c);
    if (!surface) return nullptr;
    g.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    g.width = surface->w;
    g.height = surface->h;
    SDL_FreeSurface(surface);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    return g.texture ? &g : nullptr;
}

void SdlCanvas::text(const TextRun& run) {
    if (run.color.a == 0) return;
    const int pixels = textPixelSize(run, pixelScale_);
    if (pixels == 0) return;
    const Glyphs* g = glyphs(run, pixels);
    if (!g) return;
    const TextPlacement p = placeText(run, pixels, g->width, g->height);
    const SDL_FRect dst{static_cast<float>(p.x * scaleX_), static_cast<float>(p.y * scaleY_),
                        static_cast<float>(p.width * scaleX_),
                        static_cast<float>(p.height * scaleY_)};
    const SDL_FPoint pivot{static_cast<float>(p.pivotX * scaleX_),
                           static_cast<float>(p.pivotY * scaleY_)};
    SDL_SetTextureAlphaMod(g->texture, run.color.a);
    SDL_RenderCopyExF(renderer_, g->texture, nullptr, &dst, p.angle, &pivot,
                      p.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlCanvas::endFrame() {
    ++frame_;
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextLifetime) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace pf
