/*
 * Turns colour text into a colour, either by decoding hex digits or by looking up a palette name;
 * text starting with '#' is never tried as a name.
 */
#include "platform/art/palette.h"

namespace pf::art {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<pf::Color> parseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    // For "#ff8000" the pairs start at i = 0, 2 and 4 and give 255, 128 and 0; without a fourth
    // pair, alpha keeps its preset 255.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]);
        const int lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return pf::Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::optional<pf::Color> Palette::resolve(const std::string& text) const {
    if (!text.empty() && text[0] == '#') return parseHexColor(text);
    auto it = colors_.find(text);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

}  // namespace pf::art
