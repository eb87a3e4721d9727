// The frame of a language clip for a device language code.
#pragma once

#include <string>

namespace commando {

// en 1, tr 2, de 3, fr 4, it 5, es 6, pt 7, ru 8; any other code 1. The code is compared whole.
int languageFrame(const std::string& code);

}  // namespace commando
