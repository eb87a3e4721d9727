// How a fuzz target reports a broken property: the fault on stderr, then an abort, which
// libFuzzer records as a crash with its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace robust {

inline void stopOnFault(const std::string& fault) {
    if (fault.empty()) return;
    std::fprintf(stderr, "property broken: %s\n", fault.c_str());
    std::abort();
}

inline std::string bytesOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace robust
