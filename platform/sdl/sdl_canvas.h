// A Canvas on an SDL renderer: triangles through SDL_RenderGeometry, text through SDL_ttf.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace pf {

class SdlCanvas : public Canvas {
  public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Renderer pixels per canvas unit on each axis (the exact-fit stretch), applied here
    // rather than by SDL; text is rasterised at the larger of the two so that it stays sharp.
    void setOutputScale(double sx, double sy);
    // Paints the whole output in one colour.
    void clear(Color c);

    void triangles(const Vertex* vertices, size_t count) override;
    void text(const TextRun& run) override;
    double pixelSize() const override { return 1 / pixelScale_; }

    // Lets go of text that has not been drawn for a while; once per presented frame.
    void endFrame();

  private:
    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(bool bold, int pixels);
    const Glyphs* glyphs(const TextRun& run, int pixels);

    SDL_Renderer* renderer_;
    bool ttf_ = false;
    bool software_ = false;
    double scaleX_ = 1, scaleY_ = 1;
    double pixelScale_ = 1;
    uint64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Glyphs> texts_;
};

}  // namespace pf
