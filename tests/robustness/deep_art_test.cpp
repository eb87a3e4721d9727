// Art files nested absurdly deep, through the real library: each is refused with one fault
// naming the file and the symbol, in bounded time and stack, and the library stays as it was.
#include <string>

#include <gtest/gtest.h>

#include "fuzz/art_check.h"
#include "fuzz/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

// A shape layer whose primitive sits inside `depth` lists.
std::string nestedPrimitives(int depth) {
    return R"({"symbols":{"deepMc":{"layers":[{"shape":)" + std::string(depth, '[') +
           R"({"rect":[0,0,1,1],"fill":"#000000"})" + std::string(depth, ']') + "}]}}}";
}

// Symbols c0 > c1 > ... each holding the next; the last holds a box.
std::string symbolChain(int length) {
    std::string text = R"({"symbols":{)";
    for (int i = 0; i < length; ++i) {
        text += "\"c" + std::to_string(i) + R"(":{"layers":[{"symbol":"c)" + std::to_string(i + 1) +
                "\"}]},";
    }
    return text + "\"c" + std::to_string(length) + R"(":{"layers":[{"box":[0,0,1,1]}]}}})";
}

struct DeepArt {
    const char* what;
    std::string text;
    const char* symbol;
    const char* fault;
};

class DeepArtFile : public ::testing::TestWithParam<DeepArt> {};

TEST_P(DeepArtFile, IsRefusedNamingTheFileAndTheSymbol) {
    testing_support::ScratchFolder folder("deep-art");
    const auto file = folder.path() / "art.json";
    robust::writeBytes(file, GetParam().text);
    auto lib = robust::paletteLibrary();
    const auto before = lib.symbolNames();
    try {
        lib.loadFile(file);
        FAIL() << "loaded";
    } catch (const pf::art::ArtError& error) {
        ASSERT_EQ(error.problems().size(), 1u) << error.what();
        const auto& fault = error.problems().front();
        EXPECT_NE(fault.find(file.string()), std::string::npos) << fault;
        EXPECT_NE(fault.find(GetParam().symbol), std::string::npos) << fault;
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
        EXPECT_LT(fault.size(), 400u) << "the fault grows with the depth";
    }
    EXPECT_EQ(lib.symbolNames(), before);
    // The same bytes hold the fuzz target's properties too.
    EXPECT_EQ(robust::artFault(GetParam().text, folder.path(), robust::paletteLibrary()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeepArtFile,
    ::testing::Values(DeepArt{"primitives 20,000 lists deep", nestedPrimitives(20000),
                              "symbol 'deepMc'", "primitive lists nested more than 16 deep"},
                      DeepArt{"primitives 17 lists deep", nestedPrimitives(17), "symbol 'deepMc'",
                              "primitive lists nested more than 16 deep"},
                      DeepArt{"a chain of 100,000 symbols", symbolChain(100000), "symbol 'c",
                              "symbols nested more than 64 deep, from symbol 'c0'"},
                      DeepArt{"a chain of 65 symbols", symbolChain(64), "symbol 'c",
                              "symbols nested more than 64 deep, from symbol 'c0'"}));

TEST(DeepArt, NestingUpToTheBoundsBuilds) {
    testing_support::ScratchFolder folder("deep-art");
    for (const auto& text : {nestedPrimitives(16), symbolChain(63)}) {
        const auto file = folder.path() / "art.json";
        robust::writeBytes(file, text);
        auto lib = robust::paletteLibrary();
        EXPECT_NO_THROW(lib.loadFile(file));
        EXPECT_EQ(robust::artFault(text, folder.path(), robust::paletteLibrary()), "");
    }
}

}  // namespace
