// A headless game built as the commando executable builds it, played by the scripted player
// from the card press to the level select after the won panel, with every touch written down
// in the scripted-input format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "platform/app.h"

namespace autoplay {

struct GameSetup {
    std::filesystem::path gameDir;  // holds modules/ and assets/
    std::filesystem::path saveDir;  // a fresh folder for the save record
    uint64_t seed = 1;
    std::string open;       // the module the shell opens at start
    int unlocked = 1;       // the save record's highest unlocked level at start
    long harvestAfter = 0;  // an endless run kept busy (foe_harvest.h), or 0
};

// English, an "ARM" device, silent sound on the virtual clock, a save record with the
// levels up to `unlocked` open, the shell on stage.
std::unique_ptr<pf::App> startHeadless(const GameSetup& setup);

struct Recording {
    std::string input;  // the lines of the input file
    long frames = 0;    // frames run, the last a little after the level closed
    bool won = false;
    bool closed = false;  // the won panel's "next level" took him back to the level select
};

// Plays at most `maxFrames` frames; `log`, when given, hears how it went.
Recording record(const GameSetup& setup, long maxFrames, std::ostream* log);

}  // namespace autoplay
