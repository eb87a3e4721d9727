// Every fuzz seed and every input that once broke a loader, through the real loader and held
// to the same properties the fuzz targets check.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/art_check.h"
#include "fuzz/file_bytes.h"
#include "fuzz/map_check.h"
#include "fuzz/mp3_check.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/store_check.h"

namespace {

namespace fs = std::filesystem;

// Turns each regular file in the seed and fixture folders into a test of its own, so a new file
// there is covered without a change here. inputs() pairs the file with the name of the folder it
// came from, and faultOf() uses that name to choose the check its bytes go through. A check
// answers with a description of the fault, and an empty string is a pass.
struct Input {
    std::string loader;  // the fuzz target's name
    fs::path file;
};

std::vector<Input> inputs() {
    const fs::path source = COMMANDO_SOURCE_DIR;
    std::vector<Input> found;
    for (const char* loader : {"fuzz_store", "fuzz_art", "fuzz_tiled_map", "fuzz_mp3_length"}) {
        for (const auto& folder :
             {source / "fuzz/corpus" / loader, source / "tests/robustness/fixtures" / loader}) {
            // Either folder may be missing for a loader, and directory_iterator would throw on it.
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.is_regular_file()) found.push_back({loader, entry.path()});
            }
        }
    }
    // Directory order is unspecified; sorting by path keeps the order of the tests steady.
    std::sort(found.begin(), found.end(),
              [](const Input& a, const Input& b) { return a.file < b.file; });
    return found;
}

std::string testName(const ::testing::TestParamInfo<Input>& info) {
    const auto& file = info.param.file;
    std::string name = file.parent_path().parent_path().filename().string() + "_" +
                       file.parent_path().filename().string() + "_" + file.filename().string();
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

std::string faultOf(const Input& input) {
    // Made once and shared by the inputs that follow in this process, like the two libraries
    // below, which are built only when first needed.
    static const auto folder = robust::scratchFolder("loader-inputs");
    const auto bytes = robust::readBytes(input.file).value();
    if (input.loader == "fuzz_store") return robust::storeFault(bytes, folder);
    if (input.loader == "fuzz_mp3_length") return robust::mp3Fault(bytes);
    if (input.loader == "fuzz_art") {
        static const auto base = robust::paletteLibrary();
        return robust::artFault(bytes, folder, base);
    }
    // Whatever matched no name above is taken for a map, so a loader added to inputs() needs its
    // own branch before this.
    static const auto lib = robust::mapFixtureLibrary();
    return robust::mapFault(bytes, folder, lib);
}

class LoaderInput : public ::testing::TestWithParam<Input> {};

TEST_P(LoaderInput, KeepsItsProperties) {
    EXPECT_EQ(faultOf(GetParam()), "") << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LoaderInput, ::testing::ValuesIn(inputs()), testName);

}  // namespace
