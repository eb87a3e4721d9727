/*
 * Both directions use binary mode, so line endings pass through unaltered.
 */
#include "fuzz/file_bytes.h"

#include <fstream>
#include <sstream>

namespace robust {

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<std::string> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    // An empty file sets failbit on the target here, but str() still gives an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace robust
