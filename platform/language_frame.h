// Which frame of a clip with one frame per language shows for a device language code.
#pragma once

#include <string>

namespace commando {

// "en" 1, "tr" 2, "de" 3, "fr" 4, "it" 5, "es" 6, "pt" 7, "ru" 8; the code is compared
// whole, so anything else ("pt-BR", "PT", "") gives 1.
int languageFrame(const std::string& code);

}  // namespace commando
