/*
 * Asks fontconfig for a bold and a regular sans, tries each in SDL_ttf, and keeps the two paths
 * for the rest of the run. The search happens on the first call of fontFiles, and later calls
 * return the same stored pair. Without a usable bold face it throws, while a missing regular face
 * is replaced by the bold one.
 */
#include "platform/sdl/font_files.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace pf {

namespace {

// The best scalable match of `pattern`; fontconfig falls back to any sans it has.
std::optional<std::string> match(const char* pattern) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), FcPatternDestroy);
    if (!want) return std::nullopt;
    FcConfigSubstitute(nullptr, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> got(
        FcFontMatch(nullptr, want.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!got || FcPatternGetString(got.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The path belongs to the pattern, which is destroyed on return, so it is copied out.
    return std::string(reinterpret_cast<const char*>(file));
}

// Whether SDL_ttf can draw with it.
bool usable(const std::string& file) {
    // Only a start made here is undone, so a canvas that already has SDL_ttf running keeps it.
    const bool started = TTF_WasInit() == 0 && TTF_Init() == 0;
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (font) TTF_CloseFont(font);
    if (started) TTF_Quit();
    return font != nullptr;
}

// Fontconfig is needed only for this one look-up; what it keeps goes with it.
struct FontconfigSession {
    FontconfigSession() {
        if (!FcInit()) throw std::runtime_error("no usable font: fontconfig cannot start");
    }
    ~FontconfigSession() { FcFini(); }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
};

FontFiles find() {
    const FontconfigSession session;
    const auto bold = match("DejaVu Sans,sans-serif:bold:scalable=true");
    if (!bold || !usable(*bold))
        throw std::runtime_error(
            "no usable font: no bold sans is installed (fonts-dejavu-core has one)");
    const auto regular = match("DejaVu Sans,sans-serif:regular:scalable=true");
    return {*bold, regular && usable(*regular) ? *regular : *bold};
}

}  // namespace

const FontFiles& fontFiles() {
    // If find throws, the static stays unset and the next call searches again.
    static const FontFiles files = find();
    return files;
}

}  // namespace pf
