// The committed sound files, for the tests of both sound hosts.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sound_test {

inline std::filesystem::path assetDir() {
    return std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets";
}

// Every path of assets/sesler/manifest.txt ("sesler/madde/05.mp3").
inline std::vector<std::string> manifest() {
    std::ifstream in(assetDir() / "sesler" / "manifest.txt");
    std::vector<std::string> paths;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) paths.push_back(line);
    }
    return paths;
}

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sound_test
