/*
 * Builds bounded copies of text for messages, stating the original byte count wherever something
 * was cut.
 */
#include "platform/one_line.h"

#include <algorithm>

namespace pf {

namespace {

// Cut before `at`, but never inside a UTF-8 sequence.
size_t cutBefore(std::string_view text, size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), kLongestLine) + 32);
    size_t at = 0;
    for (; at < text.size() && out.size() < kLongestLine; ++at) {
        const char c = text[at];
        if (c == '\n') {
            out += "; ";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            out += ' ';
        } else {
            out += c;
        }
    }
    // Leftover input decides the cut, so 2000 plain bytes pass unmarked.
    if (at < text.size()) {
        out.erase(cutBefore(out, std::min(out.size(), kLongestLine)));
        out += "... (cut: " + std::to_string(text.size()) + " bytes in all)";
    }
    return out;
}

std::string excerpt(std::string_view piece) {
    if (piece.size() <= kLongestQuote) return std::string(piece);
    // The piece is longer than the limit here, so the byte at the cut exists. If a two-byte
    // character fills bytes 59 and 60 of 100, 59 bytes stay.
    return std::string(piece.substr(0, cutBefore(piece, kLongestQuote))) + "... (" +
           std::to_string(piece.size()) + " bytes)";
}

}  // namespace pf
