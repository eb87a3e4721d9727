/*
 * Walks the buffer front to back with one offset, the pos of mp3Length: past the tags in front,
 * then from frame to frame by the size frameAt works out of each header, until the data ends or
 * isTrailer recognises what follows the audio. The first frame fixes the format and later ones
 * must match it, so one sample count and one rate serve the final multiplication. No audio is
 * decoded. A problem ends the walk through failure(), which drops the count so far.
 */
#include "platform/mp3_length.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pf {

namespace {

using Bytes = std::span<const std::byte>;

unsigned byteAt(Bytes b, size_t i) {
    return std::to_integer<unsigned>(b[i]);
}

bool startsWith(Bytes b, size_t pos, std::string_view text) {
    // Testing pos first keeps the subtraction from wrapping; text longer than what is left is
    // simply no match.
    if (pos > b.size() || b.size() - pos < text.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (byteAt(b, pos + i) != static_cast<unsigned char>(text[i])) return false;
    }
    return true;
}

struct Frame {
    size_t bytes = 0;
    int samples = 0;
    int sampleRate = 0;
    size_t vbrHeaderAt = 0;  // where a Xing/Info tag would sit in a layer III frame
    unsigned format = 0;     // version, layer and rate: the same in every frame of a stream
};

// kbit/s by [MPEG-1?][layer - 1][index]; index 0 (free format) and 15 are not valid here.
constexpr std::array<std::array<std::array<int, 15>, 3>, 2> kBitrates{{
    {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
    {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
}};

// Hz by [version bits][index]; version bits 1 is reserved.
constexpr std::array<std::array<int, 3>, 4> kSampleRates{
    {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};

std::optional<Frame> frameAt(Bytes b, size_t pos) {
    // The caller keeps pos within the buffer, or this difference would wrap to a huge number.
    if (b.size() - pos < 4) return std::nullopt;
    const unsigned b1 = byteAt(b, pos + 1), b2 = byteAt(b, pos + 2), b3 = byteAt(b, pos + 3);
    if (byteAt(b, pos) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const unsigned versionBits = (b1 >> 3) & 3, layerBits = (b1 >> 1) & 3;
    const unsigned bitrateIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3;
    // These values must go before the tables are read: layer bits 0 would give layer 4, bitrate
    // index 15 and rate index 3 lie past the rows, and version bits 1 would give a rate of 0 to
    // divide by.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return std::nullopt;
    }
    const bool mpeg1 = versionBits == 3;
    const int layer = 4 - static_cast<int>(layerBits);
    // For the header FF FB 90 00 the version bits are 3, the layer bits 1, the bitrate index 9 and
    // the rate index 0: MPEG-1 layer III, 128000 bit/s, 44100 Hz.
    const long bitrate = 1000L * kBitrates[mpeg1][layer - 1][bitrateIndex];
    const int rate = kSampleRates[versionBits][rateIndex];
    const long padding = (b2 >> 1) & 1;

    Frame f;
    f.sampleRate = rate;
    // Bitrate and padding are left out, so they may vary between the frames of one stream.
    f.format = (versionBits << 4) | (layerBits << 2) | rateIndex;
    if (layer == 1) {
        f.samples = 384;
        f.bytes = static_cast<size_t>((12 * bitrate / rate + padding) * 4);
    } else if (layer == 2 || mpeg1) {
        f.samples = 1152;
        // 128000 bit/s at 44100 Hz gives 417 bytes, or 418 with padding.
        f.bytes = static_cast<size_t>(144 * bitrate / rate + padding);
    } else {
        f.samples = 576;
        f.bytes = static_cast<size_t>(72 * bitrate / rate + padding);
    }
    if (layer == 3) {
        const bool mono = (b3 >> 6) == 3;
        const bool crc = (b1 & 1) == 0;
        const size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
        f.vbrHeaderAt = 4 + (crc ? 2 : 0) + sideInfo;
    }
    return f;
}

// The header frame that encoders put first for seeking: no audio in it.
bool isVbrHeader(Bytes b, size_t pos, const Frame& f) {
    if (f.vbrHeaderAt == 0) return false;
    // The whole frame must be in the buffer, which mp3Length checks first. Searching only the
    // frame keeps a tag from matching in the next one.
    const Bytes frame = b.subspan(pos, f.bytes);
    return startsWith(frame, f.vbrHeaderAt, "Xing") || startsWith(frame, f.vbrHeaderAt, "Info") ||
           startsWith(frame, 4 + 32, "VBRI");
}

bool isTrailer(Bytes b, size_t pos) {
    const size_t left = b.size() - pos;
    if (left == 128 && startsWith(b, pos, "TAG")) return true;
    if (startsWith(b, pos, "APETAGEX") || startsWith(b, pos, "LYRICSBEGIN")) return true;
    for (size_t i = pos; i < b.size(); ++i) {
        // A frame starts with FF, so at a real frame this scan ends on its first byte.
        if (byteAt(b, i) != 0) return false;
    }
    return true;  // zero padding to the end
}

Mp3Length failure(std::string text) {
    Mp3Length r;
    r.error = std::move(text);
    return r;
}

}  // namespace

Mp3Length mp3Length(Bytes b) {
    if (b.empty()) return failure("empty file");
    size_t pos = 0;
    while (startsWith(b, pos, "ID3")) {
        if (b.size() - pos < 10) return failure("ID3v2 tag cut short");
        uint64_t size = 0;
        for (size_t i = 6; i < 10; ++i) {
            const unsigned v = byteAt(b, pos + i);
            if (v & 0x80) return failure("damaged ID3v2 tag size");
            // Each size byte carries seven bits, the highest first: 00 00 02 01 is 2 * 128 + 1 =
            // 257, which makes 267 bytes with the ten-byte header.
            size = (size << 7) | v;
        }
        const uint64_t footer = (byteAt(b, pos + 5) & 0x10) ? 10 : 0;
        const uint64_t total = 10 + size + footer;
        if (total > b.size() - pos) return failure("ID3v2 tag runs past the end of the file");
        pos += static_cast<size_t>(total);
    }
    while (pos < b.size() && byteAt(b, pos) == 0) ++pos;  // padding after a tag

    Mp3Length result;
    std::optional<unsigned> format;
    int samples = 0, rate = 0;
    while (pos < b.size()) {
        // Comes before the length check, since one to three zero bytes at the end are padding and
        // not a cut frame.
        if (format && isTrailer(b, pos)) break;
        if (format && b.size() - pos < 4) {
            return failure("frame at byte " + std::to_string(pos) + " is cut short");
        }
        const auto f = frameAt(b, pos);
        if (!f) {
            return failure(format ? "damaged: no frame header at byte " + std::to_string(pos)
                                  : "not an MPEG audio file");
        }
        if (f->bytes > b.size() - pos) {
            return failure("frame at byte " + std::to_string(pos) + " is cut short");
        }
        if (!format) {
            format = f->format;
            samples = f->samples;
            rate = f->sampleRate;
            // A header frame still sets the format; it is only left out of the count.
            if (!isVbrHeader(b, pos, *f)) ++result.frames;
        } else if (f->format != *format) {
            return failure("frame at byte " + std::to_string(pos) + " changes the stream's format");
        } else {
            ++result.frames;
        }
        // The smallest size frameAt can give is 24 bytes, so the loop always moves on.
        pos += f->bytes;
    }
    if (!format) return failure("no MPEG audio frames");
    if (result.frames == 0) return failure("no audio frames after the header frame");
    // Starting with 1000.0 keeps the product in floating point, where it cannot overflow an int:
    // 100 frames of 1152 samples at 44100 Hz last about 2612.2 ms.
    result.ms = 1000.0 * result.frames * samples / rate;
    return result;
}

}  // namespace pf
