// The head of a recorded input: the "# seed S", "# unlocked N" and "# frames F" lines above
// its first event, as tools/autoplay writes them.
#pragma once

#include <cstdint>
#include <string>

namespace commando {

// What a head leaves out is what the game starts with: seed 1, level 1 the highest
// unlocked; frames 0 when it does not say how long the recording runs.
struct ReplayHeader {
    uint64_t seed = 1;
    int unlocked = 1;
    long frames = 0;
};

// Throws std::runtime_error naming `sourceName` and the line when a value is not a number.
ReplayHeader readReplayHeader(const std::string& text, const std::string& sourceName);

}  // namespace commando
