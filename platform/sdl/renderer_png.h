// Saving what an SDL renderer has drawn as a PNG file.
#pragma once

#include <SDL.h>

#include <string>

namespace pf {

// Reads the whole output of `renderer` (what has been drawn since the last present) and
// writes it whole. Returns what went wrong, or an empty text.
std::string saveRendererPng(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace pf
