// The length of a soak test: short for CI, longer when scripts/soak sets the variable.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace robust {

inline int soakSetting(const char* variable, int ciValue) {
    const char* text = std::getenv(variable);
    if (!text || !*text) return ciValue;
    const int n = std::atoi(text);
    if (n < 1) throw std::invalid_argument(std::string(variable) + " needs a count above 0");
    return n;
}

}  // namespace robust
