// The monkey soak: the game under random input for a number of frames, session after
// session. When the back key ends the game, a new session starts on the same save folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace commando {

struct MonkeySoak {
    long frames = 0;  // in all sessions together
    uint64_t seed = 1;
    std::filesystem::path moduleDir;
    std::filesystem::path assetDir;
    std::filesystem::path saveDir;
    // Opened at the start of every session; empty: each session starts on the menu or in a
    // module of the folder, at random.
    std::string open;
};

struct MonkeyTally {
    long frames = 0;
    int sessions = 0;
    int modules = 0;     // found in the module folder: none means only the menu was played
    double seconds = 0;  // wall-clock time the sessions took
};

MonkeyTally runMonkeySoak(const MonkeySoak& soak);

}  // namespace commando
