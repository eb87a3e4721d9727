// Paths of the fixture art, and scratch files for tests that need a damaged one.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/art/library.h"

namespace art_test {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(COMMANDO_SOURCE_DIR) / "tests/art/fixtures" / name;
}

inline pf::art::Library fixtureLibrary() {
    pf::art::Library lib;
    lib.loadFile(fixture("library.json"));
    return lib;
}

// A folder of its own for each test, emptied first.
inline std::filesystem::path scratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    auto folder = std::filesystem::temp_directory_path() / "commando-art-tests" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::filesystem::path writeFile(const std::filesystem::path& folder, const std::string& name,
                                       const std::string& text) {
    auto path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace art_test
