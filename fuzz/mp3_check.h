// What the MP3 length parser must do with any bytes found as a sound file.
#pragma once

#include <string>

namespace robust {

// Reads the bytes' playing time and returns what the parser got wrong, or an empty text:
// - a stream read to its end has frames, and a time that those frames can make (8 ms to
//   144 ms a frame, whatever the version, layer and rate);
// - a stream that failed says why and has no frames and no time;
// - the same bytes behind an empty ID3v2 tag read the same.
std::string mp3Fault(const std::string& bytes);

}  // namespace robust
