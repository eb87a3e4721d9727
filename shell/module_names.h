// The names of the modules the shell can open, and the cards that open them.
#pragma once

#include <cstdint>
#include <string>

namespace commando {

// Level modules run from 1 to this; each has a card on the level select.
constexpr int kLevelCount = 20;
inline const std::string kEndlessModule = "endless_1";

// "bolum_" and the number in at least two digits: 7 -> "bolum_07", 21 -> "bolum_21".
std::string cardName(int64_t level);
// The level of "bolum_01" ... "bolum_20"; 0 for any other name.
int levelOfModule(const std::string& name);
bool isShellModule(const std::string& name);

}  // namespace commando
