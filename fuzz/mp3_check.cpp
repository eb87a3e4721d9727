/*
 * Measures the bytes as they are, checks that the result is consistent in itself, then measures
 * them again behind an empty ID3v2 tag and requires the same answer. The second result skips
 * faultOf, as sameLength ties it to one that has passed.
 */
#include "fuzz/mp3_check.h"

#include <cmath>
#include <span>

#include "platform/mp3_length.h"

namespace robust {
namespace {

// Samples a frame over its rate: 384 at 48 kHz to 1152 at 8 kHz.
constexpr double kShortestFrameMs = 8;
constexpr double kLongestFrameMs = 144;

pf::Mp3Length lengthOf(const std::string& bytes) {
    return pf::mp3Length(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

std::string shown(const pf::Mp3Length& l) {
    return std::to_string(l.frames) + " frames, " + std::to_string(l.ms) + " ms" +
           (l.error.empty() ? "" : " (" + l.error + ")");
}

std::string faultOf(const pf::Mp3Length& l) {
    if (!l.error.empty()) {
        if (l.frames != 0 || l.ms != 0) return "a damaged stream has a length: " + shown(l);
        return {};
    }
    if (l.frames < 1) return "a stream read to its end has no frames";
    // Ten frames must last from 80 to 1440 ms; isfinite is needed because NaN would slip through
    // both comparisons.
    if (!std::isfinite(l.ms) || l.ms < l.frames * kShortestFrameMs ||
        l.ms > l.frames * kLongestFrameMs) {
        return "a length no frames can make: " + shown(l);
    }
    return {};
}

// Only the presence of an error is compared, so its wording may differ.
bool sameLength(const pf::Mp3Length& a, const pf::Mp3Length& b) {
    return a.frames == b.frames && a.ms == b.ms && a.error.empty() == b.error.empty();
}

}  // namespace

std::string mp3Fault(const std::string& bytes) {
    const auto plain = lengthOf(bytes);
    if (auto fault = faultOf(plain); !fault.empty()) return fault;

    // The explicit length keeps the zero bytes, at which a plain C string would end.
    const std::string emptyTag("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    const auto tagged = lengthOf(emptyTag + bytes);
    if (!sameLength(plain, tagged))
        return "an empty ID3v2 tag in front changed " + shown(plain) + " to " + shown(tagged);

    return {};
}

}  // namespace robust
