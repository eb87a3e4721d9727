// Every sound file the game's code names is in the manifest and on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/sound/asset_files.h"

namespace {

namespace fs = std::filesystem;

// Literal paths such as "sesler/madde/05.mp3"; the numbered background tracks are built
// from a pattern and checked on their own below.
std::set<std::string> pathsNamedInCode() {
    // A path matches only with one folder of letters and exactly two digits, so a pattern such as
    // sesler/backSound/%02d.mp3 is not picked up.
    const std::regex literal(R"(sesler/[A-Za-z]+/[0-9]{2}\.mp3)");
    std::set<std::string> found;
    for (const char* folder : {"shell", "runtime", "actors", "levels", "endless"}) {
        const fs::path root = fs::path(COMMANDO_SOURCE_DIR) / folder;
        // Without this, the iterator would throw on a folder that does not exist.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators point into s, so the text needs a named string that lives as
            // long as the loop.
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
                found.insert(it->str());
        }
    }
    return found;
}

TEST(CodeSoundPaths, EveryNamedSoundIsShipped) {
    const auto shipped = sound_test::manifest();
    for (const auto& path : pathsNamedInCode()) {
        // Both checks are needed: a path can be listed in the manifest while its file is gone, or
        // lie on disk unlisted.
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), path), shipped.end())
            << path << " is named in code but not in assets/sesler/manifest.txt";
        EXPECT_TRUE(fs::is_regular_file(sound_test::assetDir() / path)) << path;
    }
}

TEST(CodeSoundPaths, AllElevenBackgroundTracksAreShipped) {
    for (int i = 1; i <= 11; ++i) {
        char name[64];
        // %02d pads to two digits: track 1 gives 01.mp3 and track 11 gives 11.mp3.
        std::snprintf(name, sizeof name, "sesler/backSound/%02d.mp3", i);
        EXPECT_TRUE(fs::is_regular_file(sound_test::assetDir() / name)) << name;
    }
}

}  // namespace
