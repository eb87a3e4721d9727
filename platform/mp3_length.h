// The playing time of an MPEG audio stream, counted from its frame headers.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace pf {

struct Mp3Length {
    double ms = 0;
    int frames = 0;
    std::string error;  // empty when the stream was read to its end
};

// Frames × samples per frame / sample rate. Skips ID3v2 tags in front, an ID3v1 or APE tag
// at the end and the Xing/Info/VBRI header frame (it holds no audio). Anything else that is
// not a frame, a frame cut short, or a change of format midway makes the stream damaged.
Mp3Length mp3Length(std::span<const std::byte> bytes);

}  // namespace pf
