// A sound file of the asset folder, read whole and checked before any backend decodes it,
// so that the silent and the mixing host accept and refuse the same files.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

struct SoundFile {
    std::string bytes;
    double lengthMs = 0;  // from the MP3 frames
    std::string error;    // "<path>: <fault>", empty when the file is usable
};

// `relative` must stay inside the folder: absolute paths and any ".." are refused.
SoundFile readSoundFile(const std::filesystem::path& assetFolder, const std::string& relative);

// The one line for a sound that cannot be played; `error` is "<path>: <fault>" as above.
void tellUnplayable(const std::filesystem::path& assetFolder, const std::string& error);

}  // namespace pf
