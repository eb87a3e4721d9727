#include "platform/sdl/device_info.h"

#include <SDL.h>

#include <cctype>

namespace pf {

std::string sdlPreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string code = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    // The game compares the code whole, so "en" must not come back as "en_GB" or "EN".
    if (code.size() > 2) code.resize(2);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace pf
