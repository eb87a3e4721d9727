// autoplay: records a winning input file for a level.
//   autoplay --game DIR --level bolum_NN --out FILE [--seeds FIRST-LAST] [--frames N]
//            [--keep-last] [--harvest N]
// Tries each seed in turn and writes the input of the first that wins and gets back to the
// level select; the file names its seed and frame count for the replay. With --keep-last a
// run that won nothing still leaves the input of its last seed, to replay and look at.
// --harvest N keeps an endless run busy (foe_harvest.h), taking a foe N frames after it came.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "tools/autoplay/recording.h"

namespace {

int usage() {
    std::cerr << "usage: autoplay --game DIR --level bolum_NN --out FILE [--seeds A-B] "
                 "[--frames N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    autoplay::GameSetup setup;
    std::string out;
    uint64_t first = 1, last = 20;
    long frames = 12000;
    bool keepLast = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--keep-last") {
            keepLast = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const std::string value = argv[i + 1];
        if (key == "--game") {
            setup.gameDir = value;
        } else if (key == "--level") {
            setup.open = value;
        } else if (key == "--out") {
            out = value;
        } else if (key == "--harvest") {
            setup.harvestAfter = std::stol(value);
        } else if (key == "--frames") {
            frames = std::stol(value);
        } else if (key == "--seeds") {
            const auto dash = value.find('-');
            first = std::stoull(value.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoull(value.substr(dash + 1));
        } else {
            return usage();
        }
    }
    if (setup.gameDir.empty() || setup.open.empty() || out.empty()) return usage();
    // The level is the highest one open, so that winning it opens the next.
    if (setup.open.rfind("bolum_", 0) == 0) setup.unlocked = std::stoi(setup.open.substr(6));

    // One save folder per run, so that levels can be recorded side by side.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("autoplay-save-" + std::to_string(::getpid()));
    for (uint64_t seed = first; seed <= last; ++seed) {
        std::filesystem::remove_all(scratch);
        setup.saveDir = scratch;
        setup.seed = seed;
        std::cerr << setup.open << " seed " << seed << ":\n";
        const autoplay::Recording r = autoplay::record(setup, frames, &std::cerr);
        const bool won = r.won && r.closed;
        if (!won && !(keepLast && seed == last)) continue;
        std::ofstream file(out);
        file << "# " << setup.open
             << (won ? ", won by the scripted player of tools/autoplay\n" : ", not won\n")
             << "# seed " << seed << "\n# unlocked " << setup.unlocked << "\n# frames " << r.frames
             << "\n"
             << r.input;
        if (!won) break;
        std::cerr << "wrote " << out << " (seed " << seed << ", " << r.frames << " frames)\n";
        std::filesystem::remove_all(scratch);
        return 0;
    }
    std::filesystem::remove_all(scratch);
    std::cerr << "no seed won\n";
    return 1;
}
