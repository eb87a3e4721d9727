// Options of the commando executable.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace commando {

struct CommandLine {
    bool headless = false;
    long frames = 0;
    unsigned long long seed = 1;
    std::string inputFile;
    std::string traceFile;
    std::string saveDir;
    std::optional<std::string> lang;
    std::string arch = "ARM";
    std::vector<std::pair<long, std::string>> screenshots;
    std::string open;
    std::string preview;
    std::string out;
    double quitAfter = 0;          // window: end by itself after this many seconds
    std::string windowScreenshot;  // window: save the last picture here at the end
    bool devKeys = false;          // letters and digits spawn enemies in a level
    bool monkey = false;           // headless: random input, session after session
    bool help = false;
    bool version = false;
};

// Throws std::runtime_error with a message for the user.
CommandLine parseCommandLine(int argc, char** argv);
const char* usage();
// What the keys do in a window, for --help.
const char* keysHelp();

}  // namespace commando
