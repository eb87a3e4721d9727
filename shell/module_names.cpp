/*
 * Spells a level's module name and finds the level again by comparing with each spelled name, so
 * "bolum_7" gives 0 while "bolum_07" gives 7.
 */
#include "shell/module_names.h"

#include <cstdio>

namespace commando {

std::string cardName(int64_t level) {
    char text[32];
    std::snprintf(text, sizeof text, "bolum_%02lld", static_cast<long long>(level));
    return text;
}

int levelOfModule(const std::string& name) {
    for (int n = 1; n <= kLevelCount; ++n)
        if (name == cardName(n)) return n;
    return 0;
}

bool isShellModule(const std::string& name) {
    return name == kEndlessModule || levelOfModule(name) != 0;
}

}  // namespace commando
